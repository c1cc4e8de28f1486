#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/input/input.hpp"
#include "engine/random.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Game;

// Random touches, keys and typing. Left to chance few taps would meet a button, so the paws go back to the
// places where a tap was answered, and get through popups and purchases that way.
class Paws {
 public:
  Paws(Game& played, Random& stream) : game(played), random(stream) {}

  // Each queues the input of the next step.
  void use_fingers();
  void use_keys(bool steering);
  void let_go();

 private:
  struct Finger {
    Vec2 at;
    Vec2 velocity;
    int frames_left = 0;  // on the screen
  };
  struct Tap {
    Room room;
    Vec2 at;
    int stir = 0;  // before it
    int frames_left = 0;
  };

  void put_down(int id);
  void move_fingers();
  void learn_from_tap();
  Vec2 choose_place();
  int stir() const;

  Game& game;
  Random& random;
  std::array<Finger, real_touch_count> fingers{};
  std::map<Key, int> held_keys;  // with the frames left
  std::optional<Tap> watched;
  std::map<Room, std::vector<Vec2>> answered_places;
};

}  // namespace parvaz
