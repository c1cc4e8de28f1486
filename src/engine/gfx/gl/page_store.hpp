#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/gl/texture.hpp"

namespace parvaz {

class PageLoad;
class SpriteCatalog;

// Keeps the catalog's pages on the graphics device: those it wants ahead are loaded in the background, any
// other when first drawn, and those that nobody draws or wants are released.
//
// A page that is drawn before it is loaded is loaded at once, which holds up that frame, or, once
// `load_in_background` is set, on other threads and handed to the device a few strips a frame, while the
// frames go on without it. In the background a page comes in with its finest level only, which is all that
// most pages ever show; its smaller levels follow in a texture of their own once it is drawn small, and come
// with it whenever it is loaded again.
class PageStore {
 public:
  explicit PageStore(const SpriteCatalog& sprites);
  ~PageStore();

  void load_in_background(bool on) { in_background = on; }

  void begin_frame();
  // Good until the next frame; null for a page that cannot be read, or one still loading in the background.
  const GlTexture* texture(int page);
  // Whether every page drawn since `begin_frame` was there to draw.
  bool complete() const { return missed == 0; }
  // How often a drawing has missed a page since `begin_frame`.
  int misses() const { return missed; }

  int count() const;
  // Of those, the ones wanted for every room.
  int kept_count() const;
  // Of their textures, with those of the pages on their way in.
  std::size_t bytes() const;

 private:
  struct Slot {
    std::unique_ptr<GlTexture> coarse;  // the smaller levels of `texture`, apart, once a drawing needed them
    std::unique_ptr<GlTexture> texture;
    std::shared_ptr<const Image> picture;  // the run-time picture from which it was made
    bool unreadable = false;
    bool drawn_small = false;     // needed its smaller levels, and will again once it is back
    bool without_coarse = false;  // they could not be read
    std::int64_t used_in_frame = 0;
    int used_in_scene = 0;
  };
  struct Load {
    std::size_t page;
    std::unique_ptr<PageLoad> load;
    bool drawn;           // asked for by a drawing, not only wanted ahead
    bool coarse = false;  // of the smaller levels of a page that is in
  };

  bool wanted(std::size_t page) const;
  std::vector<Load>::iterator load_of(std::size_t page);
  void advance_loads();
  void start_loads();
  void start_coarse_loads();
  void finish(std::size_t page, PageLoad& load);
  void finish_coarse(std::size_t page, PageLoad& load);
  void release(Slot& slot);
  void make_room();
  void release_earlier_rooms(std::int64_t unseen_frames);

  const SpriteCatalog& catalog;
  std::vector<Slot> slots;
  std::int64_t frame = 0;
  std::vector<Load> loads;           // the oldest first
  std::vector<std::size_t> to_draw;  // pages drawn before they were loaded, waiting for a free load
  bool in_background = false;
  int missed = 0;
};

}  // namespace parvaz
