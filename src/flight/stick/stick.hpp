#pragma once

#include "battle/battle_state.hpp"
#include "engine/gfx/shapes.hpp"
#include "flight/stick/edge_turn.hpp"
#include "flight/stick/key_swing.hpp"

namespace parvaz {

class PlayerAircraft;

// `obj_analog_stick`: the stick at the lower left. It chooses a direction, not a rate: the aircraft turns
// until it flies the way that the knob points, and the knob stays where the finger left it. While a glide
// bomb is steered, the stick only publishes the knob.
//
// A finger can put the knob right at once, but keys swing it slowly. So while the keys have it, it is not
// left pointing into an edge that has just turned the aircraft away, nor the way that a glide bomb was sent
// down.
class Stick final : public Instance {
 public:
  explicit Stick(const Spawn& spawn);

  // The knob's offset as a share of its travel; y grows downward.
  Vec2 deflection() const { return knob / stick_radius; }
  bool edge_turn_active() const { return edge_turn.active(); }
  // A finger in reach is down; only the knob's look shows it.
  bool held_down() const { return pressed; }
  bool keys_turning_round() const { return keys.turning_round(); }

  // Puts the knob on the rim.
  void point_knob(double direction);
  // To the heading at which a take-off ends.
  void reset_to_default();

 private:
  void on_step() override;
  void on_room_end() override;
  void draw_gui(Canvas& canvas) const override;

  bool steers_bomb() const { return static_cast<bool>(battle.active_gbomb); }
  bool in_use() const;
  void read_touches(const PlayerAircraft& aircraft);
  void guard_edges(PlayerAircraft& aircraft);
  void correct_keys_knob(double direction);
  void publish();
  void steer(PlayerAircraft& aircraft);

  BattleState& battle;
  Vec2 knob;  // from the centre, in GUI units
  bool pressed = false;
  bool placed_by_finger = false;  // rather than by the keys
  bool steered_bomb = false;      // in the last step
  KeySwing keys;
  EdgeTurn edge_turn;
  Mesh base;
};

// Null in a room without one.
Stick* find_stick(World& world);

enum class StickAxis { horizontal, vertical };
// The knob's deflection along one axis, as a share of its travel; down is positive.
double scr_get_analog_stick_axis(const Stick& stick, StickAxis axis);

}  // namespace parvaz
