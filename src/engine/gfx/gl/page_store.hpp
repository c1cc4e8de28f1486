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
// frames go on without it. In the background a page comes in with the levels that its drawings sample: its
// finest alone, which is all that most pages ever show, or its smaller levels alone, in a texture half the
// size, for one drawn small. Either follows once a drawing needs it, and the other goes once the page's
// drawings have done without it for a while, unless it has already gone and come back in this room.
class PageStore {
 public:
  explicit PageStore(const SpriteCatalog& sprites);
  ~PageStore();

  void load_in_background(bool on) { in_background = on; }

  void begin_frame();
  // Good until the next frame; null for a page that cannot be read, or one still loading in the background.
  // `first` is the detail that the drawing samples, which a page loaded for it comes in with.
  const GlTexture* texture(int page, GlTexture::Detail first = GlTexture::Detail::finest);
  // Whether every page drawn since `begin_frame` was there to draw, at the detail drawn.
  bool complete() const { return missed == 0; }
  // How often a drawing has missed a page since `begin_frame`.
  int misses() const { return missed; }
  // A drawing made do with the smaller levels of a page whose finest is still to come.
  void stand_in() { ++missed; }

  int count() const;
  // Of those, the ones wanted for every room.
  int kept_count() const;
  // Of their textures, with those of the pages on their way in.
  std::size_t bytes() const;

 private:
  struct Slot {
    // The finest level, or all; or none, standing for the page when only `coarse` is in.
    std::unique_ptr<GlTexture> texture;
    std::unique_ptr<GlTexture> coarse;     // the smaller levels of `texture`, apart, while drawings need them
    std::shared_ptr<const Image> picture;  // the run-time picture from which it was made
    bool unreadable = false;
    bool without_coarse = false;  // they could not be read
    std::int64_t used_in_frame = 0;
    int used_in_scene = 0;
    std::int64_t finest_wanted_in = 0;  // the last frames in which a drawing needed either detail
    std::int64_t smaller_wanted_in = 0;
    int let_go_in_scene = -1;  // a detail went while the page was drawn, and
    int kept_in_scene = -1;    // came back: both stay
  };
  enum class Part { page, coarse };
  struct Load {
    std::size_t page;
    std::unique_ptr<PageLoad> load;
    bool drawn;  // asked for by a drawing, not only wanted ahead
    Part part = Part::page;
  };
  struct Waiting {
    std::size_t page;
    GlTexture::Detail first;
  };

  bool wanted(std::size_t page) const;
  bool under_way(std::size_t page, Part part) const;
  std::vector<Load>::iterator load_of(std::size_t page);
  void advance_loads();
  void start_loads();
  void follow_drawings();
  void finish(std::size_t page, PageLoad& load);
  void finish_coarse(std::size_t page, PageLoad& load);
  void let_go_of_finest(Slot& slot);
  void release(Slot& slot);
  void make_room();
  void release_earlier_rooms(std::int64_t unseen_frames);

  const SpriteCatalog& catalog;
  std::vector<Slot> slots;
  std::int64_t frame = 0;
  std::vector<Load> loads;       // the oldest first
  std::vector<Waiting> to_draw;  // pages drawn before they were loaded, waiting for a free load
  bool in_background = false;
  int missed = 0;
};

}  // namespace parvaz
