#pragma once

#include <array>
#include <optional>

#include "engine/geometry.hpp"
#include "flight/cockpit/cockpit_layout.hpp"

namespace parvaz {

class Game;

// The pilot's fingers on the screen, and its only way to change anything in the game. In each frame the
// pilot says what it wants touched and then calls `commit`; a finger that was not asked for is lifted.
class Hands {
 public:
  explicit Hands(Game& played) : game(played) {}
  Hands(const Hands&) = delete;
  Hands& operator=(const Hands&) = delete;
  ~Hands();

  void point_stick(double heading);
  void move_lever(int position);
  // Where the lever stands, as the cockpit draws it; nothing without a cockpit.
  std::optional<int> lever_position() const;
  void hold_gun();
  // False, and no tap, if the button would not answer or the finger has not come up from its last tap.
  bool tap(CockpitButton button);
  void tap_take_off();
  void tap_land();

  void commit();
  // Lifts every finger at once.
  void lift();

 private:
  enum Finger { stick, trigger, gun, lever, flares, finger_count };

  bool tap(Finger finger, Vec2 at);
  // A finger that came down while the cockpit did not answer holds nothing; it is lifted and put down again.
  void regrip_lever();

  Game& game;
  std::array<std::optional<Vec2>, finger_count> wanted;
  std::array<std::optional<Vec2>, finger_count> down;
  std::optional<int> lever_asked;  // the position that the finger on the lever asked for in the last frame
  int lever_astray = 0;            // frames for which the lever has not been where the finger put it
};

}  // namespace parvaz
