/*
 * Each pass of the loop waits until a step is due, delivers the window's events, runs the due
 * steps, corrects the game's date, and then draws and presents one picture. Pacing reads the
 * steady clock, so a change of the system's date cannot speed the game up or stall it; the
 * system's time serves only the date. While the window is minimized, events and steps go on and
 * only the drawing is left out.
 */
#include "engine/platform/window_loop.hpp"

#include <SDL_video.h>

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/gl_window.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

using Seconds = std::chrono::duration<double>;

// The game's seconds do not turn over together with the system's; mending less would make the date flicker.
constexpr std::int64_t date_tolerance_seconds = 1;
// A room whose pictures take longer than this shows what it has.
constexpr int longest_cover_frames = 10 * 60;

double steady_seconds() {
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A part of a premultiplied page, with straight alpha.
Image cut_out(const Image& page, const Rect& texels) {
  Image part({static_cast<int>(texels.width()), static_cast<int>(texels.height())});
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const std::uint8_t* from =
          page.pixel(static_cast<int>(texels.left) + x, static_cast<int>(texels.top) + y);
      std::uint8_t* to = part.pixel(x, y);
      // The page's colours are already multiplied by alpha, so they are divided back: 64 at alpha
      // 128 becomes 64 * 255 / 128 = 127. Alpha 0 skips the loop, which would otherwise divide by
      // zero, and the clamp keeps a colour greater than its alpha within a byte.
      const int alpha = to[3] = from[3];
      for (int c = 0; c < 3 && alpha > 0; ++c)
        to[c] = static_cast<std::uint8_t>(std::min(from[c] * 255 / alpha, 255));
    }
  }
  return part;
}

}  // namespace

WindowLoop::WindowLoop(GlWindow& game_window, Game& running_game)
    : window(game_window),
      game(running_game),
      events(window, game),
      frame(game),
      paced_until(steady_seconds()),
      drawn_scene(game.sprites.scene()) {
  frame.renderer.load_pages_in_background(true);
}

void WindowLoop::set_icon(SpriteName name) {
  const Sprite* sprite = game.sprites.find(name);
  if (!sprite || sprite->frames.empty()) return;
  const SpriteFrame& first = sprite->frames.front();
  const auto page = load_image(game.sprites.pages()[static_cast<std::size_t>(first.page)].file);
  if (page) window.set_icon(cut_out(*page, first.texels));
}

void WindowLoop::run() {
  while (!game.device.quit_requested()) run_frame();
}

void WindowLoop::run_frame() {
  int steps = wait_for_steps();
  events.pump();
  // Quitting is asked before each step, so a quit that comes with the events or in a step drops
  // the steps still due.
  for (; steps > 0 && !game.device.quit_requested(); --steps) game.step();
  keep_date_true();

  if (SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_MINIMIZED) return;
  frame.draw();
  cover_a_loading_room();
  frame.renderer.present();
  window.swap();
  const std::string_view room = game.world.room_name();
  if (std::exchange(shown_room, room) != room) log_info("[window] showing {}", room);
}

// The first room shows at once, whatever it lacks: the first picture waits for nothing.
void WindowLoop::cover_a_loading_room() {
  // A change of scene restarts the count at 0, which also ends the -1 of a room already shown
  // whole.
  if (const int scene = game.sprites.scene(); scene != drawn_scene) {
    drawn_scene = scene;
    covered_frames = 0;
  }
  if (covered_frames < 0 || !loading_cover) return;
  const bool complete = frame.renderer.frame_complete();
  // A room that is complete on its first frame has a count of 0 and goes uncovered and unlogged.
  if (complete || covered_frames >= longest_cover_frames) {
    if (complete && covered_frames > 0) {
      log_info("[window] {} came in whole after {} frames", game.world.room_name(), covered_frames);
    } else if (!complete) {
      log_warning("[window] {} shows what it has: its pictures still load after {} frames",
                  game.world.room_name(), covered_frames);
    }
    covered_frames = -1;
    return;
  }
  loading_cover(frame.renderer.view(game.screen.viewport(), game.screen.gui_bounds()), covered_frames++);
  frame.renderer.finish_frame();
}

int WindowLoop::wait_for_steps() {
  while (true) {
    const double now = steady_seconds();
    // The exchange moves the mark to now, so each stretch of time reaches the pacer exactly once,
    // however long the sleep overran.
    if (const int steps = pacer.steps_for(now - std::exchange(paced_until, now))) return steps;
    std::this_thread::sleep_for(Seconds(pacer.seconds_to_next_step()));
  }
}

void WindowLoop::keep_date_true() {
  const std::int64_t utc = std::time(nullptr);
  // A game clock 1 second off is left alone; one 2 seconds off is set.
  if (std::abs(utc - game.clock.utc()) > date_tolerance_seconds) game.clock.set_utc(utc);
}

}  // namespace parvaz
