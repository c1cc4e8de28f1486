/*
 * Names the lasting state of the player: progress, jets, wallet, settings, profile, menus and a
 * few records. One overload per state object does the registering, and names for levels,
 * operations and jets are put together in loops from their number or catalogue entry. Most writes
 * change memory only. The total of stars, the selected jet and what a jet owns or carries are also
 * saved on each write, because other code takes them from the file.
 */
#include <fmt/core.h>

#include <string>
#include <type_traits>

#include "core/fleet.hpp"
#include "core/menu_state.hpp"
#include "core/milestones.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/settings.hpp"
#include "core/wallet.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// The stem is the part that tells levels apart: `level3` gives `level3_esy`, `level3_sub_score`
// and so on.
void name_level(NamedState& names, const std::string& stem, LevelRecord& record) {
  names.add(stem + "_esy", record.stars.esy);
  names.add(stem + "_hard", record.stars.hard);
  names.add(stem + "_vary_hard", record.stars.vary_hard);
  names.add(stem + "_sub_score", record.sub_score);
  names.add(stem + "_sub_score0", record.sub_score0);
}

void name_all(NamedState& names, Progress& progress) {
  // Saved at once, since the menus take the total from the file.
  names.add_number(
      "sub_score", [&progress] { return progress.sub_score; },
      [&progress, &game = names.game](double stars) {
        // The field has to change before the save, which is handed only the game and not the new
        // number. A fraction is cut off: 2.9 becomes 2.
        progress.sub_score = static_cast<int>(stars);
        save_sub_score(game);
      });
  names.add("hard_level", progress.hard_level);
  // Levels count from 1, in the names as in the lookup.
  for (int number = 1; number <= level_count; ++number) {
    name_level(names, fmt::format("level{}", number), progress.level(number));
  }
  // The extra `h` keeps these apart from the levels above, whose numbers overlap with theirs.
  for (int number = 1; number <= havaneroz_level_count; ++number) {
    name_level(names, fmt::format("levelh{}", number), progress.havaneroz(number));
  }
  for (const SpecialOperation operation : special_operations) {
    const std::string stem{operation_name(operation)};
    OperationRecord& record = progress.operation(operation);
    names.add(stem + "_win", record.win);
    names.add(stem + "_num", record.num);
    names.add(stem + "_gol", record.gol);
  }
}

void name_all(NamedState& names, Fleet& fleet) {
  // Saved at once, since a battle takes the jet from the file.
  names.add_number(
      "air_select", [&fleet] { return fleet.air_select; },
      [&fleet, &game = names.game](double jet) {
        fleet.air_select = static_cast<int>(jet);
        save_selected_jet(game);
      });
  // So is what a jet owns and carries, so that a script can fit out a jet for the battles that follow.
  const auto add_saved = [&names](std::string name, auto& value) {
    // The parameter is a reference, so capturing it by reference binds the fleet's own field,
    // which is still there after this helper returns.
    names.add_number(
        std::move(name), [&value] { return static_cast<double>(value); },
        [&value, &game = names.game](double given) {
          // `decltype(value)` is a reference type here; without removing the reference the cast
          // would not convert the double to the field's own type.
          value = static_cast<std::remove_reference_t<decltype(value)>>(given);
          // Every single write saves all aircraft, so fitting out a jet with five values saves
          // five times.
          save_all_aircraft(game);
        });
  };
  for (const JetConfig& jet : jet_get_catalog()) {
    // The jet's own variable name stands for ownership, and the variable of each weapon for its
    // level, so scripts use the names that `level_var` builds.
    add_saved(level_var(jet), fleet[jet].owned);
    for (const JetWeapon& weapon : jet.weapons)
      add_saved(level_var(jet, weapon.key), fleet[jet].levels[weapon.key]);
  }
}

void name_all(NamedState& names, Wallet& wallet) {
  names.add("coin2", wallet.coin2);
  names.add("fuel", wallet.fuel);
  names.add("fuel_max", wallet.fuel_max);
}

// Set in memory only; nothing here stores the settings.
void name_all(NamedState& names, Settings& settings) {
  names.add("sound_vulom", settings.sound_vulom);
  names.add("music_vulom", settings.music_vulom);
  names.add("sound_vulom_x", settings.sound_vulom_x);
  names.add("music_vulom_x", settings.music_vulom_x);
  names.add("target_visible", settings.target_visible);
  names.add("zoom_on_off", settings.zoom_on_off);
}

void name_all(NamedState& names, Profile& profile) {
  names.add("profile_name", profile.profile_name);
  names.add("profile_avatar", profile.profile_avatar);
  names.add("darajeh_on", profile.darajeh_on);
}

void name_all(NamedState& names, MenuState& menus) {
  names.add("stting_open", menus.stting_open);
  names.add("ui_intro_timer", menus.ui_intro_timer);
  names.add("cite_creat_cite", menus.cite_creat_cite);
  names.add("ads_show_number", menus.ads_show_number);

  const Registry& registry = names.game.world.registry;
  std::optional<Room>& room = menus.level_select_room;
  // The room travels by its registered name rather than as a number, and reads as "none" while no
  // room is set.
  names.add_text(
      "level_select_room", [&] { return std::string{room ? registry.name(*room) : "none"}; },
      [&](std::string_view name) { room = registry.room_named(name); });
}

}  // namespace

// The type of the state object picks the overload, so a further kind of state needs its own
// `name_all` and a call here.
void name_core_state(NamedState& names) {
  Game& game = names.game;
  name_all(names, game.state<Progress>());
  name_all(names, game.state<Fleet>());
  name_all(names, game.state<Wallet>());
  name_all(names, game.state<Settings>());
  name_all(names, game.state<Profile>());
  name_all(names, game.state<MenuState>());
  names.add("rec1", game.state<Records>().rec1);
  names.add("tuto", game.state<Milestones>().tuto);
  names.add("rrank", game.state<Milestones>().rrank);
}

}  // namespace parvaz
