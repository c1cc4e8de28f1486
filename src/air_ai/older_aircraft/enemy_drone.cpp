#include "air_ai/older_aircraft/enemy_drone.hpp"

#include <array>

#include "battle/kills.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/spread.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr int most_fighters = 3;

struct DroneTuning {
  Spread look_gap;  // frames between looks for its target
  Spread turn;      // degrees at each decision
  Spread speed;     // pixels a frame, when it is let go
};

constexpr std::array<DroneTuning, 3> drone_cfg{{
    {{30, 60}, {6, 9}, {2, 4}},
    {{25, 50}, {9, 12}, {4, 6}},
    {{20, 30}, {12, 13}, {6, 7}},
}};

constexpr double carried_angle = 32;  // degrees, nose up on its rail
constexpr double carrier_reach = 60;  // pixels from it, where a truck that carries it stands

// Pixels.
constexpr double break_off_range = 250;
constexpr double lowest_to_aim = 500;  // y: below this it makes for the corner
constexpr Vec2 corner{0, 0};

constexpr Spread break_off_turn{3, 5};  // degrees at each decision
constexpr double acceleration = 0.25;   // pixels a frame, at each decision
constexpr double top_speed = 7;
constexpr double damaged_sinking = 1;  // pixels a frame, at each decision

// Health.
constexpr double damaged_below = 60;
constexpr double dead_below = 20;
constexpr double gun_floor = 3;  // the gun takes none below this
constexpr double bullet_damage = 1;
constexpr double missile_damage = 100;
constexpr double strike_priority = 2;
constexpr double wreck_priority = 3;

// Frames.
constexpr int first_look_delay = 5;
constexpr Spread first_look_gaps{40, 60};
constexpr Spread thought_gap{1, 3};
constexpr int rest_frames = 100;
constexpr int active_frames = 90;

// The flare cycle: one draw at the end of each phase decides on flares and on the next phase.
constexpr double draw_limit = 70;
constexpr double active_from = 60;
constexpr double flares_above = 45;
constexpr double flares_below = 65;
constexpr int salvo = 3;
constexpr int most_flares = 5;

// The side view that follows it stands beside the other side view while that one shows, in GUI units.
constexpr std::size_t own_view = 5;
constexpr std::size_t other_view = 4;
constexpr double view_beside_other = 150;
constexpr double view_alone = 10;

constexpr Spread small_blast_sizes{0.2, 0.5};
constexpr Color soot = rgb(0x2C1607);

const DroneTuning& tuning_of(Game& game) {
  return drone_cfg[difficulty_column(game)];
}

}  // namespace

EnemyDrone::EnemyDrone(const Spawn& spawn)
    : EnemyAircraft(spawn, "uav_isis_sp"_sprite),
      v(tuning_of(game).look_gap.draw(random)),
      v2(tuning_of(game).turn.draw(random)) {
  if (turned_away(most_fighters)) return;
  const PlayerAircraft* jet = player_jet(world);
  aim = {jet ? jet->position.x : 0, 0};
  launch_speed = tuning_of(game).speed.draw(random);
  angle = carried_angle;
  first_look.start(first_look_delay);
  const double draw = random.real(draw_limit);
  (draw < active_from ? flares_resting : flares_flying).start(rest_frames);
  add_contact_rules();
  if (!world.in_circle(position, carrier_reach, Kind::car_isis_obj11)) let_go();
}

void EnemyDrone::add_contact_rules() {
  on_contact(Kind::ter_air, [this](Instance& bullet) {
    if (joon > gun_floor) joon -= bullet_damage;
    play_sfx(game, any_strike_sound(game), strike_priority);
    hit_flash(game, position);
    bullet.destroy();
  });
  on_contact(Kind::racket_hdaet_obj, [this](Instance& missile) {
    joon -= missile_damage;
    play_impact_sound(game);
    missile.destroy();
  });
  on_contact(Kind::t2_obj, [this](Instance&) {
    play_impact_sound(game);
    world.spawn(Kind::ex_sky_raket1, position);
    destroy();
  });
  on_contact(Kind::dakall_obj, [this](Instance&) {
    play_impact_sound(game);
    destroy();
  });
}

void EnemyDrone::let_go() {
  if (released) return;
  Carried::let_go();
  set_speed(launch_speed);
  thinking.start(1);
}

// It keeps looking while it is carried, but takes aim only once it flies.
void EnemyDrone::look_for_target() {
  if (hold.frozen(looking)) return;
  looking.start(v);
  if (!released) return;
  const PlayerAircraft* jet = player_jet(world);
  aim = position.y > lowest_to_aim || !jet ? corner : jet->position;
}

double EnemyDrone::first_look_gap() {
  return first_look_gaps.draw(random);
}

void EnemyDrone::think() {
  if (!released) return;
  thinking.start(thought_gap.draw(random));
  if (hold.frozen()) return;
  if (joon < dead_below) {
    fx_burst(game, Fx::damage_smoke, position);
    return destroy();
  }
  if (joon < damaged_below) {
    fx_burst(game, Fx::wreck_fire, position);
    set_speed_y(speed_y() + damaged_sinking);
  }
  world.spawn(Kind::particl_follow11, position);
  place_view();
  const PlayerAircraft* jet = player_jet(world);
  const bool far = !jet || gap(box(), jet->box()) > break_off_range;
  const double turned =
      far ? angle_rotate(heading(), heading_to(position, aim), v2)
          : angle_rotate(heading(), heading_to(position, corner), break_off_turn.draw(random));
  set_motion(turned, std::min(speed() + acceleration, top_speed));
  face_motion();
}

void EnemyDrone::place_view() {
  Rect& port = world.insets[own_view].port;
  const double left = world.insets[other_view].visible ? view_beside_other : view_alone;
  port = port.moved({left - port.left, 0});
}

void EnemyDrone::rest_flares() {
  if (hold.frozen(flares_resting)) return;
  frame = animation_speed = 0;
  if (flar < most_flares) ++flar;
  next_flare_phase(random.real(draw_limit), rest_frames);
}

// While it is still carried the cycle ends here, for good.
void EnemyDrone::fly_flares() {
  if (!released || hold.frozen(flares_flying)) return;
  const double draw = random.real(draw_limit);
  if (flar > 0 && draw > flares_above && draw < flares_below) {
    for (int flare = 0; flare < salvo; ++flare) world.spawn(Kind::palse_anime_obj, position);
    flar -= salvo;
  }
  animation_speed = 1;
  next_flare_phase(draw, active_frames);
}

void EnemyDrone::next_flare_phase(double draw, int frames) {
  (draw < active_from ? flares_resting : flares_flying).start(frames);
}

void EnemyDrone::on_step() {
  hold.frozen();
}

void EnemyDrone::on_destroy() {
  pay_own_reward(game, {.counter = KillCounter::a_air_des});
  play_sfx(game, "diset_sound"_sound, wreck_priority);
  play_explosion_sound(game, wreck_priority);
  world.spawn(Kind::ex_sky_raket1, position + Vec2{3, -4});
  world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 5});
  play_explosion_sound(game, wreck_priority);
  const double size = small_blast_sizes.draw(random);
  world.spawn(random.pick({Kind::ex_sky_raket1, Kind::ex_sky_raket2}), position, {.scale = {size, size}});
  game.particles.effect(Effect::explosion, position, effect_size::small, soot, EffectLayer::below);
}

}  // namespace parvaz
