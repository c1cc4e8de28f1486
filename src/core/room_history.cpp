/*
 * Moves between rooms while keeping a bounded trail for going back. Going forward adds the room
 * being left; going back takes rooms off the end.
 */
#include "core/room_history.hpp"

#include "core/rooms.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

bool leads_elsewhere(const World& world, Room room) {
  return room != world.room() && world.is_built(room);
}

}  // namespace

void go_to_room(Game& game, Room room) {
  const Room here = game.world.room();
  // A move that fails or stays in the same room leaves the history untouched.
  if (!game.world.go_to(room) || room == here) return;
  auto& history = game.state<RoomHistory>().room_history;
  if (history.empty() || history.back() != here) history.push_back(here);
  while (history.size() > RoomHistory::capacity) history.erase(history.begin());
}

void go_back_room(Game& game) {
  auto& history = game.state<RoomHistory>().room_history;
  // Entries that are unbuilt or equal to the present room are discarded on the way, so each pass
  // shortens the list and the loop ends.
  while (!history.empty()) {
    const Room room = history.back();
    history.pop_back();
    if (leads_elsewhere(game.world, room)) {
      game.world.go_to(room);
      return;
    }
  }
  game.world.go_to(Room::room4);
}

void go_back_to(Game& game, Room target) {
  if (!leads_elsewhere(game.world, target)) return go_back_room(game);
  auto& history = game.state<RoomHistory>().room_history;
  if (!history.empty() && history.back() == target) history.pop_back();
  game.world.go_to(target);
}

}  // namespace parvaz
