/*
 * Carries out what the offers of a second chance have in common: charging coins, clearing the
 * offer away and putting the player back into the air. Callers pay first and act only if that
 * succeeds; `continue_battle` itself charges nothing.
 */
#include "mission/revival.hpp"

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {

bool in_operation(Game& game) {
  return battle_rules(game).type == BattleType::operation || game.world.exists(Kind::manage_level);
}

bool pay_for_revival(Game& game, int price) {
  if (coin_spend(game, price, "revive_continue")) return true;
  // `ensure` rather than a spawn, so repeated taps do not pile up messages.
  game.world.ensure(Kind::masage_coin, {201, 480});
  return false;
}

void close_continue_offer(Game& game) {
  for (const Kind kind : {Kind::eject_anim1_obj, Kind::viseo_obj, Kind::viseo_obj1097}) {
    game.world.destroy_all(kind);
  }
}

void continue_battle(Game& game, int flares) {
  close_continue_offer(game);
  BattleState& battle = battle_state(game);
  Loadout& loadout = game.state<Loadout>();
  const Kind kind = battle.hilecopter_truee ? Kind::hilecopter_obj : Kind::obj_airplane;
  // The old aircraft may be suspended, so the search includes those. It goes before the spawn, so
  // that the new one does not share the world with it.
  if (Instance* wreck = game.world.first_even_suspended(kind)) wreck->discard();
  // If the spawn gives nothing, the battle's state below is still reset.
  if (auto* aircraft = game.world.spawn<PlayerAircraft>(kind, {battle.last_aircraft_position.x, revive_y})) {
    aircraft->resume_in_flight();
    aircraft->joon = loadout.joonn;
  }
  battle.sokht = 100;
  battle.tekup = FlightState::airborne;
  loadout.number_flar = flares;
  battle.hack_danger = battle_rules(game).type == BattleType::endless;
  play_offer_click(game);
  // Told last, when the aircraft, fuel and flares are already set.
  battle_mode(game).on_continued(game);
}

int older_continue_flares(Game& game) {
  constexpr int flares_by_jet[]{5, 8, 10, 13, 14, 15, 15, 16, 16, 16, 16, 16, 16, 16};
  // A negative selection becomes a huge unsigned number, so the one test below catches both ends.
  // Jet 2 gets 10 flares; jet 14 is past the table and keeps the loadout's present number.
  const auto jet = static_cast<std::size_t>(game.state<Fleet>().air_select);
  return jet < std::size(flares_by_jet) ? flares_by_jet[jet] : game.state<Loadout>().number_flar;
}

void play_offer_click(Game& game) {
  play_sfx(game, "click_sound"_sound);
}

}  // namespace parvaz
