/*
 * Tests the shelf of special operations, where each card has a marker that leads to its briefing.
 * Whether a card is open depends on the selected jet and on the unlock code stored for the card's
 * own level, so the tests write both before entering the shelf. They then read the card's frame
 * and its marker's visibility, or tap the marker and check the room.
 */
#include <gtest/gtest.h>

#include "core/fleet.hpp"
#include "core/ui/drag_list.hpp"
#include "menus/modes/operation_cards.hpp"
#include "tests/menus/menu_test.hpp"

namespace parvaz {
namespace {

class OperationCardsTest : public MenuTest {
 protected:
  void enter_shelf() {
    ASSERT_TRUE(world.go_to(Room::room_missile));
    step(10);
  }
  Instance& card(Kind kind) { return *world.first(kind); }
  Instance& marker_of(Kind kind) {
    // The markers all share one kind, so a card's own marker is found as the one nearest to its
    // usual offset from the card.
    return *world.nearest(Kind::play_missile_obj, card(kind).position + operation_marker_offset);
  }
  void release_on(const Instance& marker) {
    const Vec2 at = world.room_to_gui(marker.position);
    driver.tap(at);
  }
};

TEST_F(OperationCardsTest, EachCardOpensWithTheJetAndItsOwnLevelAndAnnouncesTheRewardUntilWon) {
  struct Case {
    int jet;
    int marker_level;  // the level whose marker is set, or 0
    bool won;
    Kind card;
    bool open;
    int gold;
  };
  // Winning changes the gold to 0 but leaves the card open, and a locked card still announces its
  // reward. The row with level 25 and the Baghdad card shows that the code of one level does not
  // open the card of another.
  const Case cases[]{
      {1, 25, false, Kind::ui_amaleat_arvand_1, true, operation_reward},
      {1, 25, true, Kind::ui_amaleat_arvand_1, true, 0},
      {3, 25, false, Kind::ui_amaleat_arvand_1, false, operation_reward},  // another jet: locked
      {1, 25, false, Kind::ui_amaleat_baqdad_2, false, operation_reward},  // its own level is missing
      {1, 50, false, Kind::ui_amaleat_baqdad_2, true, operation_reward},
      {1, 66, false, Kind::ui_amaleat_oserak_3, true, operation_reward},
      {3, 66, false, Kind::ui_amaleat_oserak_3, false, operation_reward},
  };
  for (const Case& test : cases) {
    Progress& progress = game.state<Progress>();
    progress = {};
    // A fresh Progress is not enough to lock the cards: the next test opens the Arvand card
    // without setting level 25. All three levels are cleared, then one at most gets its code.
    for (const int level : {25, 50, 66}) progress.level(level).sub_score0 = 0;
    if (test.marker_level > 0) {
      progress.level(test.marker_level).sub_score0 = level_unlock_code(test.marker_level);
    }
    const SpecialOperation operation = test.card == Kind::ui_amaleat_arvand_1   ? SpecialOperation::arvand
                                       : test.card == Kind::ui_amaleat_baqdad_2 ? SpecialOperation::bagdad
                                                                                : SpecialOperation::oserak;
    progress.operation(operation).win = test.won ? 1 : 0;
    game.state<Fleet>().air_select = test.jet;
    enter_shelf();
    const Instance& shown = card(test.card);
    // Frame 0 is the picture of an open card, and the marker must be visible in just the same
    // cases.
    EXPECT_EQ(shown.frame == 0, test.open) << static_cast<int>(test.card) << " jet " << test.jet;
    EXPECT_EQ(operation_card_gold(shown), test.gold);
    EXPECT_EQ(marker_of(test.card).visible, test.open);
  }
}

TEST_F(OperationCardsTest, AnOpenMarkerLeadsToItsBriefingAndALockedOneDoesNothing) {
  Progress& progress = game.state<Progress>();
  // Level 25 is left alone, so the Arvand card is open and shows that markers do work on this
  // shelf.
  progress.level(50).sub_score0 = 0;  // Baghdad stays locked
  game.state<Fleet>().air_select = 1;
  enter_shelf();
  release_on(marker_of(Kind::ui_amaleat_baqdad_2));
  step(3);
  EXPECT_TRUE(stayed_in(Room::room_missile));
  release_on(marker_of(Kind::ui_amaleat_arvand_1));
  step(3);
  EXPECT_TRUE(led_to(Room::story_room_alvand));
}

TEST_F(OperationCardsTest, ADragOfTheStripThatEndsOnAMarkerOpensOnlyTheBaghdadCard) {
  const struct {
    Kind card;
    Room briefing;
    bool opens;
  } cases[]{
      {Kind::ui_amaleat_arvand_1, Room::story_room_alvand, false},
      {Kind::ui_amaleat_baqdad_2, Room::story_room_baqdad, true},
      {Kind::ui_amaleat_oserak_3, Room::story_room_oserak, false},
  };
  for (const auto& [kind, briefing, opens] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    Progress& progress = game.state<Progress>();
    // All three levels are unlocked and jet 1 fits each card, so a marker that stays shut can be
    // held back only by the drag.
    for (const int level : {25, 50, 66}) progress.level(level).sub_score0 = level_unlock_code(level);
    game.state<Fleet>().air_select = 1;
    enter_shelf();
    // Set by hand in place of a real drag, and after entering, so that it holds at the moment the
    // finger is lifted from the marker.
    game.state<DragListState>().tekan = true;
    release_on(marker_of(kind));
    step(3);
    if (opens) {
      EXPECT_TRUE(led_to(briefing));
    } else {
      EXPECT_TRUE(stayed_in(Room::room_missile));
    }
  }
}

}  // namespace
}  // namespace parvaz
