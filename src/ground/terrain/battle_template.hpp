#pragma once

namespace parvaz {

class Registry;
class SpriteCatalog;
struct RoomPlan;

// The room template "battle": surrounds the units of a level's file with the terrain, the airfield, the
// player's aircraft and its controls, and complains about what would make the level unplayable.
// assets/rooms/README.md describes the file.
void complete_battle_room(RoomPlan& plan, const Registry& registry, const SpriteCatalog& sprites);

}  // namespace parvaz
