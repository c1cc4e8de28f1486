#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/gfx/image.hpp"

namespace parvaz {

class Canvas;
class Fonts;
class SpriteCatalog;

struct RenderStatistics {
  int draw_calls = 0;
  int triangles = 0;
  int pages_in_memory = 0;     // held for rooms: not those kept for every room, which are `pages_kept`
  std::size_t page_bytes = 0;  // of them all
  int pages_kept = 0;
  std::size_t working_bytes = 0;  // held for the triangles of a frame, as many as the busiest of this room
};

// Owns everything on the graphics device and draws frames into a framebuffer of its own. The GL context
// (see GlWindow) must be current for as long as it lives.
//
//   renderer.begin_frame(window.pixel_size());
//   world.draw(renderer.view(whole_window, camera));
//   renderer.finish_frame();
//   renderer.present();
//   window.swap();
class Renderer {
 public:
  Renderer(SpriteCatalog& sprites, Fonts& fonts);
  ~Renderer();

  void begin_frame(PixelSize size, Color background = black);
  // From now on `visible` fills `viewport`, which is in pixels from the top left; nothing is drawn outside
  // it.
  Canvas& view(const Rect& viewport, const Rect& visible);
  void finish_frame();
  // Pages that are drawn before they are loaded load on other threads, and are left out of the frames until
  // they are in; otherwise a frame waits for them.
  void load_pages_in_background(bool on);
  // Whether the last frame had every page that it drew, and painted every off-screen image it drew.
  bool frame_complete() const;
  // Until every pixel is drawn; for measuring.
  void wait_for_device();

  // These three take the last finished frame.
  void present();
  Image read_pixels();
  bool save_png(const std::string& file);
  const RenderStatistics& statistics() const { return last_frame; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
  RenderStatistics last_frame;
};

}  // namespace parvaz
