/*
 * Works out from the current room what kind of battle is fought there, and finds the mode object
 * that adds its say. The rules are rebuilt from the room at each call, so they follow a room
 * change without any reset. Modes are kept in the game's shared state by battle type, and a type
 * with none installed falls back to the plain base.
 */
#include "battle/battle_mode.hpp"

#include <map>

#include "core/rooms.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

struct InstalledModes {
  BattleMode plain;
  std::map<BattleType, std::unique_ptr<BattleMode>> by_type;
};

// Clears both flags, as each is true by default and stands for its own kind of use.
constexpr BattleRules without_fuel(BattleRules rules) {
  rules.burns_fuel = rules.burns_fuel_by_time = false;
  return rules;
}

}  // namespace

BattleRules battle_rules(Room room) {
  using enum BattleType;
  if (const auto level = level_of(room)) return {.level = level, .burns_fuel_by_time = *level > 1};
  if (const auto level = havaneroz_level_of(room)) return {.type = air_force, .level = level};
  // Compares positions in the `Room` enum, so a room inserted between these two becomes an endless
  // battle as well.
  if (room >= Room::benhaet_room_0 && room <= Room::benhaet_room_6) return without_fuel({.type = endless});
  if (room >= Room::isis_room1 && room <= Room::isis_room111111111111) return {.marks_every_win = true};
  switch (room) {
    case Room::benhaet_room_alvand: return {.type = operation, .operation = 0, .forced_jet = 1};
    case Room::benhaet_room_baqdad: return {.type = operation, .operation = 1};
    case Room::benhaet_room_h3: return {.type = operation, .operation = 2};
    case Room::benhaet_room_grap: return without_fuel({.type = convoy});
    case Room::level1_room_online:
      return {.type = duel, .borrowed_level = 1, .after_loss = AfterLoss::nothing};
    case Room::desghi_room_attack:
      return without_fuel({.type = base_attack, .after_loss = AfterLoss::defeat});
    case Room::desghi_room_attack2: return without_fuel({.type = practice});
    case Room::level2_room_h_mersad: return {.type = air_force, .level = 2, .hands_over_to_helicopter = true};
    default: return {};
  }
}

BattleRules battle_rules(Game& game) {
  return battle_rules(game.world.room());
}

// Takes ownership and replaces an earlier mode of that type, which ends references to it. The mode
// must not be null, because `battle_mode` dereferences whatever it finds.
void install_battle_mode(Game& game, BattleType type, std::unique_ptr<BattleMode> mode) {
  game.state<InstalledModes>().by_type[type] = std::move(mode);
}

BattleMode& battle_mode(Game& game) {
  InstalledModes& modes = game.state<InstalledModes>();
  const auto installed = modes.by_type.find(battle_rules(game).type);
  return installed == modes.by_type.end() ? modes.plain : *installed->second;
}

}  // namespace parvaz
