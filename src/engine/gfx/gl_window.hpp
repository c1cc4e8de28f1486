#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/image.hpp"

struct SDL_Window;

namespace parvaz {

struct WindowOptions {
  std::string title;
  PixelSize size{1280, 720};
  PixelSize minimum_size{640, 360};
  // Runs on another thread while the GL driver loads, and is over when `open` returns.
  std::function<void()> meanwhile;
};

// A window with an OpenGL ES 3 context, which is current from its opening. It starts SDL's video (and so its
// events) and stops it again.
class GlWindow {
 public:
  // Either a window, or a message for the player that says why there is none.
  struct Opened {
    std::unique_ptr<GlWindow> window;
    std::string error;
  };

  // Resizable and high-DPI. Fails when there is no display.
  static Opened open(const WindowOptions& options);
  // A context that needs no display, for screenshots and tests.
  static Opened open_offscreen();

  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  PixelSize pixel_size() const;
  // In the units of SDL's mouse events, which on a high-DPI display are larger than pixels.
  PixelSize point_size() const;

  void make_current();
  void swap();
  void toggle_full_screen();
  // The picture has straight alpha.
  void set_icon(const Image& icon);
  SDL_Window* handle() const { return window; }

 private:
  GlWindow() = default;
  static Opened create(const WindowOptions& options, bool offscreen);

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace parvaz
