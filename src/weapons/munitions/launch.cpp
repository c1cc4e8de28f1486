/*
 * Decides which munition a fire button creates. Bomb, rocket and single guided missile look for
 * the helicopter first and for the battle type, if at all, only after that; the salvo looks at the
 * battle type alone. The jet's bombs and ordinary rockets are borrowed from pools that can be
 * empty, so those calls report whether anything was launched. The salvo first gathers its targets
 * and then hands them out to its missiles.
 */
#include "weapons/munitions/launch.hpp"

#include "battle/battle_mode.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/glide_bomb.hpp"
#include "weapons/munitions/guided_missile.hpp"
#include "weapons/munitions/pooled.hpp"
#include "weapons/munitions/team_missile.hpp"

namespace parvaz {
namespace {

// While this fuse runs, a rocket high above the room is not given up as lost.
constexpr int rocket_fuse_frames = 80;
constexpr int salvo_size = 4;
// Rails lie one below another: 0, 8, 16 and 24 px under the aircraft's position.
constexpr Vec2 salvo_rail_pitch{0, 8};

bool from_helicopter(const PlayerAircraft& aircraft) {
  return aircraft.kind == Kind::hilecopter_obj;
}

// The helicopter's munitions find their own start from it.
bool launch_from_helicopter(Game& game, const PlayerAircraft& aircraft, Kind munition) {
  return game.world.spawn(munition, aircraft.position, {.depth = aircraft.depth}) != nullptr;
}

bool is_duel(Game& game) {
  return battle_rules(game).type == BattleType::duel;
}

// Everything in range, each once: kind by kind as a missile prefers them, and the nearest first within a
// kind.
std::vector<Instance*> salvo_targets(World& world, Vec2 from) {
  const auto range = [from](const Instance* target) { return distance(from, target->position); };
  std::vector<Instance*> targets;
  for (const Kind family : GuidedMissile::target_priority_list()) {
    // Marks where this kind begins, so that the sort below leaves the earlier kinds in front. A
    // target of the second kind at 100 px still comes after one of the first kind at 1900 px.
    const auto gathered = std::ssize(targets);
    for (Instance& target : world.each(family)) {
      const bool is_new = std::find(targets.begin(), targets.end(), &target) == targets.end();
      // An instance that several listed kinds yield keeps its first, most preferred place. One at
      // exactly `seeker_range` is left out.
      if (is_new && range(&target) < seeker_range) targets.push_back(&target);
    }
    std::stable_sort(targets.begin() + gathered, targets.end(),
                     [&](const Instance* a, const Instance* b) { return range(a) < range(b); });
  }
  return targets;
}

}  // namespace

bool drop_bomb(Game& game, const PlayerAircraft& aircraft) {
  if (from_helicopter(aircraft)) return launch_from_helicopter(game, aircraft, Kind::bomb_hl);
  // Null without a pool in the room as well as with no free bomb; both mean that nothing is
  // dropped.
  Bomb* bomb = get_bomb(game.world);
  if (bomb) bomb->bomb_activate(aircraft);
  return bomb != nullptr;
}

bool fire_rocket(Game& game, const PlayerAircraft& aircraft) {
  if (from_helicopter(aircraft)) return launch_from_helicopter(game, aircraft, Kind::racket_hil_obj1);
  if (battle_rules(game).type == BattleType::convoy) {
    return game.world.spawn(Kind::racket_obj2, aircraft.position) != nullptr;
  }
  Rocket* rocket = get_racket(game.world);
  if (!rocket) return false;
  const double direction = aircraft.scale.x > 0 ? aircraft.angle : -aircraft.angle;
  // It starts at cruise speed and gains more in each step of its own.
  rocket->launch(aircraft.position, direction, game.state<Loadout>().speed_p);
  rocket->fuse.start(rocket_fuse_frames);
  play_rocket_launch_sound(game);
  return true;
}

void fire_guided_missile(Game& game, const PlayerAircraft& aircraft) {
  if (from_helicopter(aircraft)) {
    launch_from_helicopter(game, aircraft, Kind::racket_hdaet_obj1);
  } else if (is_duel(game)) {
    fire_team_missile(game.world, aircraft.position, {.owner_team = aircraft.team});
  } else if (battle_rules(game).type == BattleType::convoy) {
    game.world.spawn(Kind::racket_hdaet_obj_grap, aircraft.position);
  } else {
    game.world.spawn(Kind::racket_hdaet_obj, aircraft.position);
  }
}

void fire_salvo(Game& game, const PlayerAircraft& aircraft) {
  const std::vector<Instance*> targets = salvo_targets(game.world, aircraft.position);
  for (int index = 0; index < salvo_size; ++index) {
    const Vec2 rail = aircraft.position + salvo_rail_pitch * index;
    if (is_duel(game)) {
      fire_team_missile(game.world, rail, {.owner_team = aircraft.team});
      continue;
    }
    auto& missile =
        game.world.create<GuidedMissile>(Kind::racket_hdaet_obj, rail, SalvoPlace{index, salvo_size});
    // With three targets the missiles get numbers 0, 1, 2 and 0 again. With none the lock stays
    // empty, and the check also keeps the remainder from dividing by zero.
    if (!targets.empty()) missile.locked_target = targets[static_cast<std::size_t>(index) % targets.size()];
  }
}

void gbomb_return_control(Game& game) {
  if (auto* bomb = as<GlideBomb>(battle_state(game).active_gbomb.get())) bomb->return_control();
}

}  // namespace parvaz
