/*
 * Chooses a battlefield and sends the world there, after requesting the sprite groups that a
 * battle draws on. The best score selects one of four tiers; the lowest has a fixed room, and the
 * others draw theirs from a weighted table. The older start button first looks for a battle tied
 * to the current story room, and only without one goes on to endless battle.
 */
#include "battle/endless_start.hpp"

#include <array>
#include <optional>

#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// A draw of `span`, then the first room whose bound it does not pass.
struct RoomDraw {
  // Bounds are cumulative and must rise, with the last equal to `span`. A room's share is the gap
  // to the bound before it: in `middle`, 40, 10 and 20 out of 70.
  double span;
  std::array<std::pair<double, Room>, 3> rooms;
};

// Only two rooms, at even odds; the third entry repeats the second to fill the array.
constexpr RoomDraw starter{
    20, {{{10, Room::benhaet_room_0}, {20, Room::benhaet_room_1}, {20, Room::benhaet_room_1}}}};
constexpr RoomDraw early{
    30, {{{10, Room::benhaet_room_0}, {20, Room::benhaet_room_1}, {30, Room::benhaet_room_2}}}};
constexpr RoomDraw middle{
    70, {{{40, Room::benhaet_room_3}, {50, Room::benhaet_room_4}, {70, Room::benhaet_room_5}}}};
constexpr RoomDraw veteran{
    70, {{{20, Room::benhaet_room_4}, {40, Room::benhaet_room_5}, {70, Room::benhaet_room_6}}}};

// A draw of 47 from `middle` passes the bound 40 but not 50, and so gives `benhaet_room_4`.
Room drawn(const RoomDraw& draw, Random& random) {
  const double a = random.real(draw.span);
  for (const auto& [bound, room] : draw.rooms) {
    if (a <= bound) return room;
  }
  return draw.rooms.back().second;
}

constexpr std::string_view battle_groups[]{"effects", "ground_forces", "soldiers", "enemy_fighters"};

// The story rooms start their own battles.
std::optional<Room> story_battle(Room from) {
  switch (from) {
    case Room::story_room_alvand: return Room::benhaet_room_alvand;
    case Room::story_room_baqdad: return Room::benhaet_room_baqdad;
    case Room::story_room_oserak: return Room::benhaet_room_h3;
    default: return std::nullopt;
  }
}

}  // namespace

// Tested from the highest tier down, since a score of 20000 would meet the lower conditions too.
// Exactly 200 still gets the fixed room, and 201 is the first to draw.
Room endless_room_for(int best_score, Random& random) {
  if (best_score >= 20000) return drawn(veteran, random);
  if (best_score >= 8000) return drawn(middle, random);
  if (best_score >= 4000) return drawn(early, random);
  if (best_score > 200) return drawn(starter, random);
  return Room::benhaet_room_1;
}

void start_endless_battle(Game& game) {
  for (const std::string_view group : battle_groups) game.sprites.request_group(group);
  game.world.go_to(endless_room_for(game.state<Records>().rec1, game.random));
}

void start_older_sortie(Game& game) {
  // Returns before the difficulty is touched, so a story battle leaves `hard_level` as it was.
  if (const std::optional<Room> story = story_battle(game.world.room())) {
    for (const std::string_view group : battle_groups) game.sprites.request_group(group);
    game.world.go_to(*story);
    return;
  }
  if (!game.world.exists(Kind::character_tutorials)) {
    game.state<Progress>().hard_level = 1;
    save_hard_level(game);
  }
  start_endless_battle(game);
}

}  // namespace parvaz
