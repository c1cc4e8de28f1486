// The short history of rooms that the Back button returns through.
#pragma once

#include <vector>

#include "engine/world/kind.hpp"

namespace parvaz {

class Game;

// Shared state.
struct RoomHistory {
  static constexpr std::size_t capacity = 20;

  std::vector<Room> room_history;  // oldest first
};

// Opens a room and remembers the present one.
void go_to_room(Game& game, Room room);
// Opens the newest remembered room that is not the present one; the main menu when there is none.
void go_back_room(Game& game);
// Returns to a given room, which leaves the history if it is the newest there. When it is the present room
// or is not built, goes back through the history instead.
void go_back_to(Game& game, Room target);

}  // namespace parvaz
