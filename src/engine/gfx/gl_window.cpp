#include "engine/gfx/gl_window.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <future>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded: once it is gone, what its globals held would be reported as leaks.
extern "C" int dlclose(void*) noexcept {
  return 0;
}
#endif

namespace parvaz {
namespace {

GlWindow::Opened failure(std::string_view what) {
  return {nullptr, std::string(what) + ": " + SDL_GetError()};
}

// With no display SDL falls back on a driver that shows nothing.
bool driver_has_display() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// False on a bare X server, where SDL would report a full screen that nobody brings about.
bool has_window_manager(SDL_Window* window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
  Display* display = system.info.x11.display;
  XWindowAttributes root{};
  XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

// Makes the window as large as its display or, if it is that already, as large as a new one.
void toggle_size(SDL_Window* window, PixelSize present) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
  const PixelSize whole{display.w, display.h};
  const PixelSize next = present == whole ? WindowOptions{}.size : whole;
  SDL_SetWindowSize(window, next.width, next.height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

GlWindow::Opened GlWindow::open(const WindowOptions& options) {
  return create(options, false);
}

GlWindow::Opened GlWindow::open_offscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A tool must stay interruptible: SDL would turn the signals into events that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Opened opened = create({.size = {16, 16}, .minimum_size = {16, 16}}, true);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return opened;
}

GlWindow::Opened GlWindow::create(const WindowOptions& options, bool offscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure("There is no display to open a window on");
  std::unique_ptr<GlWindow> self(new GlWindow);
  if (!offscreen && !driver_has_display()) return {nullptr, "There is no display to open a window on"};

  // No sooner: SDL's start-up switches the process's locale for a moment.
  std::future<void> other_work;
  if (options.meanwhile) other_work = std::async(std::launch::async, options.meanwhile);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  self->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.width, options.size.height, flags | SDL_WINDOW_OPENGL);
  if (self->window) self->context = SDL_GL_CreateContext(self->window);
  if (!self->context) return failure("OpenGL ES 3 is needed but not available");

  SDL_SetWindowMinimumSize(self->window, options.minimum_size.width, options.minimum_size.height);
  if (!offscreen) SDL_GL_SetSwapInterval(1);
  if (other_work.valid()) other_work.get();
  return {std::move(self), {}};
}

GlWindow::~GlWindow() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::pixel_size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}

PixelSize GlWindow::point_size() const {
  PixelSize size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  return size;
}

void GlWindow::make_current() {
  SDL_GL_MakeCurrent(window, context);
}

void GlWindow::swap() {
  SDL_GL_SwapWindow(window);
}

void GlWindow::toggle_full_screen() {
  if (!has_window_manager(window)) return toggle_size(window, point_size());
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::set_icon(const Image& icon) {
  Image copy = icon;  // SDL asks for pixels that it could write to
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      copy.bytes.data(), copy.width, copy.height, 32, copy.width * Image::channels, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace parvaz
