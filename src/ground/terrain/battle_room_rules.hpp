#pragma once

namespace parvaz {

class Battlefield;
class Registry;
struct RoomPlan;

// Adds to the plan's problems every rule of battle rooms that its file breaks. The plan's placements must
// still be the file's own. False when the room's size is so wrong that nothing can be built in it.
bool check_battle_room(RoomPlan& plan, const Battlefield& field, const Registry& registry);

}  // namespace parvaz
