#include "flight/jet/runway_phases.hpp"

#include "battle/battle_mode.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"
#include "flight/jet/jet_stores.hpp"

namespace parvaz {
namespace {

constexpr double take_off_acceleration = 0.4;  // px a frame, each frame
constexpr double rotation_speed = 8;           // px a frame at which the nose comes up
constexpr double rotation_rate = 0.5;          // degrees a frame
constexpr double climb_out_angle = 160;

constexpr double land_dir_tol = 10;       // degrees from east at the gate
constexpr double steepest_descent = -30;  // degrees
constexpr double steepest_climb = 15;
constexpr double approach_turn_rate = 3;  // degrees a frame
constexpr int longest_approach = 900;     // frames
constexpr double overrun_margin = 30;     // px before the runway's far end
constexpr double braking_room = 110;      // px that a roll-out needs
constexpr double wheel_sink = 4;          // px into the runway
constexpr double runway_push = 2;         // px a frame, upward
constexpr double braking = 0.3;           // px a frame, each frame

// Far enough ahead for a slope of one in three, but leaving runway both before it and after it.
Vec2 touchdown_point(const Jet& jet, const Rect& strip) {
  const double y = strip.top + wheel_sink - height_over_wheels(jet);
  const double earliest = strip.left + 0.1 * strip.width();
  const double latest = std::max(earliest, strip.right - std::min(0.45 * strip.width(), 220.0));
  const double run = std::max(160.0, 3 * std::abs(y - jet.position.y));
  return {std::clamp(jet.position.x + run, earliest, latest), y};
}

}  // namespace

double height_over_wheels(const Jet& jet) {
  return std::clamp(jet.box().bottom - jet.position.y, 2.0, 150.0);
}

void RunwayPhases::step() {
  if (up_t == FlightPhase::take_off_roll) roll_for_take_off();
  if (up_t == FlightPhase::approach) fly_approach();
  if (up_t == FlightPhase::roll_out) roll_out();
}

void RunwayPhases::park() {
  up_t = FlightPhase::free;
  sped = 0;
  chute_out = false;
  jet.battle.tekup = FlightState::on_ground;
  jet.set_motion(Jet::west, 0);
  jet.angle = Jet::west;
  jet.scale.y = -Jet::size;
  jet.joon = jet.loadout.joonn;
  jet.animation.show_gear();
}

void RunwayPhases::begin_take_off() {
  up_t = FlightPhase::take_off_roll;
}

void RunwayPhases::lift_off() {
  up_t = FlightPhase::airborne;
  jet.battle.tekup = FlightState::airborne;
}

void RunwayPhases::roll_for_take_off() {
  constexpr SoundName roar = "tikup_sound"_sound;
  if (!jet.game.audio.is_playing(roar)) play_sfx(jet.game, roar, 40);
  sped = approach(sped, rotation_speed, take_off_acceleration);
  jet.head_for(jet.aim_point(), sped);
  if (sped >= rotation_speed) jet.angle -= rotation_rate;
  if (jet.angle <= climb_out_angle) lift_off();
  jet.animation.show_gear();
}

void RunwayPhases::pass_gate() {
  constexpr double rounding = 1e-6;
  const double off_course = std::abs(angle_difference(jet.heading(), Jet::east));
  if (jet.flying() && off_course <= land_dir_tol + rounding) begin_landing();
}

void RunwayPhases::begin_landing() {
  const Instance* runway = jet.world.nearest(Kind::solite_air, jet.position);
  if (!runway) return;
  jet.landing_aid.end_auto_land();
  jet.world.destroy_all(Kind::target_frod);
  jet.battle.tekup = FlightState::landing;
  up_t = FlightPhase::approach;
  approach_frames = 0;
  sped = std::clamp(jet.speed(), 6.0, 9.0);
  strip = runway->box();
  touchdown = touchdown_point(jet, strip);
}

// The autopilot reaches the gate at any height. From too high for the usual descent the jet dives first, or
// it would run out of runway in mid-air.
double RunwayPhases::wanted_climb() const {
  constexpr double over_the_spot = 12;  // px
  const auto climb_to = [this](Vec2 point) {
    return angle_difference(heading_to(jet.position, point), Jet::east);
  };
  if (touchdown.x - jet.position.x <= over_the_spot) return steepest_descent;
  const bool too_high = climb_to({strip.right - braking_room, touchdown.y}) < steepest_descent;
  return too_high ? climb_to(touchdown) : std::clamp(climb_to(touchdown), steepest_descent, steepest_climb);
}

void RunwayPhases::fly_approach() {
  Vec2& position = jet.position;
  sped = mix(sped, land_spd, 0.1);
  jet.set_speed(sped);
  jet.steer_to(angle_rotate(jet.heading(), wanted_climb(), approach_turn_rate));
  jet.animation.show_gear();
  position.y = std::min(position.y, touchdown.y);

  const double last_x = strip.right - overrun_margin;
  if (++approach_frames > longest_approach || position.x > last_x) {
    position.x = std::min(position.x, last_x);
    up_t = FlightPhase::roll_out;
  }
}

void RunwayPhases::touch_runway() {
  if (jet.battle.tekup == FlightState::landing) {
    up_t = FlightPhase::roll_out;
    jet.sounds.set_engine_pitch(0.8);
    for (int tyre = 0; tyre < 2; ++tyre) {
      jet.game.particles.effect(Effect::smoke_up, jet.position + Vec2{0, 10}, effect_size::small, white);
    }
  }
  jet.position.y -= runway_push;
}

void RunwayPhases::roll_out() {
  if (!std::exchange(chute_out, true)) jet.world.spawn(Kind::chatr_obj, jet.position);
  sped = approach(sped, 0, braking);
  jet.set_speed(sped);
  jet.steer_to(Jet::east);
  jet.position.y = strip.top + wheel_sink - height_over_wheels(jet);
  jet.sounds.set_engine_pitch(0.4);
  jet.animation.show_gear();
  if (sped == 0) stop();
}

void RunwayPhases::stop() {
  park();
  jet.fuel.fill();
  jet.sounds.fade_engine(1, 0.3);
  jet.sounds.set_engine_pitch(0.2);
  ++jet.battle.number_tikup;
  if (battle_rules(jet.game).hands_over_to_helicopter) {
    if (jet.battle.number_tikup == 1) hand_over_to_helicopter();
    return;
  }
  decide_battle();
  rearm(jet.game);
}

void RunwayPhases::hand_over_to_helicopter() {
  jet.joon = 100;
  jet.loadout.number_racket1 = 19;
  jet.loadout.number_terbar = 400;
  jet.loadout.number_hdraket = 6;
  jet.battle.speed_p_h = 0;
  jet.battle.hilecopter_truee = true;
  jet.battle.tekup = FlightState::airborne;
}

// An operation has a single sortie: coming home with targets left fails it.
void RunwayPhases::decide_battle() {
  Game& game = jet.game;
  if (jet.battle.no_anim <= 0) {
    if (battle_mode(game).landing_may_win(game)) open_battle_screen(jet, Kind::win_obj1);
  } else if (battle_rules(game).type == BattleType::operation) {
    open_battle_screen(jet, Kind::game_over_plan);
  }
}

}  // namespace parvaz
