#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

class Game;

// Shared state: who the player is to other players.
struct Profile {
  std::string profile_name;        // the display name; the empty text and "0" both mean none
  int profile_avatar = 0;          // a frame of `profile_sprite`
  std::vector<int> owned_avatars;  // in the order they were gained; empty until the picker first saves
  int darajeh_on = 1;              // the rank badge's frame, 1..19; not saved

  // Slots that are only saved and backed up.
  int profile_avatar2 = 10;
  int profile_avatar3 = 10;
  std::string profile_name2 = "0";

  bool profile_name_is_valid() const { return !profile_name.empty() && profile_name != "0"; }
};

// The one writer of the profile file. It writes every avatar value, so no caller can drop another's.
void save_profile_selection(Game& game);

void save_profile_name2(Game& game);

// Takes the stored name unless a valid one is set already.
void profile_name_load_local(Game& game);
void profile_name_save_local(Game& game);

// Takes a name given by the server, and saves it if that changes anything. An empty name is ignored.
void profile_name_adopt(Game& game, std::string_view name);

}  // namespace parvaz
