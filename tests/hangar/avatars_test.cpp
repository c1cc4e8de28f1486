/*
 * Checks avatar prices, the badge avatars that open at a number of stars, and the hit test of the
 * avatar grid. The first two use a running game; the layout test needs just a screen size.
 */
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "hangar/avatars/avatar_layout.hpp"
#include "hangar/avatars/avatar_rules.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

using AvatarTest = GameTest;

TEST_F(AvatarTest, EveryAvatarWithAPriceOfItsOwnHasAPicture) {
  // The first entry names std::pair so that the list's type can be deduced; the bare braces after
  // it take that type.
  for (const auto& [id, price] : {std::pair{30, 0}, {31, 5000}, {32, 7000}, {60, 10000}, {61, 7000}})
    EXPECT_EQ(get_avatar_info(id).price, price) << id;
  EXPECT_GT(game.sprites.get(avatar_sprite).frames.size(), 60u);
}

TEST_F(AvatarTest, TheRoomsBadgeOpensTheRankAvatars) {
  // The rows share one game and their order matters. Each threshold is tried one star short and
  // then met, as with 593 and 594. The last row has no stars but asks for avatar 25, which the
  // second row already claimed.
  const struct {
    int stars, avatar;
    bool claimed;
  } cases[]{{593, 25, false}, {594, 25, true}, {618, 28, false}, {619, 28, true},
            {668, 26, false}, {669, 26, true}, {693, 27, false}, {0, 25, true}};
  for (const auto& expected : cases) {
    game.state<Progress>().sub_score = expected.stars;
    save_sub_score(game);
    driver.open(Room::select_profile_room);
    step();
    EXPECT_EQ(choose_avatar(game, get_avatar_info(expected.avatar)), expected.claimed) << expected.stars;
    EXPECT_EQ(game.state<Profile>().profile_avatar == expected.avatar, expected.claimed);
  }
}

TEST(AvatarLayoutTest, GapsAndEmptyPlacesHoldNoCard) {
  const AvatarLayout layout{{1920, 1080}};
  EXPECT_EQ(layout.columns, 8);
  EXPECT_EQ(AvatarLayout({2400, 1080}).columns, 10);
  // With eight columns, index 9 is the second place in the second row. It holds a card when there
  // are ten and is empty when there are nine.
  EXPECT_EQ(layout.card_at({230, 270}, 10), 9);
  EXPECT_FALSE(layout.card_at({230, 270}, 9));
  EXPECT_FALSE(layout.card_at({215, 100}, 10));
  EXPECT_FALSE(layout.card_at({100, 250}, 10));
}

}  // namespace
}  // namespace parvaz
