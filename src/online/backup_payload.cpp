/*
 * Turns the progress into a JSON text and merges such a text back into the game. Building and
 * applying walk the same tables of jets, weapons, levels, operations and counters, so a name
 * changed in a table changes on both sides and no longer finds its value in older payloads. Values
 * are read as optionals: one that is missing or unfit comes back empty and leaves the game's own
 * in place. Jets, stars, operations and counters can only rise; settings, choices and the profile
 * are replaced.
 */
#include "online/backup_payload.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/fleet.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/settings.hpp"
#include "engine/game.hpp"
#include "online/full_account_state.hpp"
#include "online/server_levels.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr int payload_version = 2;
// Older versions sold stocks beyond the catalog's limits, so those are no measure of a sound value.
constexpr int highest_weapon_level = 9999;
constexpr double farthest_knob = 10'000;  // room pixels

// By difficulty, from 1.
constexpr const char* star_names[] = {"esy", "hard", "vhard"};

// Level 3 is stored under "h3".
std::string havaneroz_name(int number) {
  return 'h' + std::to_string(number);
}

// ---- Building ----

json aircraft_json(const Fleet& fleet) {
  json aircraft;
  for (const JetConfig& jet : jet_get_catalog()) {
    json& values = aircraft[jet.stat_suffix];
    // Ownership is written as 0 or 1; `merge_aircraft` takes 1 or more as owned.
    values["level"] = int{fleet[jet].owned};
    for (const WeaponMeta& weapon : weapon_meta_table()) values[weapon.name] = fleet[jet].levels[weapon.key];
  }
  return aircraft;
}

json mono_json(Game& game) {
  const Progress& progress = game.state<Progress>();
  json mono{{"aircraft", aircraft_json(game.state<Fleet>())}};
  for (int number = 1; number <= havaneroz_level_count; ++number) {
    json& stars = mono["havaneroz"][havaneroz_name(number)];
    for (int difficulty = 1; difficulty <= level_diff_count(number); ++difficulty) {
      // Difficulties count from 1 and the names from 0. There are three names, so
      // `level_diff_count` must not exceed 3 unless one is added.
      stars[star_names[difficulty - 1]] = progress.havaneroz(number).stars.on(difficulty);
    }
  }
  for (const SpecialOperation operation : special_operations) {
    const OperationRecord& record = progress.operation(operation);
    mono["special"][operation_name(operation)] = {
        {"win", record.win}, {"num", record.num}, {"gol", record.gol}};
  }
  for (const BackedUpCounter& counter : backed_up_counters) {
    mono["misc"][counter.name] = game.state<Milestones>().*counter.value;
  }
  return mono;
}

// The nested braces become JSON objects because each inner pair starts with a text; an entry of
// another shape would turn its surrounding object into an array. The name "0" is written as the
// number 0, which `overwrite_last` turns back into the text.
json last_json(Game& game) {
  const Settings& settings = game.state<Settings>();
  const Profile& profile = game.state<Profile>();
  return {
      {"settings",
       {{"sound_v", settings.sound_vulom},
        {"sound_v_x", settings.sound_vulom_x},
        {"music_v", settings.music_vulom},
        {"music_v_x", settings.music_vulom_x},
        {"target", int{settings.target_visible}},
        {"zoom", int{settings.zoom_on_off}}}},
      {"misc",
       {{"hard_level", game.state<Progress>().hard_level}, {"air_select", game.state<Fleet>().air_select}}},
      {"profile",
       {{"avatar2", profile.profile_avatar2},
        {"avatar3", profile.profile_avatar3},
        {"name2", profile.profile_name2 == "0" ? json(0) : json(profile.profile_name2)},
        {"owned", profile.owned_avatars}}}};
}

// ---- Applying ----

void raise_to(int& value, std::optional<int> other) {
  // With 5 in the game, a 3 changes nothing and an 8 gives 8. Applying the same payload twice thus
  // does no more than applying it once.
  if (other) value = std::max(value, *other);
}

template <class T>
void overwrite(T& value, std::optional<T> other) {
  if (other) value = *std::move(other);
}

void merge_aircraft(Game& game, JsonView aircraft) {
  if (!aircraft.is_record()) return;
  Fleet& fleet = game.state<Fleet>();
  for (const JetConfig& jet : jet_get_catalog()) {
    const JsonView values = aircraft[jet.stat_suffix];
    // Tests whether there is a value, not what it is: the lower limit of 1 makes a stored 0 come
    // back empty. A jet that the payload does not own is therefore never taken away.
    if (values["level"].whole(1)) fleet[jet].owned = true;
    for (const WeaponMeta& weapon : weapon_meta_table()) {
      // A level beyond the limit is skipped, not cut down: with 12 in the game, a 10000 leaves 12.
      raise_to(fleet[jet].levels[weapon.key], values[weapon.name].whole(0, highest_weapon_level));
    }
  }
  save_all_aircraft(game);
}

