/*
 * Keeps the player's avatars and names in step with three save files: one for the avatar values,
 * one for the display name and one for the second name. Loading fills the shared Profile, and the
 * save functions write from it, so a change must reach the Profile before its save is called.
 */
#include "core/profile.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/save_files.hpp"

namespace parvaz {
namespace {

constexpr std::string_view avatar_file = "457_pro.dat";
constexpr std::string_view avatar2_key = "Targets";
constexpr std::string_view avatar3_key = "Targets1";
constexpr std::string_view owned_key = "owned_json";
constexpr std::string_view name_file = "457_pro_name.dat";
constexpr std::string_view name2_file = "457_pro_name2.dat";

SaveRecord avatar_record(const Profile& profile) {
  SaveRecord record;
  record.set(decoy_key, profile.profile_avatar)
      .set(avatar2_key, profile.profile_avatar2)
      .set(avatar3_key, profile.profile_avatar3);
  // With no owned avatars the key is left out altogether; loading then falls back to an empty
  // list.
  if (!profile.owned_avatars.empty()) record.set(owned_key, nlohmann::json(profile.owned_avatars).dump());
  return record;
}

// An unused second name is stored as the number 0.
SaveRecord name2_record(const Profile& profile) {
  SaveRecord record;
  return with_filler(profile.profile_name2 == "0" ? record.set(decoy_key, 0)
                                                  : record.set(decoy_key, profile.profile_name2));
}

// Skips whatever is not an avatar id. Older saves write the ids as reals.
std::vector<int> parse_avatar_ids(const std::string& text) {
  // Without exceptions, malformed or empty text parses to a discarded value, which is not an array
  // and so gives no ids.
  const auto list = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  std::vector<int> ids;
  if (!list.is_array()) return ids;
  for (const auto& entry : list) {
    // The range is checked on the double, before the cast, because converting a value that int
    // cannot hold is undefined. 7.0 becomes 7, while a string or a negative number is dropped.
    const double id = entry.is_number() ? entry.get<double>() : -1;
    if (id >= 0 && id <= std::numeric_limits<int>::max()) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

std::string stored_name(Game& game) {
  return read_or_empty(game, name_file).text(decoy_key);
}

}  // namespace

void load_profile(Game& game) {
  const Profile fresh;
  auto& profile = game.state<Profile>();
  profile.profile_name2 =
      read_or_create(game, name2_file, name2_record(fresh)).text(decoy_key, fresh.profile_name2);

  const SaveRecord stored = read_or_create(game, avatar_file, avatar_record(fresh));
  profile.profile_avatar = stored.whole(decoy_key, fresh.profile_avatar);
  profile.profile_avatar2 = stored.whole(avatar2_key, fresh.profile_avatar2);
  profile.profile_avatar3 = stored.whole(avatar3_key, fresh.profile_avatar3);
  profile.owned_avatars = parse_avatar_ids(stored.text(owned_key));
  profile_name_load_local(game);
}

void save_profile_selection(Game& game) {
  game.saves.write(avatar_file, avatar_record(game.state<Profile>()));
}

void save_profile_name2(Game& game) {
  game.saves.write(name2_file, name2_record(game.state<Profile>()));
}

// A valid name in memory wins over the file. A stored "0" is turned into the empty text, so only
// one form of "no name" remains after a load.
void profile_name_load_local(Game& game) {
  auto& profile = game.state<Profile>();
  if (profile.profile_name_is_valid()) return;
  profile.profile_name = stored_name(game);
  if (!profile.profile_name_is_valid()) profile.profile_name.clear();
}

void profile_name_save_local(Game& game) {
  game.saves.write(name_file, with_filler(SaveRecord{}.set(decoy_key, game.state<Profile>().profile_name)));
}

void profile_name_adopt(Game& game, std::string_view name) {
  if (name.empty()) return;
  game.state<Profile>().profile_name = name;
  // The state is already updated here, since the save takes the name from it. Comparing with the
  // file avoids a write when the server repeats a known name.
  if (stored_name(game) != name) profile_name_save_local(game);
}

}  // namespace parvaz
