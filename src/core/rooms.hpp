// Every room of the game. One is built when assets/rooms/ holds its file.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/world/kind.hpp"

namespace parvaz {

// clang-format off
#define PARVAZ_ROOMS(X) \
  /* Start-up: the first room, the loading screen, the main menu */ \
  X(room831) X(room41) X(room4) \
  /* Modes and their menus */ \
  X(room_network) X(room_network_hava) X(room_network1) X(room_network_chalsh) X(chapter_choose_room) \
  X(room_chapter_1_levels) X(map_room) X(map_room_hava) X(room_missile) X(story_room_alvand) \
  X(story_room_baqdad) X(story_room_oserak) X(background_loding_grap) \
  /* Hangar, shops and account */ \
  X(buy_jet_room) X(room11buyyy) X(room_upgrade) X(select_profile_room) X(room_fuel_shop) X(room59) \
  X(scor_oline1) X(masage_room) X(room_rej_keybord) \
  /* Duels and bases */ \
  X(online_jet_room) X(level1_room_online) X(room_network_online) X(room_network_online1) X(room_serch) \
  X(room_serch_online) X(desghi_room2) X(desghi_room_attack) X(desghi_room_attack2) \
  /* Endless battle, the convoy and the operations */ \
  X(benhaet_room_0) X(benhaet_room_1) X(benhaet_room_2) X(benhaet_room_3) X(benhaet_room_4) \
  X(benhaet_room_5) X(benhaet_room_6) X(benhaet_room_grap) X(benhaet_room_alvand) X(benhaet_room_baqdad) \
  X(benhaet_room_h3) \
  /* Side missions */ \
  X(level_tutorals) X(level2_room_h_mersad) X(isis_room1) X(isis_room11) X(isis_room111111111111) \
  /* A bare airfield that no menu opens, for trying the flight model */ \
  X(proving_ground) \
  /* The older board, which no menu opens */ \
  X(older_board_room) \
  /* Air-force levels, in order */ \
  X(level1_room_h) X(level2_room_h) X(level3_room_h) X(level4_room_h) X(level5_room_h) X(level6_room_h) \
  X(level7_room_h) X(level8_room_h) X(level9_room_h) X(level10_room_h) \
  /* Campaign levels, in order */ \
  X(level1_room) X(level2_room) X(level3_room) X(level4_room) X(level5_room) X(level6_room) X(level7_room) \
  X(level8_room) X(level9_room) X(level10_room) X(level11_room) X(level12_room) X(level13_room) \
  X(level14_room) X(level15_room) X(level16_room) X(level17_room) X(level18_room) X(level19_room) \
  X(level20_room) X(level21_room) X(level22_room) X(level23_room) X(level24_room) X(level25_room) \
  X(level26_room) X(level27_room) X(level28_room) X(level29_room) X(level30_room) X(level31_room) \
  X(level32_room) X(level33_room) X(level34_room) X(level35_room) X(level36_room) X(level37_room) \
  X(level38_room) X(level39_room) X(level40_room) X(level41_room) X(level42_room) X(level43_room) \
  X(level44_room) X(level45_room) X(level46_room) X(level47_room) X(level48_room) X(level49_room) \
  X(level50_room) X(level51_room) X(level52_room) X(level53_room) X(level54_room) X(level55_room) \
  X(level56_room) X(level57_room) X(level58_room) X(level59_room) X(level60_room) X(level61_room) \
  X(level62_room) X(level63_room) X(level64_room) X(level65_room) X(level66_room) X(level67_room) \
  X(level68_room) X(level69_room) X(level70_room) X(level71_room) X(level72_room) X(level73_room) \
  X(level74_room) X(level75_room) X(level76_room) X(level77_room)
// clang-format on

enum class Room : std::uint16_t {
#define PARVAZ_ENUMERATOR(name) name,
  PARVAZ_ROOMS(PARVAZ_ENUMERATOR)
#undef PARVAZ_ENUMERATOR
};

std::span<const std::string_view> room_names();

// Levels count from 1.
constexpr Room level_room(int number) {
  return static_cast<Room>(static_cast<int>(Room::level1_room) + number - 1);
}
constexpr Room havaneroz_room(int number) {
  return static_cast<Room>(static_cast<int>(Room::level1_room_h) + number - 1);
}

// The reverse of the two above.
std::optional<int> level_of(Room room);
std::optional<int> havaneroz_level_of(Room room);

}  // namespace parvaz
