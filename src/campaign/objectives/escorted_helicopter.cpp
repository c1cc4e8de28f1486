#include "campaign/objectives/escorted_helicopter.hpp"

#include <cmath>
#include <utility>

#include "campaign/objectives/objective_screens.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// Pixels, y down.
constexpr Spread cruising_heights{512, 650};
constexpr Spread climb_steps{0.5, 1};  // a frame
constexpr double push_apart = 2;
constexpr Vec2 smoke_below{0, 50};

// Px a frame.
constexpr Spread gathered_speeds{-6, -3};
constexpr double speed_gain = 0.01;  // a frame of the climb
constexpr double falling_pull = 0.1;

// Frames.
constexpr Spread waits{50, 100};
constexpr double waiting_rotor_pace = 0.5;

// Health.
constexpr double zone_damage = 5;
constexpr double ring_damage = 1;
constexpr double tracer_damage = 10;
constexpr double scarred_below = 60;
constexpr double falls_below = 30;
constexpr double lost_below = 10;

constexpr double strike_priority = 2;
constexpr double loss_priority = 5;
constexpr int crossings_to_win = 3;

}  // namespace

EscortedHelicopter::EscortedHelicopter(const Spawn& spawn)
    : Instance(spawn), hsp(gathered_speeds.draw(random)) {
  sprite = "escort_helicopter"_sprite;
  scale.x = -std::abs(scale.x);  // its picture's nose is to the east, and it flies west
  animation_speed = waiting_rotor_pace;
  game.state<EscortState>().bell_number = 0;
  lift_off.start(waits.draw_whole(random));

  on_contact(Kind::ex5_obj3, [this](Instance&) {
    joon -= zone_damage;
    fx_create(game, Fx::target_hit, position + smoke_below);
  });
  on_contact(Kind::moj_obj3, [this](Instance&) { joon -= ring_damage; });
  on_contact(Kind::ter1_3, [this](Instance& tracer) {
    joon -= tracer_damage;
    tracer.destroy();
    play_sfx(game, any_strike_sound(game), strike_priority);
    hit_flash(game, position);
  });
  // The higher of two that touch rises and the lower sinks. Of two at one height the first to be handled
  // rises, and the other, then below it, sinks.
  on_contact(Kind::bell214_hell, [this](Instance& other) {
    position.y += position.y <= other.position.y ? -push_apart : push_apart;
  });
  // A falling helicopter that reaches the ground is lost as surely as one shot down.
  on_contact(Kind::t2_obj, [this](Instance&) {
    if (gravity > 0) shot_down();
  });
}

// While play is frozen it hangs where it is, but may still be lost: an end screen freezes play.
void EscortedHelicopter::on_step() {
  const bool frozen = hold.frozen();
  if (!frozen) {
    if (climbing) climb();
    count_crossing();
    if (joon < falls_below) gravity = falling_pull;
    show_damage();
  }
  if (joon < lost_below) shot_down();
}

// It rises until it is above a height drawn afresh each frame, and gathers speed on the way up.
void EscortedHelicopter::climb() {
  animation_speed = 1;
  if (position.y <= cruising_heights.draw(random)) return;
  position.y -= climb_steps.draw(random);
  if (speed_x() > hsp) set_speed_x(speed_x() - speed_gain);
}

void EscortedHelicopter::count_crossing() {
  if (on || position.x >= 0) return;
  on = true;
  if (++game.state<EscortState>().bell_number >= crossings_to_win)
    open_objective_screen(game, Kind::win_obj1);
}

void EscortedHelicopter::show_damage() {
  if (joon >= scarred_below) return;
  sprite = joon < falls_below ? "escort_helicopter_burning"_sprite : "escort_helicopter_hit"_sprite;
  if (joon < falls_below && enemy_fx_ok(game, position)) fx_burst(game, Fx::damage_smoke, position);
}

// Once. With a defeat already on the screen it stays where it is, and its flag keeps it from ending again.
void EscortedHelicopter::shot_down() {
  if (std::exchange(look, true)) return;
  play_sfx(game, any_death_sound(game), loss_priority);
  fx_create(game, Fx::target_fire, position + smoke_below);
  if (world.exists(Kind::game_over_plan)) return;
  open_objective_screen(game, Kind::game_over_plan);
  destroy();
}

}  // namespace parvaz
