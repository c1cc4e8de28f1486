/*
 * Flies a battle by letting the pilot think and then stepping the game one frame, until the battle
 * is decided, its room is left or the frames run out. The functions that start a battle wait for
 * the main menu, prepare the saves' state, open the room and call fly_battle, then add what their
 * kind of battle reports. Each such flight has a new pilot in a temporary seat; a PilotSeat that
 * the caller keeps carries one pilot from call to call.
 */
#include "dev/pilot/battle_flight.hpp"

#include <fmt/core.h>

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "campaign/convoy/convoy_challenge.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/careful_pilot.hpp"
#include "dev/pilot/careless_pilot.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "hangar/boost/weapon_boost.hpp"
#include "mission/victory_payout.hpp"

namespace parvaz {
namespace {

constexpr int start_up_frames = 30 * frames_per_second;  // at most
constexpr int payout_frames = 70;

bool is_decided(const World& world) {
  return world.exists(Kind::win_obj1) || world.exists(Kind::game_over_plan) || world.exists(Kind::viseo_obj);
}

std::unique_ptr<Pilot> make_pilot(Driver& driver, bool careless) {
  if (careless) return std::make_unique<CarelessPilot>(driver.game(), driver.seed());
  return std::make_unique<CarefulPilot>(driver.game());
}

// The result of the wait is dropped: after the limit the caller goes on, whatever is on the
// screen.
void wait_for_main_menu(Driver& driver) {
  Game& game = driver.game();
  driver.step_until(
      [&] { return game.world.room() == Room::room4 && !game.world.exists(Kind::load_obj_splash); },
      start_up_frames);
}

// As a player does on the way into endless battle: it taps the cheapest raise that the coins cover until none
// is left, the gun's at half its price since the gun is what it fires most, and starts. The boost is handed
// over before any jet can take it, so it goes to the room's.
void buy_weapon_boost(Driver& driver) {
  constexpr int most_taps = 200;
  constexpr double gun_preference = 0.5;  // of the gun's price
  constexpr int gun_row = 0;
  constexpr int screen_frames = 120;
  World& world = driver.game().world;
  if (!driver.open(Room::room_upgrade)) return;
  driver.step();
  const auto* screen = world.first<WeaponBoostScreen>(Kind::obj_weapon_upgrade);
  if (!screen) return;
  const int coins = driver.game().state<Wallet>().coin1;
  // Only for comparing rows: a gun raise at 100 weighs 50 and beats another at 60, yet the coins
  // must still cover the full 100.
  const auto weighed = [&](int row) {
    return screen->card(row).price * (row == gun_row ? gun_preference : 1.0);
  };
  for (int tap = 0; tap < most_taps; ++tap) {
    std::optional<int> cheapest;
    for (int row = 0; row < boost_row_count; ++row) {
      const WeaponBoostScreen::Card& card = screen->card(row);
      // The coins are as read on entry, so the bill comes off them here: with 1,000 coins and a
      // bill of 700, a raise at 300 is still within reach and one at 301 is not.
      const bool wanted = card.now < card.ceiling && card.price <= coins - screen->bill();
      // The strict comparison leaves a tie with the earlier row, so the gun, in row 0, wins it.
      if (wanted && (!cheapest || weighed(row) < weighed(*cheapest))) cheapest = row;
    }
    if (!cheapest) break;
    driver.tap(screen->layout().buy_zone(*cheapest).centre());
  }
  // Tapped even if nothing was bought, since this is the way out of the room.
  driver.tap(screen->layout().start().centre());
  driver.step_until([&] { return world.room() != Room::room_upgrade; }, screen_frames);
}

}  // namespace

std::string BattleReport::json() const {
  // The brace stays open here so that the optional figures can follow; one that is not set is left
  // out rather than written as zero.
  std::string line =
      fmt::format(R"({{"won":{},"stars":{},"frames":{},"targets":{})", won, stars, frames, targets);
  if (score) line += fmt::format(R"(,"score":{})", *score);
  if (cycles) line += fmt::format(R"(,"cycles":{})", *cycles);
  return line + "}";
}

BattleReport fly_battle(Driver& driver, const FlightOrders& orders) {
  return PilotSeat{}.fly(driver, orders);
}

// Defined here, where Pilot is a complete type: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
PilotSeat::PilotSeat() = default;
PilotSeat::~PilotSeat() = default;

BattleReport PilotSeat::fly(Driver& driver, const FlightOrders& orders) {
  Game& game = driver.game();
  const World& world = game.world;
  if (!world.exists(Kind::obj_analog_stick)) return {};

  const Handle<> stick = world.first_even_suspended(Kind::obj_analog_stick);
  // The stick's handle stands for the battle: another stick means another battle, and so a new
  // pilot. A change of carelessness also replaces the pilot in the middle of a battle.
  if (!pilot || battle != stick || careless != orders.careless) {
    // The old pilot goes before the new one is made; assignment alone would have both alive for a
    // moment.
    vacate();
    pilot = make_pilot(driver, orders.careless);
    battle = stick;
    careless = orders.careless;
  }
  BattleReport report;
  const BattleState& state = battle_state(game);
  const Room room = world.room();
  // Thinking comes before the step, so that what the pilot decides is there for the frame about to
  // run. The report covers this call alone: its frames start from zero even when the battle was
  // begun in an earlier one.
  for (; report.frames < orders.most_frames && world.room() == room && !is_decided(world); ++report.frames) {
    pilot->think();
    driver.step();
    // The count may fall as targets are destroyed, so the highest seen is kept: 12, then 11, then
    // 9 reports 12.
    report.targets = std::max(report.targets, state.no_anim);
  }
  pilot->let_go();
  // Asked again because the loop also ends on a defeat, a change of room or the frame limit; stars
  // stay at zero for all of these.
  report.won = world.exists(Kind::win_obj1);
  if (report.won) report.stars = stars_for_landings(state.number_tikup);
  return report;
}

void PilotSeat::vacate() {
  pilot.reset();
  battle = {};
}

BattleReport fly_level(Driver& driver, int level, int difficulty, const FlightOrders& orders) {
  return fly_room_on(driver, level_room(level), difficulty, orders);
}

BattleReport fly_room_on(Driver& driver, Room room, int difficulty, const FlightOrders& orders) {
  Game& game = driver.game();
  wait_for_main_menu(driver);
  game.state<Progress>().hard_level = difficulty;
  // As the air-force shelf does: the truck re-arms from this sortie's loadout, not the last jet battle's.
  if (battle_rules(room).type == BattleType::air_force) {
    save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
  }
  driver.open(room);
  const BattleReport report = fly_battle(driver, orders);
  // These frames let the victory be recorded and paid before the caller goes on; they are not in
  // the report's frames.
  if (report.won) driver.step(payout_frames);
  return report;
}

// The orders' own frame limit holds here too, so a caller who wants endless_flight_frames must
// pass it.
BattleReport fly_endless(Driver& driver, Room room, const FlightOrders& orders) {
  wait_for_main_menu(driver);
  buy_weapon_boost(driver);
  driver.open(room);
  BattleReport report = fly_battle(driver, orders);
  report.score = battle_state(driver.game()).score_anime;
  return report;
}

BattleReport fly_special(Driver& driver, Room room, const FlightOrders& orders) {
  constexpr int operation_jet = 1;  // the only one that the operations' cards open for
  Game& game = driver.game();
  wait_for_main_menu(driver);
  const bool convoy = battle_rules(room).type == BattleType::convoy;
  if (convoy) {
    prepare_convoy(game);
  } else {
    // The jet is selected first, because the loadout saved next is that of the selected jet.
    game.state<Fleet>().air_select = operation_jet;
    save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
  }
  driver.open(room);
  BattleReport report = fly_battle(driver, orders);
  if (report.won) driver.step(payout_frames);
  if (convoy) {
    const auto* display = game.world.first<StatusDisplay>(Kind::contrul_puy);
    // Whole cycles only: were the reward for one 50, a padash of 170 would give 3. Without a
    // display the count is zero, not empty.
    report.cycles = display ? static_cast<int>(display->mode.padash) / convoy_cycle_reward : 0;
  }
  return report;
}

}  // namespace parvaz
