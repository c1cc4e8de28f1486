// What the screens that end or interrupt a battle have in common, apart from their looks.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/world/instance.hpp"
#include "mission/overlay/layouts.hpp"

namespace parvaz {

EndMode end_mode(Game& game);
// The level number that the overlays show, if the battle has one.
std::optional<int> shown_level(Game& game);
// Why a battle that is lost ended, where the defeat screen's title does not tell it; else empty.
std::string_view defeat_reason(Game& game);
// Whether the victory or the defeat screen stands.
bool battle_is_decided(const World& world);

void stop_battle_sounds(Game& game);
// Keeps the pictures of the explosions in memory through the next room, for the battle that is likely to
// follow.
void prefetch_explosions(Game& game);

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
