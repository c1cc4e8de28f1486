#pragma once

#include "engine/audio/audio.hpp"

namespace parvaz {

class Canvas;
class Game;
struct HangarView;

// The pilot who presents the jet on show aloud: a button while he is away, a panel while he talks.
// A line that is playing when the hangar closes plays to its end.
class PilotPresenter {
 public:
  explicit PilotPresenter(Game& owner);

  void step(const HangarView& view);
  // Stops the line and takes the panel away at once.
  void dismiss();
  bool hidden() const { return pilot_state == State::hidden; }

  void draw_button(Canvas& canvas, const HangarView& view, bool pressed) const;
  void draw_panel(Canvas& canvas, const HangarView& view) const;

 private:
  enum class State { hidden, talking, exiting };

  void begin(const HangarView& view);

  Game& game;
  State pilot_state = State::hidden;
  Voice line;
  int began_at = 0;  // in the hangar's frames
};

}  // namespace parvaz
