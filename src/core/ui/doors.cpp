#include "core/ui/doors.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int toast_frames = 90;
constexpr double toast_depth = -2000;
constexpr double toast_height_share = 0.9;
constexpr Vec2 toast_size{620, 76};

}  // namespace

bool ui_go_to_room_safe(Game& game, Room room) {
  if (!game.world.is_built(room)) {
    as<MissingRoomToast>(game.world.ensure(Kind::obj_toast))->announce(room);
    return false;
  }
  // A finger that is still down is lifted in the next room, where it must not work a button.
  game.input.take_all();
  return game.world.go_to(room);
}

MissingRoomToast::MissingRoomToast(const Spawn& spawn) : Instance(spawn) {
  depth = toast_depth;
}

void MissingRoomToast::announce(Room missing) {
  toast.show("روم «" + std::string{world.registry.name(missing)} + "» هنوز ساخته نشده", Palette::red,
             toast_frames);
}

void MissingRoomToast::on_step() {
  toast.step();
  if (!toast.showing()) destroy();
}

void MissingRoomToast::draw_gui(Canvas& canvas) const {
  toast.draw(canvas, Rect::around(game.screen.gui_size() * Vec2{0.5, toast_height_share}, toast_size));
}

}  // namespace parvaz
