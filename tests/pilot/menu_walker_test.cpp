#include "dev/pilot/menu_walker.hpp"

#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "online/coin_ledger.hpp"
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

// Through the hangar by its arrows: a jet not owned is bought and flown, one owned is only selected again.
TEST_F(PilotTest, BuysAndSelectsJetsInTheHangar) {
  game.state<Milestones>().tuto = tutorial_done;
  const JetConfig& starter = jet_get_catalog()[0];
  const JetConfig& phantom = jet_get_catalog()[3];
  coin_earn(game, phantom.price + 5000, "earned");
  const int coins = game.state<Wallet>().coin1;
  const Fleet& fleet = game.state<Fleet>();
  driver.open(Room::room4);
  MenuWalker menus{driver};

  ASSERT_TRUE(menus.fly_jet(phantom));
  EXPECT_TRUE(fleet.jet_is_owned(phantom));
  EXPECT_EQ(fleet.jet_get_selected_config().id, phantom.id);
  EXPECT_EQ(game.state<Wallet>().coin1, coins - phantom.price);

  ASSERT_TRUE(menus.fly_jet(starter));
  EXPECT_EQ(fleet.jet_get_selected_config().id, starter.id);
  ASSERT_TRUE(menus.fly_jet(phantom));
  EXPECT_EQ(fleet.jet_get_selected_config().id, phantom.id);
  EXPECT_EQ(game.state<Wallet>().coin1, coins - phantom.price);
  // What it buys next is for the jet it flies.
  const int bombs = fleet[phantom].levels[WeaponKey::bomb];
  ASSERT_TRUE(menus.buy(WeaponKey::bomb));
  EXPECT_EQ(fleet[phantom].levels[WeaponKey::bomb], bombs + 1);
}

}  // namespace
}  // namespace parvaz
