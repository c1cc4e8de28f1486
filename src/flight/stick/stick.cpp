#include "flight/stick/stick.hpp"

#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/key_controls.hpp"
#include "flight/register_flight.hpp"
#include "flight/stick/stick_picture.hpp"

namespace parvaz {
namespace {

constexpr double capture_radius = 600;  // GUI units from the centre
constexpr int fingers_read = 4;
constexpr double climb_out_direction = 160;
constexpr double top_guard = 20;  // above this y the knob is forced down

}  // namespace

Stick* find_stick(World& world) {
  return world.first<Stick>(Kind::obj_analog_stick);
}

double scr_get_analog_stick_axis(const Stick& stick, StickAxis axis) {
  return axis == StickAxis::horizontal ? stick.deflection().x : stick.deflection().y;
}

Stick::Stick(const Spawn& spawn) : Instance(spawn), battle(battle_state(game)) {
  placed_by_finger = game.input.real_touch_seen();
  publish();
  battle.active_gbomb = {};
  battle.displae_control = true;
  battle.tekup = FlightState::on_ground;
  record_stick_base(base);
}

void Stick::point_knob(double direction) {
  knob = polar(stick_radius, direction);
}

void Stick::reset_to_default() {
  point_knob(climb_out_direction);
  publish();
}

void Stick::publish() {
  battle.stick_knob = stick_centre + knob;
  battle.stick_pitch = deflection().y;
}

bool Stick::in_use() const {
  return battle.tekup == FlightState::airborne && (!battle.inactive() || steers_bomb());
}

void Stick::on_step() {
  PlayerAircraft* aircraft = player_aircraft(game);
  if (!aircraft) return;
  if (battle.tekup != FlightState::airborne) reset_to_default();
  if (!in_use()) return;

  if (std::exchange(steered_bomb, steers_bomb()) && !steers_bomb()) correct_keys_knob(aircraft->heading());
  const bool too_high = aircraft->position.y < top_guard;
  if (!too_high && battle.invent_view && battle.displae_control) read_touches(*aircraft);
  if (!battle.inactive()) {
    if (too_high) point_knob(aircraft->scale.x < 0 ? 200 : 350);
    guard_edges(*aircraft);
    if (!steers_bomb() && !edge_turn.active()) steer(*aircraft);
  }
  publish();
}

// Of several fingers the last one counts, and the keys' finger comes after the real ones. Whether the knob
// looks pressed lasts from step to step: a finger in reach sets it while down and clears it once lifted, also
// when it comes after one that is down; the knob stays where that one put it.
void Stick::read_touches(const PlayerAircraft& aircraft) {
  const std::optional<double> swung = keys.swing(game, heading_to({}, knob), aircraft);
  const Vec2 key_point = stick_centre + polar(stick_radius, swung.value_or(0));

  const auto follow = [this](const Touch& touch) {
    const Vec2 offset = touch.position - stick_centre;
    if (length(offset) > capture_radius) return false;
    pressed = touch.held;
    if (touch.held) knob = offset * (stick_radius / std::max(stick_radius, length(offset)));
    return touch.held;
  };
  for (int id = 0; id < fingers_read; ++id) placed_by_finger |= follow(game.input.touch(id));
  // The keys' finger rests on the rim when no key is held, and then is no finger at all.
  const Touch& keys_finger = set_control_touch(game, Control::stick, swung.has_value(), key_point);
  if (keys_finger.held && follow(keys_finger)) placed_by_finger = false;
}

void Stick::guard_edges(PlayerAircraft& aircraft) {
  const bool was_turning = edge_turn.active();
  edge_turn.step(aircraft);
  if (!was_turning || edge_turn.active()) return;
  if (const auto clear = edge_turn.way_clear_of_edge(heading_to({}, knob))) correct_keys_knob(*clear);
}

// A key that is still held counts as pressed anew.
void Stick::correct_keys_knob(double direction) {
  if (placed_by_finger) return;
  point_knob(direction);
  keys = {};
}

void Stick::steer(PlayerAircraft& aircraft) {
  const double rate = aircraft.turn_rate();
  if (rate > 0) aircraft.steer_to(angle_rotate(aircraft.heading(), heading_to({}, knob), rate));
}

void Stick::on_room_end() {
  game.audio.stop("paly_min_minu_music1"_sound);
}

void Stick::draw_gui(Canvas& canvas) const {
  if (!in_use() || !battle.displae_control) return;
  const auto centred = canvas.transformed({.at = stick_centre});
  const KnobLook look{.offset = knob, .pressed = pressed, .steers_bomb = steers_bomb()};
  {
    const auto see_through = canvas.faded(keyed_control_opacity(game));
    canvas.still_mesh(fnv1a("stick base"), base);
    draw_stick_pointer(canvas, look);
  }
  draw_stick_keys(canvas, game);
  const auto see_through = canvas.faded(keyed_control_opacity(game));
  draw_stick_knob(canvas, look);
}

void register_stick(Registry& registry) {
  registry.add<Stick>(Kind::obj_analog_stick);
}

}  // namespace parvaz