void merge_havaneroz(Progress& progress, JsonView levels) {
  for (int number = 1; number <= havaneroz_level_count; ++number) {
    const JsonView level = levels[havaneroz_name(number)];
    if (!level.is_record()) continue;
    // The stars of a level are gathered apart and handed to `merge_level_stars` in one go, so the
    // progress itself is not touched difficulty by difficulty. A level missing from the payload is
    // passed over altogether.
    LevelStars stars;
    for (int difficulty = 1; difficulty <= level_diff_count(number); ++difficulty) {
      raise_to(stars.on(difficulty), level[star_names[difficulty - 1]].whole(0, stars_per_difficulty));
    }
    merge_level_stars(progress.havaneroz(number), number, stars);
  }
}

void merge_mono(Game& game, JsonView mono) {
  Progress& progress = game.state<Progress>();
  merge_aircraft(game, mono["aircraft"]);
  merge_havaneroz(progress, mono["havaneroz"]);
  for (const SpecialOperation operation : special_operations) {
    const JsonView values = mono["special"][operation_name(operation)];
    OperationRecord& record = progress.operation(operation);
    raise_to(record.win, values["win"].whole());
    raise_to(record.num, values["num"].whole());
    raise_to(record.gol, values["gol"].whole());
  }
  for (const BackedUpCounter& counter : backed_up_counters) {
    // Each counter has its own ceiling from the table: a `tuto` of 7 is taken, an 8 is ignored.
    raise_to(game.state<Milestones>().*counter.value, mono["misc"][counter.name].whole(0, counter.highest));
  }
}

void overwrite_settings(Game& game, JsonView values) {
  // Without a settings record the settings file is not written either.
  if (!values.is_record()) return;
  Settings& settings = game.state<Settings>();
  overwrite(settings.sound_vulom, values["sound_v"].number(0, 1));
  overwrite(settings.music_vulom, values["music_v"].number(0, 1));
  overwrite(settings.sound_vulom_x, values["sound_v_x"].number(0, farthest_knob));
  overwrite(settings.music_vulom_x, values["music_v_x"].number(0, farthest_knob));
  overwrite(settings.target_visible, values["target"].flag());
  overwrite(settings.zoom_on_off, values["zoom"].flag());
  save_settings(game);
}

void overwrite_last(Game& game, JsonView last) {
  overwrite(game.state<Progress>().hard_level, last["misc"]["hard_level"].whole(1, difficulty_count));
  overwrite(game.state<Fleet>().air_select, last["misc"]["air_select"].whole(0, last_profile_choice));

  Profile& profile = game.state<Profile>();
  const JsonView slots = last["profile"];
  overwrite(profile.profile_avatar2, slots["avatar2"].whole(0, last_profile_choice));
  overwrite(profile.profile_avatar3, slots["avatar3"].whole(0, last_profile_choice));
  // The number 0 stands for the name "0". If the slot is missing it yields neither a number nor a
  // text, and the present name stays.
  overwrite(profile.profile_name2, slots["name2"].whole() == 0 ? "0" : slots["name2"].text());
  // The avatars bought belong to the account, and come back with it.
  if (slots["owned"].is_array()) {
    // The array replaces the list instead of adding to it, so an empty array leaves no avatars,
    // while a missing one leaves the list as it was. Unfit entries drop out singly: [3, "x", 5]
    // gives 3 and 5, if both are within range.
    profile.owned_avatars.clear();
    for (const JsonView id : slots["owned"].items()) {
      if (const auto avatar = id.whole(0, last_profile_choice)) profile.owned_avatars.push_back(*avatar);
    }
  }

  overwrite_settings(game, last["settings"]);
}

}  // namespace

// `backup_push` compares digests of this text, so equal progress has to give equal text. The JSON
// library keeps the keys of an object sorted, which makes the order of insertion irrelevant; a
// value that changes by itself, such as a time, would make every push look new.
std::string backup_build_payload(Game& game) {
  return json_text({{"v", payload_version}, {"mono", mono_json(game)}, {"last", last_json(game)}});
}

void backup_apply_payload(Game& game, JsonView payload) {
  if (!payload.is_record()) return;
  merge_mono(game, payload["mono"]);
  overwrite_last(game, payload["last"]);
  // Comes after the merge, since the file would otherwise be written with the stars from before
  // it. The jets and settings are saved by their own steps above.
  save_all_levels(game);
}

}  // namespace parvaz
