/*
 * Tests how stars become a rank with its progress bar, badge and title, how promotions gather into
 * one popup, and how the badge object reports stars to the server. The first two run in a plain
 * game, where setting Progress::sub_score is enough. The badge test needs the network fixture,
 * since it reads the body of the update request.
 */
#include "online/ranks/ranks.hpp"

#include "core/profile.hpp"
#include "core/progress.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/storage/save_store.hpp"
#include "online/account.hpp"
#include "online/ranks/rank_up_popup.hpp"
#include "tests/online/online_test.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

using RankTest = GameTest;
using RankBadgeTest = OnlineTest;

TEST_F(RankTest, TheRankFollowsTheStars) {
  // The cases fit 28 even steps over 693 stars: rank 3 begins at 75 and rank 4 at 99, so 98 stars
  // are 23 of 24 and 100 are 1 of 25. Negative stars count as none, and from 693 on the bar stays
  // full.
  const struct {
    int stars, rank, earned, width, badge_frame;
  } cases[]{{-5, 0, 0, 25, 1},       {24, 0, 24, 25, 1},
            {25, 1, 0, 25, 1},       {98, 3, 23, 24, 2},
            {100, 4, 1, 25, 3},      {593, 23, 23, 24, 15},
            {594, 24, 0, 25, 16},    {692, 27, 23, 24, 18},
            {693, 28, 693, 693, 19}, {2'000'000'000, 28, 693, 693, 19}};
  const Rank& rank = game.state<Rank>();
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.stars);
    game.state<Progress>().sub_score = expected.stars;
    // The first call reports a change; the second, with the same stars, reports none.
    EXPECT_TRUE(rank_update(game));
    EXPECT_FALSE(rank_update(game));
    EXPECT_EQ(rank.rank_idx, expected.rank);
    EXPECT_EQ(rank.rank_cur, expected.earned);
    EXPECT_EQ(rank.rank_need, expected.width);
    EXPECT_EQ(rank_badge_frame(rank.rank_idx), expected.badge_frame);
  }
  EXPECT_EQ(rank.rank_title, "فرمانده عالی نیروی هوایی");
}

TEST_F(RankTest, PromotionsGatherInOnePopupThatWaitsASecond) {
  const auto win = [&](int from, int to) {
    game.state<Progress>().sub_score = to;
    rank_mark_promotion(game, from);
  };
  // Rank 1 reaches up to 49 stars, so this win promotes nobody. The next two cross 75 and 99, and
  // the one popup shows the last rank, 4.
  win(25, 49);
  EXPECT_FALSE(game.state<Rank>().rank_up_pending);
  win(74, 76);
  win(98, 100);
  rank_popup_try_show(game);
  EXPECT_FALSE(game.state<Rank>().rank_up_pending);
  ASSERT_EQ(world.count(Kind::obj_rank_up_popup), 1);
  EXPECT_EQ(world.first<RankUpPopup>(Kind::obj_rank_up_popup)->rank_idx, 4);

  // The first tap comes too early and is ignored, or the popup would be gone before the check
  // after the second. That one closes it, 13 steps later.
  step(57);
  driver.tap({50, 50});
  step(30);
  driver.tap({50, 50});
  step(12);
  EXPECT_TRUE(world.exists(Kind::obj_rank_up_popup));
  step();
  EXPECT_FALSE(world.exists(Kind::obj_rank_up_popup));
}

TEST_F(RankBadgeTest, ItRecountsLostStarsAndReportsThemUnlessARestoreIsPending) {
  Game& game = phone.game();
  phone.go_online();
  phone.settle();
  for (int level = 1; level <= 12; ++level) save_level_result(game, level, {3, 3, 3});
  // The stored total is gone, so the stars must be counted again from the levels: 12 levels of 9
  // stars make 108, which is rank 4 with badge frame 3.
  game.saves.remove("pos23.dat");

  game.world.spawn(Kind::darajeh_obj);
  phone.step(4);
  phone.settle();
  EXPECT_FALSE(game.dialogs.is_open());
  EXPECT_EQ(phone.state<Profile>().darajeh_on, 3);
  ASSERT_EQ(network.sent["update"].size(), 1u);
  EXPECT_NE(network.sent["update"][0].find("&minutes=3&stars=108&"), std::string::npos);

  phone.state<Account>().restore_pending = true;
  game.world.spawn(Kind::darajeh_obj);
  phone.step(10);
  // Still the one report from before: the second badge sent nothing.
  EXPECT_EQ(network.sent["update"].size(), 1u);
}

}  // namespace
}  // namespace parvaz
