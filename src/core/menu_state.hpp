#pragma once

#include <optional>

#include "core/rooms.hpp"

namespace parvaz {

// Shared state: what the screens tell each other during a run. None of it is saved.
struct MenuState {
  std::optional<Room> level_select_room;  // the level list that started the battle, to return to after it
  bool stting_open = false;               // a settings panel is open; the buttons beneath it do not act
  int ui_intro_timer = 0;                 // frames since the main menu opened, up to 60; drives its slide-in
  bool cite_creat_cite = false;           // a base-mode button has been made; its video buttons may show
  int ads_show_number = 1;                // counts the coin adverts; picks the network, and ends them above 5
  bool coin_loaded_once = false;          // the coin counter has re-read the balance in this run
  bool cite_creat_ok = false;             // the hub's online button may show
  int version_gamee = 0;                  // not 0 once a newer build is known
  int battle_wins = 0;                    // online battles won, as the server last told
  std::optional<int> havaneroz_offered;   // the air-force level whose card was tapped, while its panel is up
};

}  // namespace parvaz
