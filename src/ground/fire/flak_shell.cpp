/*
 * Makes flak shells that settle their speed, fuse and aim once, at creation, and are not steered
 * afterwards. Fuse, terrain and aircraft hits all end in destruction, and the burst hangs on that,
 * so no path has to call it. The team shell passes its choice of target to the same constructor,
 * then adds fighters and bombs to what it can hit.
 */
#include "ground/fire/flak_shell.hpp"

#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/fire/interception.hpp"
#include "ground/fire/shots.hpp"
#include "ground/register_ground.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// Pixels a frame, on easy.
constexpr Spread usual_speed{35, 60};
constexpr Spread operation_speed{35, 70};

constexpr Vec2 widest_miss{200, 100};  // on easy
constexpr double bomb_miss_share = 0.2;
constexpr double shortest_fuse = 10;  // frames
// A fuse may run only ten frames, so some shells burst before a mountain could have stopped them.
constexpr int arming_frames = 15;
constexpr double jet_damage = 40;
constexpr int least_fighter_damage = 20;
constexpr int most_fighter_damage = 30;
constexpr double report_priority = 4;

const Instance* or_the_jet(const Instance* target, Team team, World& world) {
  // Only red falls back on the jet; a blue shell without a target stays without one.
  return target || team != Team::red ? target : world.first(Kind::obj_airplane);
}

}  // namespace

FlakShell::FlakShell(const Spawn& spawn)
    : FlakShell(spawn, spawn.game.world.first(Kind::obj_airplane), false) {}

FlakShell::FlakShell(const Spawn& spawn, const Instance* target, bool target_is_bomb) : Instance(spawn) {
  sprite = "flak_shell"_sprite;
  depth = shot_depth;
  munition = true;

  const VehicleTuning& tuning = veh_cfg[difficulty_column(game)];
  const double base_speed = (world.exists(Kind::manage_level) ? operation_speed : usual_speed).draw(random);
  // The fuse depends on the speed before the difficulty factor, so harder shells reach further. A
  // base speed of 60 gives 10 to 30 frames, flown at 75 pixels a frame on very hard.
  fuse.start(random.real(shortest_fuse, base_speed / 2));
  arming.start(arming_frames);
  enemy_sound(game, any_gun_sound(game), report_priority, Gate::tt_snd);
  if (target) {
    const double flight_speed = base_speed * tuning.bspeed;
    const Vec2 aim = target_is_bomb ? calc_aim(*target, position, flight_speed) : target->position;
    // Up to 200 pixels sideways and 100 up or down on easy, 80 and 40 on very hard; a bomb gets a
    // fifth of that.
    const Vec2 miss = Vec2{random.real(-1, 1), random.real(-1, 1)} * widest_miss * tuning.aim;
    head_for(aim + miss * (target_is_bomb ? bomb_miss_share : 1), flight_speed);
    angle = heading();
  }

  // `strike_aircraft` destroys the shell, so a direct hit sets off the burst as well.
  on_contact(Kind::obj_airplane, [this](Instance& jet) { strike_aircraft(*this, jet, jet_damage); });
  on_contact(Kind::t2_obj, [this](Instance&) { destroy(); });
  on_contact(Kind::ko10_obj, [this](Instance&) {
    if (!arming.running()) destroy();
  });
}

void FlakShell::on_destroy() {
  enemy_blast(game, position);
  fx_burst(game, Fx::shell_burst, position);
}

// The bomb flag counts only with a given target; otherwise the jet taken in its place would be led
// like a bomb.
TeamShell::TeamShell(const Spawn& spawn, Team owner_team, const Instance* target, bool target_is_bomb)
    : FlakShell(spawn, or_the_jet(target, owner_team, spawn.game.world), target && target_is_bomb),
      TeamMember{owner_team} {
  on_contact(Kind::anim1air, [this](Instance& fighter) {
    strike_aircraft(*this, fighter, random.whole(least_fighter_damage, most_fighter_damage));
  });
}

void TeamShell::on_end_step() {
  intercept_bomb(*this, team, 1);
}

void register_shells(Registry& registry) {
  registry.add<FlakShell>(Kind::tank_top_ter);
  registry.add<TeamShell>(Kind::tank_top_ter_1);
}

}  // namespace parvaz
