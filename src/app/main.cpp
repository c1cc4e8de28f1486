#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>

#include "app/application.hpp"
#include "core/startup/startup.hpp"
#include "core/ui/overlays.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/window_loop.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main() {
  using namespace parvaz;
#ifdef __GLIBC__
  // Left alone, the allocator gives each of the many threads that draw, decode and mix a heap of its own,
  // and each heap keeps what passed through it.
  mallopt(M_ARENA_MAX, 2);
#endif
  // Without its baked pictures the game could only show an empty screen.
  if (std::error_code ignored; !std::filesystem::is_directory(assets_directory() + "/sprites", ignored)) {
    log_warning("[window] the game's assets are missing from {}", assets_directory());
    return EXIT_FAILURE;
  }
  std::optional<Application> application;
  const auto launch = [&application] {
    application.emplace(LaunchOptions{.data_directory = user_data_directory(),
                                      .seed = std::random_device{}(),
                                      .utc = std::time(nullptr),
                                      .headless = false});
  };
  const auto [window, error] = GlWindow::open({.title = "Parvaz", .meanwhile = launch});
  if (!window) {
    log_warning("[window] {}", error);
    return EXIT_FAILURE;
  }

  WindowLoop loop(*window, application->game);
  loop.run_frame();  // the first picture need not wait for the icon
  loop.set_icon("window_icon"_sprite);
  // Over the main menu's first frames the loading screen hands over with its own picture.
  loop.set_loading_cover([&game = application->game](Canvas& gui, int frames) {
    if (!loading_picture_covers_the_screen(game.world)) ui_loading_overlay(gui, frames);
  });
  log_info("[window] running with the assets in {} and the saves in {}", assets_directory(),
           user_data_directory());
  loop.run();
}
