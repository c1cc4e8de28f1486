#pragma once

#include "engine/asset_name.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/platform/window_events.hpp"
#include "engine/world/frame_renderer.hpp"

namespace parvaz {

// Runs a game in a window, in real time: sixty steps a second whatever the display's rate. A slow machine
// drops drawings, not steps. This is the only place that looks at the wall clock.
class WindowLoop {
 public:
  WindowLoop(GlWindow& game_window, Game& running_game);

  void set_icon(SpriteName sprite);

  // Until the window is closed or the game asks to quit.
  void run();
  // Waits until a step is due, runs all that are, and draws once.
  void run_frame();

 private:
  int wait_for_steps();
  void keep_date_true();

  GlWindow& window;
  Game& game;
  WindowEvents events;
  FrameRenderer frame;
  FramePacer pacer;
  double paced_until;  // seconds on the steady clock
  std::string_view shown_room;
};

}  // namespace parvaz
