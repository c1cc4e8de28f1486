// The rival that the search found, and what it hands over to the attack.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace parvaz {

// One side of the attack intro.
struct PlayerCard {
  std::string name;
  int avatar = 0;
  int rank = 0;  // index of the rank title
  int courage = 0;
  int defense = 0;
  int city_level = 0;
  int jet = 0;          // of the jet catalog
  bool loaded = false;  // the three numbers are known
  bool titled = true;   // the rank's title is shown; the older search knows none
};

// Shared state: the rival of the coming or running attack (`cite_save_load`, `user_id_attaker` and the rest).
struct CurrentRival {
  std::string city_info;
  std::int64_t user_id = 0;
  int avatar_id = 0;
  int reward = 0;  // coins at three stars
  std::string name;
  int badge = 0;  // a badge number, of the rank badge's table
  int cup = 0;    // defence score; kept after an attack

  // All but the defence score, after the attack.
  void clear() {
    const int kept = cup;
    *this = {};
    cup = kept;
  }
};

// Shared state: the last player who attacked the own base, for a revenge from the older panel; nobody (0)
// until an answer names one.
struct LastAttacker {
  std::int64_t attack_userid = 0;
  std::string attack_name;
  int attack_emoji = 0;  // the sticker the attacker sent
  int attack_state = 0;  // how the attack ended: 0 held off, 1 lost
};

// Shared state: `vs_snapshot`, read once by the attack intro.
struct VsSnapshot {
  std::optional<std::string> city_info;
  PlayerCard opp, own;
  bool held = false;
};

}  // namespace parvaz
