#pragma once

#include <optional>

#include "flight/cockpit/cockpit_layout.hpp"

namespace parvaz {

class Game;

// The throttle: seventeen positions, each a cruise speed of the jet. One finger holds it at a time, and its
// handle stays where that finger leaves it. It starts at `start_position`, or, in the helicopter, where
// `speed_p_h` already stands.
class ThrottleLever {
 public:
  ThrottleLever(Game& owner, std::size_t jet_column);

  // `touch` is an index into `Input::touches`. Refused while another holds it.
  void grab(std::size_t touch);
  // Follows the finger that holds it, if that is still down.
  void drag();
  void let_go() { finger.reset(); }
  // While no finger holds it, the helicopter's handle shows the lever that the helicopter flies by, as a
  // continue sets it; a lever at rest leaves the handle where it is.
  void follow_helicopter();
  // Writes `speed_p`.
  void apply_speed() const;

  int position() const { return lev_pp; }
  double handle_y() const { return lev_y; }
  bool held() const { return finger.has_value(); }
  // Until the player has moved a lever once, in any battle.
  bool shows_hint() const { return !ever_used; }

 private:
  static constexpr int start_position = 6;

  Game& game;
  std::size_t column;
  int lev_pp = start_position;
  double lev_y = LeverPlace::y_of(start_position);
  std::optional<std::size_t> finger;
  bool ever_used;
};

}  // namespace parvaz
