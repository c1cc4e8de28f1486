// The aircraft file, the per-jet files of older versions that it replaces, and the selected-jet file.
#include <fmt/core.h>

#include "core/fleet.hpp"
#include "core/save_files.hpp"

namespace parvaz {
namespace {

constexpr std::string_view aircraft_file = "457_aircraft_all.dat";
constexpr std::string_view selected_jet_file = "457_q2rt.dat";
constexpr std::string_view selected_jet_key = "Damage_su_f5";
constexpr std::string_view older_select_file = "457_q2rt_older.dat";
constexpr std::string_view older_select_key = "older_id";

// Every save of an older version has this file.
constexpr std::string_view older_save_sign = "457_q2.dat";

constexpr std::string_view ownership = "level";

// Gives keys such as `f5_level`. Reading and writing both build their keys here, so changing a
// jet's suffix or a weapon's name cuts it off from the values already stored.
std::string key_of(const JetConfig& jet, std::string_view value_name) {
  return fmt::format("{}_{}", jet.stat_suffix, value_name);
}

// The readers change only the values that the record holds.
void read_jet(const SaveRecord& stored, const JetConfig& jet, JetValues& values) {
  // Only a stored 1 means owned. With no stored value the present one is the fallback, true
  // counting as 1.
  values.owned = stored.number(key_of(jet, ownership), values.owned) == 1;
  for (const WeaponMeta& weapon : weapon_meta_table()) {
    values.levels[weapon.key] = stored.whole(key_of(jet, weapon.name), values.levels[weapon.key]);
  }
}

void read_older_jet(const SaveRecord& stored, JetValues& values) {
  // The older files keep ownership under `decoy_key`. Their keys carry no jet suffix, because each
  // jet has a file of its own.
  values.owned = stored.number(decoy_key, values.owned) == 1;
  for (const WeaponMeta& weapon : weapon_meta_table()) {
    values.levels[weapon.key] = stored.whole(weapon.legacy_key, values.levels[weapon.key]);
  }
}

}  // namespace

void load_fleet(Game& game) {
  // Starts from a fresh fleet, so a second load keeps nothing from the first and a value absent
  // from the files has its fresh level.
  Fleet& fleet = game.state<Fleet>() = {};
  const SaveRecord fresh = with_both_fillers(SaveRecord{}.set(selected_jet_key, fleet.air_select));
  fleet.air_select = read_or_create(game, selected_jet_file, fresh).whole(selected_jet_key, fleet.air_select);
  // Without both the file and its key, `older_select` stays empty, which means that no choice was
  // made.
  if (const auto stored = game.saves.read(older_select_file); stored && stored->has(older_select_key)) {
    fleet.older_select = stored->whole(older_select_key);
  }

  // The aircraft file takes precedence: once it can be read, the older per-jet files are not
  // looked at.
  if (const auto stored = game.saves.read(aircraft_file)) {
    for (const JetConfig& jet : jet_get_catalog()) read_jet(*stored, jet, fleet[jet]);
    return;
  }
  if (game.saves.exists(older_save_sign)) {
    for (const JetConfig& jet : jet_get_catalog()) {
      // An empty record leaves the jet with its fresh values.
      read_older_jet(read_or_empty(game, fmt::format("457_q{}.dat", jet.stat_suffix)), fleet[jet]);
    }
  }
  // Reached by a new player and after taking over older files; from then on the aircraft file
  // answers the load.
  save_all_aircraft(game);
}

// Writes every jet in full, owned or not, since the record starts empty and nothing is merged from
// the stored file.
void save_all_aircraft(Game& game) {
  const auto& fleet = game.state<Fleet>();
  SaveRecord record;
  for (const JetConfig& jet : jet_get_catalog()) {
    record.set(key_of(jet, ownership), fleet[jet].owned);
    for (const WeaponMeta& weapon : weapon_meta_table()) {
      record.set(key_of(jet, weapon.name), fleet[jet].levels[weapon.key]);
    }
  }
  game.saves.write(aircraft_file, std::move(record));
}

void save_selected_jet(Game& game) {
  game.saves.write(selected_jet_file,
                   with_both_fillers(SaveRecord{}.set(selected_jet_key, game.state<Fleet>().air_select)));
}

void save_older_select(Game& game) {
  const std::optional<int> choice = game.state<Fleet>().older_select;
  // Removing the file lets the next load find no choice, instead of bringing back an earlier one.
  if (!choice) return game.saves.remove(older_select_file);
  game.saves.write(older_select_file, with_filler(SaveRecord{}.set(older_select_key, *choice)));
}

void load_selected_jet(Game& game) {
  int& selected = game.state<Fleet>().air_select;
  // The current selection is the fallback, so a record without the key changes nothing.
  selected = read_or_empty(game, selected_jet_file).whole(selected_jet_key, selected);
}

}  // namespace parvaz
