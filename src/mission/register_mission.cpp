/*
 * Passes one registry on to the nine registration functions of the mission's parts, so that
 * start-up code needs a single call.
 */
#include "mission/register_mission.hpp"

namespace parvaz {

void register_mission(Registry& registry) {
  register_victory_screen(registry);
  register_defeat_screen(registry);
  register_pause_overlay(registry);
  register_continue_offer(registry);
  register_older_video_button(registry);
  register_older_level_end(registry);
  register_ejection(registry);
  register_repair_offer(registry);
  register_tutorial(registry);
}

}  // namespace parvaz
