// The briefing rooms of the three operations: a board, a typed paper that the finger scrolls and flicks,
// a stamp, six reconnaissance photos to drag about, and the start control that opens the battle.
#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

class Registry;

// Shared state.
struct BriefingState {
  Handle<> instance_clicked;  // the photo just pressed
};

// The paper's flick, a step at a time: a speed greater than 3 moves the paper by a quarter of it and loses
// 3; a smaller one stops. Returns the movement of this step.
double paper_flick_step(double& speed);

inline constexpr int start_control_arming_steps = 200;  // from the paper's creation

void register_briefing(Registry& registry);

}  // namespace parvaz
