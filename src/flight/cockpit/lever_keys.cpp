/*
 * Turns the lever's keys into a touch on the lever, set once a frame, so that keys and fingers
 * move it by the same path. `next_touch` tries the take-off key first, then a flick under way,
 * then the slam keys and last the step keys.
 */
#include "flight/cockpit/lever_keys.hpp"

#include <utility>

#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "flight/cockpit/cockpit_layout.hpp"
#include "flight/key_controls.hpp"
#include "flight/stick/stick.hpp"

namespace parvaz {
namespace {

constexpr int middle_position = lever_top_position / 2;
// Four positions in half a second: one short of the least drop that starts a manoeuvre.
constexpr int repeat_frames = 8;

}  // namespace

void LeverKeys::step(Game& game, int position, std::optional<int> lift_off) {
  const std::optional<int> touched = next_touch(game, position, lift_off);
  set_control_touch(game, Control::lever, touched.has_value(),
                    lever_place(game.screen.gui_size()).point_of(touched.value_or(position)));
}

std::optional<int> LeverKeys::next_touch(Game& game, int position, std::optional<int> lift_off) {
  if (lift_off && position < *lift_off && control_pressed(game, Control::take_off)) {
    flick_end.reset();
    return lift_off;
  }
  if (flick_end) {
    const Stick* stick = find_stick(game.world);
    // Clearing `flick_end` as it is returned makes the end touched for one frame only.
    return stick && stick->keys_turning_round() ? position : std::exchange(flick_end, std::nullopt);
  }
  if (control_pressed(game, Control::lever_slam_up)) {
    flick_end = lever_top_position;
    // From 12 the finger first touches 8, then 16; from 3 it starts where it is.
    return std::min(position, middle_position);
  }
  if (control_pressed(game, Control::lever_slam_down)) {
    flick_end = 0;
    return std::max(position, middle_position);
  }

  const int way = control_held(game, Control::lever_up) - control_held(game, Control::lever_down);
  if (way == 0) frames_to_repeat = 0;
  // A fresh press acts at once, since the counter stands at 0, then again every eighth frame. Both
  // keys together cancel out.
  if (way == 0 || --frames_to_repeat > 0) return std::nullopt;
  frames_to_repeat = repeat_frames;
  return std::clamp(position + way, 0, lever_top_position);
}

}  // namespace parvaz
