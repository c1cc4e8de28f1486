/*
 * Maps rooms to their names and level numbers, relying on the order of the room list.
 */
#include "core/rooms.hpp"

namespace parvaz {
namespace {

// Needs the range's rooms to be consecutive: level3_room lies 2 after level1_room, so it gives 3.
std::optional<int> number_in(Room room, Room first, Room last) {
  if (room < first || room > last) return {};
  return static_cast<int>(room) - static_cast<int>(first) + 1;
}

}  // namespace

std::span<const std::string_view> room_names() {
#define PARVAZ_NAME(name) #name,
  static constexpr std::string_view names[] = {PARVAZ_ROOMS(PARVAZ_NAME)};
#undef PARVAZ_NAME
  return names;
}

std::optional<int> level_of(Room room) {
  return number_in(room, Room::level1_room, Room::level77_room);
}

std::optional<int> havaneroz_level_of(Room room) {
  return number_in(room, Room::level1_room_h, Room::level10_room_h);
}

}  // namespace parvaz
