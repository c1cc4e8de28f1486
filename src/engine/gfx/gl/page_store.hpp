#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/gl/texture.hpp"

namespace parvaz {

class PageLoad;
class SpriteCatalog;

// Keeps the catalog's pages on the graphics device: those it wants ahead are loaded in the background, any
// other when first drawn, and those that nobody draws or wants are released.
class PageStore {
 public:
  explicit PageStore(const SpriteCatalog& sprites);
  ~PageStore();

  void begin_frame();
  // Good until the next frame; null for a page that cannot be read.
  const GlTexture* texture(int page);

  int count() const;
  std::size_t bytes() const;

 private:
  struct Slot {
    std::unique_ptr<GlTexture> texture;
    std::shared_ptr<const Image> picture;  // the run-time picture from which it was made
    bool unreadable = false;
    std::int64_t used_in_frame = 0;
    int used_in_scene = 0;
  };

  bool wanted(std::size_t page) const;
  void fetch_ahead();
  void finish(std::size_t page, PageLoad& load);
  void make_room();
  void release_earlier_rooms(std::int64_t unseen_frames);

  const SpriteCatalog& catalog;
  std::vector<Slot> slots;
  std::int64_t frame = 0;
  std::size_t fetched_page = 0;
  std::unique_ptr<PageLoad> fetch;  // one at a time
};

}  // namespace parvaz
