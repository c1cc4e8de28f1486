#pragma once

namespace parvaz {

class Registry;

// What ends, interrupts and continues a battle, and the tutorial.
void register_mission(Registry& registry);

// Its parts.
void register_victory_screen(Registry& registry);
void register_defeat_screen(Registry& registry);
void register_pause_overlay(Registry& registry);
void register_continue_offer(Registry& registry);
void register_older_video_button(Registry& registry);
void register_older_level_end(Registry& registry);
void register_ejection(Registry& registry);
void register_repair_offer(Registry& registry);
void register_tutorial(Registry& registry);

}  // namespace parvaz
