// Leaving a menu for another room.
#pragma once

#include "core/ui/overlays.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// Opens the room without adding to the room history. One that is not built changes nothing: a toast says
// so, and the answer is false.
bool ui_go_to_room_safe(Game& game, Room room);

// `obj_toast`: that toast. It is gone when it has faded.
class MissingRoomToast final : public Instance {
 public:
  explicit MissingRoomToast(const Spawn& spawn);

  void announce(Room missing);
  const Label& message() const { return toast.message(); }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  Toast toast;
};

}  // namespace parvaz
