// The player's jets: which are owned, how far each is equipped and which one flies.
#pragma once

#include <array>
#include <optional>

#include "core/jet_catalog.hpp"

namespace parvaz {

class Game;

struct JetValues {
  bool owned = false;  // `level_air_<suffix>`; ask Fleet::jet_is_owned
  PerWeapon<int> levels;

  friend bool operator==(const JetValues&, const JetValues&) = default;
};

// Every jet as a fresh save has it. These levels lie below the catalog's start levels.
std::array<JetValues, jet_count> aircraft_registry();

// The four bars of a jet's card: each a share of 0..1 and the figure printed beside it.
struct JetStats {
  double speed_pct;
  int speed_val;
  double man_pct;  // manoeuvrability
  int man_val;
  double joon_pct;
  int joon_val;
  double fuel_pct;
  int fuel_val;
};

// Shared state. A battle counts down a copy of the levels, never these.
struct Fleet {
  std::array<JetValues, jet_count> jets = aircraft_registry();  // by catalog id
  int air_select = 0;  // the selected jet; the older hangar may store an id that no catalog jet has
  // The older hangar's choice, in its own numbering, for what reads that numbering; none until one is made.
  std::optional<int> older_select;

  JetValues& operator[](const JetConfig& jet) { return jets[static_cast<std::size_t>(jet.id)]; }
  const JetValues& operator[](const JetConfig& jet) const { return jets[static_cast<std::size_t>(jet.id)]; }

  const JetConfig& jet_get_selected_config() const { return jet_config_or_starter(air_select); }
  bool jet_is_owned(const JetConfig& jet) const { return jet.price == 0 || (*this)[jet].owned; }
  JetStats jet_get_stats_display(const JetConfig& jet) const;
};

// Raises every jet's levels (or those of one weapon) to the catalog's start levels; saves if any rose.
void jet_apply_start_floor(Game& game, std::optional<WeaponKey> only = std::nullopt);

void save_all_aircraft(Game& game);

// Write and re-read `air_select`. An unreadable file leaves it as it is.
void save_selected_jet(Game& game);
void load_selected_jet(Game& game);
void save_older_select(Game& game);

// The older numbering's helicopters are its last two ids.
constexpr bool older_id_is_helicopter(std::optional<int> older_id) {
  return older_id && *older_id >= 9;
}

// Makes `jet` the one that flies, and saves that and the coins.
void jet_save_global_progress(Game& game, const JetConfig& jet);

}  // namespace parvaz
