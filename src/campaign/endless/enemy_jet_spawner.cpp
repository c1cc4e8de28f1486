/*
 * Sends fighters on a single timer that `send` restarts before it decides whether one may come. A
 * refused attempt therefore costs a whole wait. Endless battle takes its wait and its cap from the
 * intensity and the player's height; elsewhere both are fixed.
 */
#include "campaign/endless/enemy_jet_spawner.hpp"

#include <cmath>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"

namespace parvaz {
namespace {

constexpr int first_tick = 10;  // frames
constexpr int score_for_fighters = 500;
constexpr int waiting_for_score = 60;      // frames
constexpr double calm_wait = 900;          // frames between two fighters at no intensity
constexpr double fierce_wait = 320;        // and at full
constexpr double high_flight_share = 0.4;  // of the room's height, from the top
constexpr double high_flight_wait = 0.55;
constexpr double wait_spread = 0.2;

constexpr double highest_entry = 80;  // y
constexpr double lowest_entry = 375;

// Outside endless battle.
constexpr int shortest_wait = 300;
constexpr int longest_wait = 1000;
constexpr int fighters_elsewhere = 2;

}  // namespace

EnemyJetSpawner::EnemyJetSpawner(const Spawn& spawn) : Instance(spawn) {
  visible = false;
  tick.start(first_tick);
}

void EnemyJetSpawner::send() {
  if (endless_on(game)) return send_in_endless_battle();
  tick.start(random.whole(shortest_wait, longest_wait));
  if (world.count(Kind::mig23_obj) < fighters_elsewhere) send_fighter(0, lowest_entry);
}

void EnemyJetSpawner::send_in_endless_battle() {
  const BattleState& battle = battle_state(game);
  // Below 500 points it only looks again every 60 frames.
  if (battle.score_anime < score_for_fighters) return tick.start(waiting_for_score);
  const double intensity = endless_intensity(game);
  // At intensity 0.5 the cap is 1 + floor(1.5) = 2 and the wait 610 frames. A player flying high
  // makes that 3 and 335.5, which the spread turns into about 268 to 403.
  int cap = 1 + static_cast<int>(std::floor(3 * intensity));
  double wait = std::lerp(calm_wait, fierce_wait, intensity);
  const PlayerAircraft* jet = player_jet(world);
  // `y` grows downwards, so in a room 2000 high this means above y 800. Without a jet the calmer
  // values stand.
  if (jet && jet->position.y < high_flight_share * world.room_size().y) {
    cap += 1;
    wait *= high_flight_wait;
  }
  tick.start(wait * random.real(1 - wait_spread, 1 + wait_spread));
  if (!battle.inactive() && world.count(Kind::mig23_obj) < cap) send_fighter(highest_entry, lowest_entry);
}

void EnemyJetSpawner::send_fighter(double highest_y, double lowest_y) {
  const Kind fighter = random.chance(0.5) ? Kind::mig23_obj : Kind::mig23_obj1;
  const double x = random.chance(0.5) ? 0 : world.room_size().x;
  world.spawn(fighter, {x, random.real(highest_y, lowest_y)});
}

}  // namespace parvaz
