/*
 * Runs an endless battle from four self-restarting timers that share the progress clock and the
 * overflow state. The clock timer moves `timer` on; the spawner looks up the time band for that
 * value, sends a unit through one of the two gates and may arm the countdown; the overflow timer
 * counts it down or calls it off; the fourth refreshes the record. `on_step` copies the countdown
 * into `BattleState` for others to read. With `idle` set, only the clock is started. The
 * constructor settles the gates and resets the battle's fields before it starts the timers.
 */
#include "campaign/endless/endless_controller.hpp"

#include <algorithm>
#include <cmath>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "campaign/endless/enemy_jet_spawner.hpp"
#include "campaign/endless/time_bands.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/terrain/battlefield.hpp"
#include "online/weekly.hpp"

namespace parvaz {
namespace {

// Where units enter: `locx1` on the west, and by room `locx2` on the east and `locy`, the ground there.
constexpr double west_entry = 10;
struct EntryRow {
  Room room;
  double east_x;
  double y;
};
// One `y` serves both ends, so a listed room needs no terrain lookup: `benhaet_room_0` gets the
// gates (10, 1579) and (5375, 1579).
constexpr EntryRow entries[]{
    {Room::benhaet_room_0, 5375, 1579},  {Room::benhaet_room_1, 6394, 1747},
    {Room::benhaet_room_2, 7432, 1760},  {Room::benhaet_room_3, 8447, 1543},
    {Room::benhaet_room_4, 9449, 1760},  {Room::benhaet_room_5, 10427, 1730},
    {Room::benhaet_room_6, 12430, 1660}, {Room::benhaet_room_h3, 7570, 1062},
};
// A room outside the table takes its east end and the ground at each end.
constexpr double east_entry = 25;

// Frames.
constexpr int frozen_retry = 5;
constexpr int clock_period = 15;
constexpr int spawner_period = 5;
constexpr int crowded_shortest = 60;
constexpr int crowded_longest = 120;
constexpr int best_score_period = 10;
constexpr int overflow_period = 50;
constexpr int first_enemy_jet = 600;
constexpr int clock_after_continue = 2;

// Lies above the highest overflow limit of the bands, 26, so units still come for a while after
// the countdown is armed.
constexpr int most_alive = 30;                // live targets above which nothing more comes
constexpr int high_clock_step = 5;            // a tick of the progress clock while the jet flies high
constexpr int low_clock_step = 8;             // and while it flies low
constexpr double low_flight_y = 650;          // the jet is low from here down
constexpr int enemy_jet_band = 9;             // of the time bands, counted from 1
constexpr double warning_chance = 5.0 / 200;  // a check of the countdown sounds the warning
constexpr double warning_priority = 80;

// By `ShotClass`: milliseconds between two shots at no and at full intensity, and how many may fly.
struct FirePace {
  double calm_cooldown;
  double fierce_cooldown;
  std::optional<double> cap_factor;  // the cap is base + floor(factor × intensity)
  int cap_base = 0;
  std::array<Kind, 3> in_flight{};
  // How many entries of `in_flight` are real. The rest are value-initialised kinds that must not
  // be counted, so this has to match the list.
  int kinds_in_flight = 0;
};
// Indexed by the value of `ShotClass`, so the rows must keep its order. At intensity 0.5 the first
// row gives a cooldown of 1800 ms and a cap of 1 + floor(1.5) = 2; the second gives 750 ms and 2 +
// floor(2) = 4. The last has no cap, only its cooldown.
constexpr FirePace fire_paces[]{
    {2600, 1000, 3, 1, {Kind::character_ract_obj, Kind::tank_raket2_ter_obj, Kind::roct_air_n}, 3},
    {1100, 400, 4, 2, {Kind::tank_top_ter}, 1},
    {700, 220, std::nullopt},
};

Vec2 entry_at(const Battlefield& field, double x) {
  return {x, field.surface_at(x)};
}

const EntryRow* entry_of(Room room) {
  const auto row = std::ranges::find(entries, room, &EntryRow::room);
  return row == std::end(entries) ? nullptr : &*row;
}

}  // namespace

EndlessController::EndlessController(const Spawn& spawn) : Instance(spawn), battle(battle_state(game)) {
  visible = false;
  // The convoy's room may hold one too, which does nothing there.
  idle = battle_rules(game).type == BattleType::convoy;
  // Neither the gates nor the other three timers are set up here, which is why the other entry
  // points test `idle` first.
  if (idle) {
    // Its clock still runs there, as the convoy's units take their pace from it.
    clock.start(1);
    return;
  }
  if (const EntryRow* entry = entry_of(world.room())) {
    west_gate = {west_entry, entry->y};
    east_gate = {entry->east_x, entry->y};
  } else {
    const Battlefield field{world.room_plan()};
    west_gate = entry_at(field, west_entry);
    east_gate = entry_at(field, world.room_size().x - east_entry);
  }

  battle.tekup = FlightState::airborne;
  battle.no_anim = 0;
  battle.score_anime = 0;
  battle.anim_draw2 = false;
  battle.anim_timer_over = 0;
  game.state<Progress>().hard_level = 1;
  // The mark to beat. `rec1` is overwritten during the battle, so the old best must be kept apart
  // to tell whether there is anything to save.
  aa = game.state<Records>().rec1;

  if (!world.exists(Kind::creat_anime_air)) {
    if (auto* jets = world.spawn<EnemyJetSpawner>(Kind::creat_anime_air, position))
      jets->next_in(first_enemy_jet);
  }
  weekly_battle_started(game);
  spawner.start(1);
  clock.start(1);
  best_score.start(best_score_period);
  overflow.start(overflow_period);
}

// Only the count is reset. `anim_draw` stays as it was, so a countdown that was armed goes on from
// 20 until `check_overflow` finds few enough targets.
void EndlessController::restart_after_continue() {
  if (idle) return;
  clock.start(clock_after_continue);
  time_over = full_countdown;
}

bool EndlessController::fire_ok(ShotClass shot, Vec2 from) {
  if (idle) return true;
  constexpr double view_margin = 120;
  if (!world.view.grown(view_margin).contains(from)) return false;
  const double intensity = endless_intensity(game);
  const auto index = static_cast<std::size_t>(shot);
  const FirePace& pace = fire_paces[index];
  if (pace.cap_factor) {
    int flying = 0;
    for (int i = 0; i < pace.kinds_in_flight; ++i)
      flying += world.count(pace.in_flight[static_cast<std::size_t>(i)]);
    // At the cap the shot is refused before the cooldown is looked at, and `last_shot` stays
    // untouched.
    if (flying >= pace.cap_base + static_cast<int>(std::floor(*pace.cap_factor * intensity))) return false;
  }
  const double cooldown = std::lerp(pace.calm_cooldown, pace.fierce_cooldown, intensity);
  const std::int64_t now = game.clock.milliseconds();
  if (static_cast<double>(now - last_shot[index]) < cooldown) return false;
  // Written only once all tests have passed, so a refused shot does not push the next one back.
  last_shot[index] = now;
  return true;
}

// May be called more than once for one battle, on the loss and again at the end of the room. With
// `aa` at 400 and a score of 650 the first call saves and raises `aa` to 650; the next finds
// nothing above it and returns without writing.
void EndlessController::keep_best_score() {
  if (idle) return;
  Records& records = game.state<Records>();
  records.rec1 = std::max(records.rec1, battle.score_anime);
  if (records.rec1 <= aa) return;
  records.rec2 = records.rec3 = 0;
  save_records(game);
  aa = records.rec1;
}

void EndlessController::on_step() {
  if (idle) return;
  Records& records = game.state<Records>();
  records.rec1 = std::max(aa, battle.score_anime);
  battle.anim_draw2 = anim_draw;
  battle.anim_timer_over = time_over;
}

void EndlessController::spawn_ground_unit() {
  spawner.start(spawner_period);
  battle.tekup = FlightState::airborne;
  // A crowded or inactive battle sends nothing and looks again after 60 to 120 frames, whatever
  // the band's own delays are.
  if (battle.inactive() || battle.no_anim > most_alive) {
    spawner.start(random.whole(crowded_shortest, crowded_longest));
    return;
  }
  const TimeBand& band = band_at(timer);
  if (band.hard_level) game.state<Progress>().hard_level = *band.hard_level;
  spawner.start(random.whole(band.shortest_delay, band.longest_delay));

  // The band's number comes from its address, so `band_at` must return a reference into the array
  // behind `time_bands()`, never a copy.
  const auto band_number = static_cast<int>(&band - time_bands().data()) + 1;
  if (band_number == enemy_jet_band && !world.exists(Kind::creat_anime_air)) {
    world.spawn(Kind::creat_anime_air, position);
  }
  const Kind unit = endless_spawn_filter(game, random.pick(band.units));
  world.spawn(unit, random.chance(0.5) ? west_gate : east_gate);
  // Arming again while armed leaves `time_over` alone but takes the level of the current band,
  // which can change the limit for calling it off.
  if (battle.no_anim >= band.overflow_limit) {
    anim_draw = true;
    level_a = band.overflow_level;
  }
}

// While the battle is inactive or the jet is gone, `timer` stands still and is tried again every 5
// frames. Otherwise a tick comes every 15 frames: from 1 to the second band at 1000 takes 200
// ticks flying high (3000 frames) and 125 flying low (1875 frames).
void EndlessController::tick_clock() {
  const PlayerAircraft* jet = player_jet(world);
  if (battle.inactive() || !jet) return clock.start(frozen_retry);
  clock.start(clock_period);
  if (idle || battle.no_anim > 0) timer += jet->position.y < low_flight_y ? high_clock_step : low_clock_step;
}

void EndlessController::check_overflow() {
  overflow.start(overflow_period);
  // The countdown freezes here rather than running on while the battle is inactive.
  if (battle.inactive()) return;
  if (anim_draw) {
    --time_over;
    if (random.chance(warning_chance) && !game.audio.is_playing("doshman_zead_sound"_sound)) {
      play_sfx(game, "doshman_zead_sound"_sound, warning_priority);
    }
    // Reached at the twentieth armed check, about 1000 frames after a full start.
    if (time_over <= 0) {
      if (Instance* jet = world.first(Kind::obj_airplane)) jet->destroy();
    }
  }
  // `level_a` is 0 until the first arming, which gives no limit. Later it keeps the last level
  // even when disarmed, so a low count simply sets the full countdown again.
  const std::optional<int> call_off = overflow_call_off(level_a);
  if (call_off && battle.no_anim < *call_off) {
    anim_draw = false;
    time_over = full_countdown;
  }
}

void EndlessController::refresh_best_score() {
  best_score.start(best_score_period);
  Records& records = game.state<Records>();
  records.rec1 = std::max(aa, battle.score_anime);
  records.rec2 = records.rec3 = 0;
}

}  // namespace parvaz
