/*
 * Keeps the shared counts of freezes and live targets in step with their holders, by changing a
 * count only when the holder's own state changes.
 */
#include "battle/battle_state.hpp"

#include "engine/game.hpp"

namespace parvaz {

BattleState& battle_state(Game& game) {
  return game.state<BattleState>();
}

Freeze::Freeze(Instance& owner) : instance(owner) {}

void Freeze::set_holding(bool on) {
  if (on == holds || (on && !instance.alive())) return;
  holds = on;
  battle_state(instance.game).freezes += on ? 1 : -1;
}

TargetToken::TargetToken(Instance& owner) : instance(owner) {}

void TargetToken::take() {
  if (stage != Stage::waiting) return;
  stage = Stage::counted;
  ++battle_state(instance.game).no_anim;
}

// Given back while still waiting, the token is spent without lowering the count, and a later
// `take` does nothing.
void TargetToken::give_back() {
  if (counted()) --battle_state(instance.game).no_anim;
  stage = Stage::spent;
}

}  // namespace parvaz
