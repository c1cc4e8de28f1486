// Scripts that bring a test into a battle in flight, for the driver's `run_script`.
#pragma once

#include <sstream>
#include <string>

#include "dev/driver.hpp"
#include "dev/script.hpp"

namespace parvaz {

// The first campaign level, the jet taken off by the Enter key.
inline constexpr const char* first_level_in_the_air = R"(room level1_room
wait 35
key enter down
wait 1
key enter up
until tekup 1
)";

// An attack on a rival's base, from the rival search, until the jet has come in. It needs the server.
inline constexpr const char* base_attack_under_way = R"(room room4
until net_synced_once 1
set rival_city_info M_1:600:1330:1.5:*M_5:426:1330:1:*
set name_attaker عقاب
set rewer_attaker 300
set user_id_attaker -2
room room_serch_online
wait 10
spawn draw_ui_playe_net 0 0
until room desghi_room_attack 300
until count:obj_airplane 1 600
)";

// Runs the script; the errors that it wrote, empty when it passed.
inline std::string run_battle_script(Driver& driver, const std::string& text) {
  std::istringstream script(text);
  std::ostringstream out, errors;
  const bool passed = run_script(driver, script, out, errors) == ScriptResult::passed;
  return passed ? std::string{} : "the script failed: " + errors.str();
}

}  // namespace parvaz
