// The loadout that a sortie began with, kept in a file for the ammunition truck to refill from.
#pragma once

#include <string_view>

namespace parvaz {

class Game;

inline constexpr std::string_view sortie_file = "457_q1.dat";

// Shared state: pieces bought in the ammunition shop for the next sortie.
struct SortieExtras {
  int number_bobm_temp = 0;     // bombs
  int number_rackt_temp = 0;    // rockets
  int number_hdraket_temp = 0;  // guided missiles
  int number_bobm_kh_temp = 0;  // cluster bombs
};

// Writes the present `Loadout` plus the extras.
void save_sortie_loadout(Game& game, int jet_index);

}  // namespace parvaz
