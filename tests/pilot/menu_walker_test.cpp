#include "dev/pilot/menu_walker.hpp"

#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "tests/pilot/pilot_test.hpp"

namespace parvaz {
namespace {

constexpr int tutorial_done = 7;

// A battle whose clock runs out shows neither a victory nor a defeat: the walker has to leave it as a player
// would, through the pause, wherever it is going.
TEST_F(PilotTest, LeavesABattleThatEndedUndecided) {
  game.state<Milestones>().tuto = tutorial_done;
  game.state<Progress>().levels[0].stars = {1, 0, 0};  // so that the chapter opens on its map
  driver.open(Room::room4);
  for (const Room destination : {Room::room_chapter_1_levels, Room::buy_jet_room, Room::room4}) {
    MenuWalker menus{driver};
    ASSERT_TRUE(menus.start_level(1, 1));
    const BattleReport flown = fly_battle(driver, {.most_frames = 5 * frames_per_second});
    ASSERT_FALSE(flown.won);
    ASSERT_TRUE(player_jet(world));
    EXPECT_TRUE(menus.go_to(destination))
        << "stuck in " << room_names()[static_cast<std::size_t>(world.room())];
    EXPECT_EQ(world.room(), destination);
  }
}

}  // namespace
}  // namespace parvaz
