// The air-force levels: the order in which they open, and the shelf's panel that starts them.
#include "battle/battle_mode.hpp"
#include "campaign/air_force/air_force_panel.hpp"
#include "core/level_locks.hpp"
#include "core/menu_state.hpp"
#include "core/progress.hpp"
#include "engine/platform/screen.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// The rows show that a star on a single difficulty is enough, and that only the level directly
// before counts: in the last row the third level is open although the second is locked. When the
// level before has no star, the reason depends on whether that level is itself open.
TEST(AirForceLevels, OpenInOrderEachOnceTheOneBeforeHasAStar) {
  const struct {
    const char* what;
    LevelStars level1, level2;
    LockKind second, third;
  } cases[]{
      {"fresh", {}, {}, LockKind::previous_unplayed, LockKind::earlier_locked},
      {"first won", {1}, {}, LockKind::open, LockKind::previous_unplayed},
      {"second won on very hard", {1}, {0, 0, 2}, LockKind::open, LockKind::open},
      {"second alone", {}, {3, 3, 3}, LockKind::previous_unplayed, LockKind::open},
  };
  for (const auto& given : cases) {
    Progress progress;
    progress.havaneroz(1).stars = given.level1;
    progress.havaneroz(2).stars = given.level2;
    EXPECT_EQ(havaneroz_lock_reason(progress, 1).kind, LockKind::open) << given.what;
    EXPECT_EQ(havaneroz_lock_reason(progress, 2).kind, given.second) << given.what;
    EXPECT_EQ(havaneroz_lock_reason(progress, 3).kind, given.third) << given.what;
  }
}

// The room's rules must give number 2, because stars and locks are kept by level number.
TEST(AirForceLevels, TheBombingRaidRecordsAsTheSecondLevel) {
  const BattleRules rules = battle_rules(Room::level2_room_h_mersad);
  EXPECT_EQ(rules.type, BattleType::air_force);
  EXPECT_EQ(rules.level, 2);
  EXPECT_TRUE(rules.hands_over_to_helicopter);
}

class AirForceShelfTest : public GameTest {
 protected:
  AirForceShelfTest() {
    // Opens the shelf and lets it run a few steps, so that its cards and panel are there to be
    // looked up.
    driver.open(Room::map_room_hava);
    step(3);
  }
  // Usable only while the shelf's room is open, since the pointer is followed directly.
  AirForcePanel& panel() { return *world.first<AirForcePanel>(Kind::obj_level_panel_hava); }
  void tap_card(int level) {
    // Relies on the cards' kinds being consecutive in the enum: level 3 is the first card's value
    // plus 2.
    const Kind card = static_cast<Kind>(static_cast<int>(Kind::level1_hader_hava) + level - 1);
    driver.tap(world.room_to_gui(world.first(card)->box().centre()));
    step(2);
  }
};

TEST_F(AirForceShelfTest, ACardRaisesItsPanelAndATapBesideItLetsItGo) {
  tap_card(1);
  EXPECT_TRUE(panel().shown());
  driver.tap({60, 1040});
  step();
  EXPECT_FALSE(panel().shown());
  // Further steps show that the same tap does not raise the panel again.
  step(5);
  EXPECT_FALSE(panel().shown());
  EXPECT_EQ(world.room(), Room::map_room_hava);
}

TEST_F(AirForceShelfTest, TheStartButtonOpensTheLevelOnTheChosenDifficultyAfterTheLoadingCard) {
  // A star on the first level opens the second; without it the start button would do nothing.
  game.state<Progress>().havaneroz(1).stars = {2};
  tap_card(2);
  const AirForcePanelLayout places = panel().layout();
  // Rows count from 0 and difficulties from 1, so row 2 sets hard_level to 3.
  driver.tap(places.difficulty_row(2).centre());
  driver.tap(places.start_button().centre());
  // The loading card is up but the room has not changed yet; the level follows within the next 60
  // steps.
  step(5);
  EXPECT_TRUE(panel().loading());
  EXPECT_EQ(world.room(), Room::map_room_hava);
  step(60);
  EXPECT_EQ(world.room(), Room::level2_room_h_mersad);
  EXPECT_EQ(game.state<Progress>().hard_level, 3);
  EXPECT_EQ(game.state<MenuState>().level_select_room, Room::map_room_hava);
}

TEST_F(AirForceShelfTest, TheFirstLevelIsEasyAloneAndALockedOneDoesNotStart) {
  tap_card(1);
  // Row 1 would mean difficulty 2, but the first level ignores the choice and stays at 1.
  driver.tap(panel().layout().difficulty_row(1).centre());
  driver.tap(panel().layout().start_button().centre());
  step(60);
  EXPECT_EQ(world.room(), Room::level1_room_h);
  EXPECT_EQ(game.state<Progress>().hard_level, 1);

  driver.open(Room::map_room_hava);
  step(3);
  // The first level was only entered, not won, so the third is still locked. Its panel rises all
  // the same, and only the start is refused.
  tap_card(3);
  ASSERT_TRUE(panel().shown());
  driver.tap(panel().layout().start_button().centre());
  step(60);
  EXPECT_FALSE(panel().loading());
  EXPECT_EQ(world.room(), Room::map_room_hava);
}

}  // namespace
}  // namespace parvaz
