/*
 * Runs the game with its built-in test server and no window, checking that two runs given the same
 * input stay equal, and that offline mode creates no server. Equality is judged by a hash of the
 * named state after each frame.
 */
#include <gtest/gtest.h>

#include "core/kinds.hpp"
#include "dev/driver.hpp"
#include "dev/named_state.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

TEST(HeadlessServer, RunsRepeatFrameByFrameAlthoughSecretsDiffer) {
  Driver drivers[2];
  for (Driver& driver : drivers) driver.game().world.spawn(Kind::obj_net_manager);
  for (int frame = 0; frame < 40; ++frame) {
    for (Driver& driver : drivers) {
      coin_earn(driver.game(), frame, "test");
      driver.step();
    }
    // Comparing in each frame makes the failure message name the first frame where the runs part.
    ASSERT_EQ(NamedState(drivers[0].game()).hash(), NamedState(drivers[1].game()).hash()) << frame;
  }
  EXPECT_TRUE(drivers[0].game().state<AccountSync>().net_synced_once);
  EXPECT_TRUE(drivers[0].game().device.online());
}

TEST(HeadlessServer, OfflineLeavesItOut) {
  Driver driver({.offline = true});
  EXPECT_FALSE(driver.game().device.online());
  // The missing database file shows that no server was started for this driver.
  EXPECT_FALSE(file_exists(driver.game().saves.path_of("server.db")));
}

}  // namespace
}  // namespace parvaz
