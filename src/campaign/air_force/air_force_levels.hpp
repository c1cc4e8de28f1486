// The ten air-force levels, flown in the helicopter: their titles, their rooms and how far the player has
// come.
#pragma once

#include "campaign/map/map_levels.hpp"
#include "core/rooms.hpp"

namespace parvaz {

// The room that the shelf's card of level `number` opens: the second is the bombing raid that hands over to
// the helicopter.
Room air_force_room(int number);

LevelCatalogEntry air_force_entry(int number);
// The level as a level panel shows it.
MapLevel air_force_level(const Progress& progress, int number);

}  // namespace parvaz
