#include "campaign/map/level_map.hpp"
#include "core/kinds.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "weapons/enemy_missiles/missile_site.hpp"

namespace parvaz {

void name_campaign_state(NamedState& names) {
  // The number of the level selected on the map; 0 for none, and away from the map.
  names.add_number("map_selected", [&world = names.game.world] {
    const LevelMap* map = world.first<LevelMap>(Kind::obj_level_select_map);
    return map && map->selected() ? *map->selected() + 1 : 0;
  });
  // An operation's radar: 1 while it sees the jet, the alerts counted, and the missile sites released.
  const auto add_reading = [&names](const char* name, auto read) {
    names.add_number(name, [&world = names.game.world, read] {
      const auto* display = world.first<StatusDisplay>(Kind::contrul_puy);
      return display ? static_cast<double>(read(display->mode)) : 0;
    });
  };
  add_reading("red_h", [](const ModeReadings& shown) { return shown.red_h; });
  add_reading("alarm_jet", [](const ModeReadings& shown) { return shown.alarm_jet; });
  names.add_number("sites_released", [&world = names.game.world] {
    double released = 0;
    for (const MissileSite& site : world.each<MissileSite>(Kind::s2_obj))
      released += site.cleared_to_launch();
    return released;
  });
}

}  // namespace parvaz
