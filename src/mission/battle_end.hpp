// What the screens that end or interrupt a battle have in common, apart from their looks.
#pragma once

#include <optional>
#include <vector>

#include "engine/world/instance.hpp"
#include "mission/overlay/layouts.hpp"

namespace parvaz {

// Where a continue or a repair puts the jet, and the ledger's name for paying for either.
inline constexpr double revive_y = 167;
inline constexpr std::string_view revive_reason = "revive_continue";

EndMode end_mode(Game& game);
// The number after "level" in the room's name, which the overlays show: side missions and the duel have one.
std::optional<int> shown_level(const World& world);
// Whether the victory or the defeat screen stands.
bool battle_is_decided(const World& world);
// A story operation gives no second chance.
bool in_operation(Game& game);

// Pays for a continue or a repair, or tells the player that the coins are short.
[[nodiscard]] bool pay_for_revival(Game& game, int price);

void stop_battle_sounds(Game& game);

// Opens the room that the button of an overlay leads to; the main menu in place of one that is not built.
void leave_battle(Game& game, OverlayAction action);
void leave_battle_for(Game& game, Room room);

// A member that keeps instances out of play until its owner is removed. It puts back only what it took.
class Suspension {
 public:
  explicit Suspension(Instance& owner);

  void take(Kind kind);
  // The bombs, bullets and missiles of both sides.
  void take_projectiles();

 private:
  World& world;
  std::vector<Handle<>> taken;
  RemovalHook hook;
};

}  // namespace parvaz
