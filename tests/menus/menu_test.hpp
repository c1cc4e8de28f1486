#pragma once

#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "core/ui/doors.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/screen.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {

// A player who has finished the tutorial, on a device without a server.
class MenuTest : public GameTest {
 protected:
  MenuTest() {
    game.state<Milestones>().tuto = 7;
    save_milestone(game, &Milestones::tuto);
  }

  void tap_on(Kind kind) { driver.tap(world.room_to_gui(world.first(kind)->position)); }
  Instance& add_guide() { return world.create<Instance>(Kind::character_tutorials, {}); }
  int clicks() const { return played("click_sound"_sound); }

  // Whether the player has got there, or has been told that it is not built.
  bool led_to(Room room) const {
    if (world.is_built(room)) return world.room() == room;
    const auto* toast = world.first<MissingRoomToast>(Kind::obj_toast);
    return toast && toast->room() == room;
  }
  bool stayed_in(Room room) const { return world.room() == room && !world.exists(Kind::obj_toast); }
};

}  // namespace parvaz
