/*
 * Holds the aircraft's position at the margins in every step and, for a set number of frames after
 * an edge is met, takes over its heading. What was noted about that edge outlasts the turn, and
 * way_clear_of_edge judges a knob by it afterwards.
 */
#include "flight/stick/edge_turn.hpp"

#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double side_margin = 40;  // px
constexpr double top_margin = 60;
constexpr int side_turn_frames = 30;
constexpr int top_turn_frames = 24;
constexpr double pull_up_rate = 16;  // degrees a frame
constexpr double roll_out_rate = 12;
constexpr double vertical = 90;
constexpr double nearly = 10;  // degrees

}  // namespace

void EdgeTurn::step(PlayerAircraft& aircraft) {
  watch_edges(aircraft);
  if (!active()) return;
  --frames_left;
  if (pulling_up) {
    aircraft.steer_to(angle_rotate(aircraft.heading(), vertical, pull_up_rate));
    pulling_up = std::abs(angle_difference(aircraft.heading(), vertical)) >= nearly;
  } else {
    aircraft.steer_to(angle_rotate(aircraft.heading(), final_heading, roll_out_rate));
  }
}

std::optional<double> EdgeTurn::way_clear_of_edge(double direction) const {
  // More than 90 degrees from the way out counts as flying back: after the left side, whose way
  // out is 0, a direction of 150 gives 0 and one of 60 gives nothing.
  if (!at_top) return cos_deg(direction - final_heading) < 0 ? std::optional{final_heading} : std::nullopt;
  if (sin_deg(direction) <= 0) return std::nullopt;
  const bool straight_up = std::abs(angle_difference(direction, vertical)) < nearly;
  return cos_deg(straight_up ? final_heading : direction) > 0 ? 0 : 180;
}

void EdgeTurn::watch_edges(PlayerAircraft& aircraft) {
  Vec2& position = aircraft.position;
  const double right_edge = aircraft.world.room_size().x - side_margin;
  if (position.x < side_margin || position.x > right_edge) {
    const bool at_left = position.x < side_margin;
    position.x = at_left ? side_margin : right_edge;
    frames_left = side_turn_frames;
    pulling_up = true;
    at_top = false;
    final_heading = at_left ? 0 : 180;
  }
  if (position.y >= top_margin) return;
  position.y = top_margin;
  // A turn already under way goes on: a pull-up from a side that reaches the top is held at the
  // margin, but the dive does not replace it.
  if (active()) return;
  frames_left = top_turn_frames;
  pulling_up = false;
  at_top = true;
  final_heading = cos_deg(aircraft.heading()) > 0 ? 330 : 210;
}

}  // namespace parvaz
