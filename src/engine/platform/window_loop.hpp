#pragma once

#include <functional>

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
  // Drawn over the GUI in place of a new room for as long as its pictures are still loading, given the frames
  // that it has been shown. Without one, the room shows what it has, and its pictures come in as they load.
  using LoadingCover = std::function<void(Canvas& gui, int frames)>;
  void set_loading_cover(LoadingCover cover) { loading_cover = std::move(cover); }

  // Until the window is closed or the game asks to quit.
  void run();
  // Waits until a step is due, runs all that are, and draws once.
  void run_frame();

 private:
  int wait_for_steps();
  void keep_date_true();
  void cover_a_loading_room();

  GlWindow& window;
  Game& game;
  WindowEvents events;
  FrameRenderer frame;
  FramePacer pacer;
  double paced_until;  // seconds on the steady clock
  std::string_view shown_room;
  LoadingCover loading_cover;
  int drawn_scene;
  int covered_frames = -1;  // of the room being covered; -1 once it has shown whole
};

}  // namespace parvaz
