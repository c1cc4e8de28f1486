#include "campaign/map/level_map.hpp"
#include "core/kinds.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

void name_campaign_state(NamedState& names) {
  // The number of the level selected on the map; 0 for none, and away from the map.
  names.add_number("map_selected", [&world = names.game.world] {
    const LevelMap* map = world.first<LevelMap>(Kind::obj_level_select_map);
    return map && map->selected() ? *map->selected() + 1 : 0;
  });
}

}  // namespace parvaz
