// Leaving a menu for another room.
#pragma once

#include <string>

#include "core/rooms.hpp"
#include "core/ui/overlays.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// Where the toast of a room that is not built stands: its centre as a share of the view's height.
inline constexpr double door_toast_height = 0.9;

// Opens the room without adding to the room history. One that is not built changes nothing: a toast says
// so, and the answer is false. A screen whose buttons stand where the toast would go gives another height.
bool ui_go_to_room_safe(Game& game, Room room, double toast_height = door_toast_height);

// What the player calls a room: the title of its screen, or its level. Never the room's own name.
std::string room_title(Room room);

// `obj_toast`: that toast. It is gone when it has faded.
class MissingRoomToast final : public Instance {
 public:
  explicit MissingRoomToast(const Spawn& spawn);

  void announce(Room missing, double height);
  Room room() const { return missing_room; }
  const Label& message() const { return toast.message(); }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  Toast toast;
  Room missing_room = Room::room4;
  double height_share = door_toast_height;
};

}  // namespace parvaz
