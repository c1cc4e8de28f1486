/*
 * Manages one button's stock: `fire` spends a round and starts the lock, and `step`, called once a
 * frame, runs the lock and the refill. The count lives in the loadout or in the slot itself, as
 * the row decides, and both are reached through `count` and `add`.
 */
#include "flight/cockpit/weapon_slot.hpp"

#include "battle/battle_mode.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

WeaponSlot::WeaponSlot(Game& owner, const ButtonRow& button, std::size_t jet_column)
    : game(owner),
      loadout(game.state<Loadout>()),
      row(button),
      column(jet_column),
      left_behind(row.heavy && battle_rules(game).type == BattleType::convoy) {
  // Adding the difference brings the stock to exactly the cap, whether it was below or above.
  if (row.issued) {
    cap = (*row.issued)[column];
    add(cap - count());
  }
  if (!row.reload) return;
  if (battle_rules(game).type == BattleType::endless) reload_factor = row.reload->endless_factor;
  if (!row.reload->first) start_refill(row.reload->per);
}

void WeaponSlot::fix_cap() {
  if (!row.issued) cap = count();
}

void WeaponSlot::step() {
  lock.tick();
  if (regen.tick()) refill();
}

bool WeaponSlot::fire(const PlayerAircraft& aircraft) {
  // The launch is tried only when the slot is ready, and a refused one costs neither a round nor a
  // lock.
  if (!ready() || !row.launch(game, aircraft)) return false;
  if (row.spent_by_shot) add(-1);
  lock.start(row.lock_frames);
  if (row.reload && row.reload->first && game.world.exists(Kind::creat_anime))
    start_refill(*row.reload->first);
  return true;
}

bool WeaponSlot::carried() const {
  return !left_behind && (cap > 0 || count() > 0);
}

double WeaponSlot::progress() const {
  if (row.id == CockpitButton::gun) return cap > 0 ? clamp01(static_cast<double>(count()) / cap) : 0;
  if (locked()) return 1 - lock.share_left();
  return regen.running() && count() < cap ? 1 - regen.share_left() : 0;
}

void WeaponSlot::start_refill(const PerJet<int>& frames) {
  // A length of 0 never runs out in `Countdown::tick`, so such a jet gets no refill.
  regen.start(static_cast<int>(std::lround(frames[column] * reload_factor)));
}

void WeaponSlot::refill() {
  // A refill that no shot has to start runs in every battle, and bears fruit only in an endless one.
  const bool supplied = row.reload->first || (game.world.exists(Kind::creat_anime) && player_aircraft(game));
  const bool short_of_cap = count() < cap;
  if (short_of_cap && supplied) add(1);
  // Each refill starts the next. At the cap the chain stops, unless the row keeps it running
  // `always`.
  if (short_of_cap || row.reload->always) start_refill(row.reload->per);
}

}  // namespace parvaz
