
/*
 * Tests banners, grants, bans, weekly prizes and overlapping coin requests with a simulated phone
 * against the real server on loopback. A test puts rows into the server's database or sets a fate
 * for requests, lets the phone relaunch and sync, then checks the game's state, the bodies kept in
 * network.sent or the server's tables. Time is moved by hand: network.server_utc for the server,
 * game.clock for the phone, and steps for requests on their way, so a test that leaps a week moves
 * both clocks.
 */
#include "battle/battle_state.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"
#include "online/banner.hpp"
#include "online/coin_ledger.hpp"
#include "online/fuel.hpp"
#include "online/ranks/ranks.hpp"
#include "online/sync.hpp"
#include "online/weekly.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

// TestNetwork::deliver finds this address in network.files, so the picture comes from there and no
// outside host is asked.
constexpr const char* picture_address = "https://example.org/picture.png";

class LiveOperationsTest : public OnlineTest {
 protected:
  // The closing sync runs before any test body, so rows inserted for account 1 meet a phone that
  // has already spoken to the server.
  LiveOperationsTest() {
    const TemporaryDirectory folder;
    Image({64, 32}).save_png(folder.file("picture.png"));
    network.files[picture_address] = read_file(folder.file("picture.png")).value();
    phone.sync();
  }

  void next_run() {
    phone.relaunch();
    phone.sync();
  }

  // Adds a row beside the earlier ones, then starts a new run, because a banner reaches the phone
  // with a sync.
  void publish_banner(const char* hash, const char* ext, const char* url, const char* link) {
    network.db().run(
        "INSERT INTO banners (hash, ext, url, action_type, action_value) VALUES (?, ?, ?, 'url', ?)", hash,
        ext, url, link);
    next_run();
  }
};

TEST_F(LiveOperationsTest, GrantsOnlyRaiseAndAreAllAcknowledged) {
  const JetConfig& f14 = *jet_find_by_suffix("f14");
  const int bombs = phone.state<Fleet>()[f14].levels[WeaponKey::bomb];
  // Six grants: a jet, a level far above the maximum, a level below the present one, a weapon of a
  // jet that is not owned, an unknown jet and an unknown type.
  network.db().run(
      "INSERT INTO grants (account, type, sfx, key, level) VALUES (1, 'jet', 'f14', '', 0),"
      " (1, 'weapon', 'f14', 'hdaet', 999), (1, 'weapon', 'f14', 'bomb', -1), (1, 'weapon', 'f35', 'laser', "
      "3),"
      " (1, 'jet', 'ufo', '', 0), (1, 'medal', 'f35', '', 0)");
  next_run();
  // This relaunch has no sync after it, so the checks below read what the saves kept.
  phone.relaunch();

  const Fleet& fleet = phone.state<Fleet>();
  EXPECT_TRUE(fleet[f14].owned);
  EXPECT_EQ(fleet[f14].levels[WeaponKey::hdaet], f14.weapons[WeaponKey::hdaet].max_level);
  EXPECT_EQ(fleet[f14].levels[WeaponKey::bomb], bombs);
  EXPECT_FALSE(fleet[*jet_find_by_suffix("f35")].owned);
  // Grants that changed nothing are gone too; left in the table, they would be there for the next
  // sync.
  EXPECT_EQ(network.db().number("SELECT count(*) FROM grants"), 0);
}

TEST_F(LiveOperationsTest, ABannerIsFetchedOnceAndWaitsItsInterval) {
  publish_banner("abc1", "png", picture_address, "https://example.org/news");
  EXPECT_TRUE(banner_should_show(phone.game()));
  EXPECT_EQ(phone.state<MenuBanner>().banner_info->link, "https://example.org/news");
  banner_mark_shown(phone.game());
  const std::int64_t shown_at = phone.game().clock.utc();

  next_run();
  // Requests are filed under the file name without its extension, here "picture". The count stays
  // at 1 because the second run already has the picture for this hash.
  EXPECT_EQ(network.sent["picture"].size(), 1u);
  // The interval is 86,400 seconds, one day: a second earlier the banner still waits, and on the
  // exact second it is due.
  phone.game().clock.set_utc(shown_at + 86'399);
  EXPECT_FALSE(banner_should_show(phone.game()));
  phone.game().clock.set_utc(shown_at + 86'400);
  EXPECT_TRUE(banner_should_show(phone.game()));

  // With the clock back at the moment of showing, only the changed link can make the banner due. A
  // link that is no web address is emptied, while the banner itself still shows.
  phone.game().clock.set_utc(shown_at);
  publish_banner("abc1", "png", picture_address, "file:///etc/passwd");
  EXPECT_TRUE(banner_should_show(phone.game()));
  EXPECT_EQ(phone.state<MenuBanner>().banner_info->link, "");
}

TEST_F(LiveOperationsTest, TheMainMenuShowsTheBannerOnceAndThenThePromotion) {
  publish_banner("abc1", "png", picture_address, "");
  const World& world = phone.game().world;
  // A promotion is already pending when the menu opens, so both popups are due and the banner has
  // to come first.
  phone.state<Rank>().rank_up_pending = 3;
  phone.open(Room::room4);
  phone.step(200);
  EXPECT_TRUE(world.exists(Kind::obj_banner_popup));
  phone.tap({960, 976});  // on the start button, beneath it
  phone.step(80);
  EXPECT_FALSE(world.exists(Kind::obj_banner_popup));
  EXPECT_TRUE(world.exists(Kind::obj_rank_up_popup));
}

// The first two banners carry a path in the hash and in the extension, the third a local file as
// its address. A request for any of the three would be filed under "picture", so one check covers
// them all.
TEST_F(LiveOperationsTest, AnUnsafeOrUnfinishedBannerIsNotShown) {
  publish_banner("x/../../escape", "png", picture_address, "");
  publish_banner("abc", "png/../x", picture_address, "");
  publish_banner("abc", "png", "file:///picture.png", "");
  EXPECT_FALSE(network.sent.contains("picture"));

  // The picture request gets no answer and ends in the time-out after 1500 frames, within the
  // 10,000 steps that settle allows.
  meddle("picture", {.answer_delay = RequestFate::never});
  publish_banner("abc", "png", picture_address, "");
  EXPECT_FALSE(banner_should_show(phone.game()));
  // An empty function gives requests the default fate again, and the next run fetches what the
  // last one could not.
  network.fate = {};
  next_run();
  EXPECT_TRUE(banner_should_show(phone.game()));
}

TEST_F(LiveOperationsTest, ABanIsToldOnceAndStopsTheBanner) {
  publish_banner("abc", "png", picture_address, "");
  network.db().run("INSERT INTO bans VALUES (1, 'تقلب')");
  phone.sync();
  phone.sync();
  EXPECT_EQ(phone.game().dialogs.shown_text(), "حساب شما مسدود شده است.\nتقلب");
  EXPECT_FALSE(banner_should_show(phone.game()));
  // One press must leave no dialog open: a second notice, brought by the second sync, would still
  // be showing.
  phone.press(Key::enter);
  EXPECT_FALSE(phone.game().dialogs.is_open());
}

TEST_F(LiveOperationsTest, AWeeklyScoreComesBackAsAPrize) {
  Game& game = phone.game();
  weekly_battle_started(game);  // the score counts for a battle begun ten minutes before
  phone.settle();
  network.server_utc += 600;
  // Of the four scores only 1234.9 is sent, cut down to 1234 and not rounded up.
  weekly_submit_score(game, 0);
  weekly_submit_score(game, 1234.9);
  weekly_submit_score(game, 5000);
  phone.settle();
  game.device.set_online(false);
  weekly_submit_score(game, 6000);
  ASSERT_EQ(network.sent["weekly_submit"].size(), 1u);
  EXPECT_TRUE(network.sent["weekly_submit"][0].ends_with("&score=1234"));

  network.server_utc += 7 * 24 * 3600;
  game.clock.set_utc(network.server_utc);
  next_run();
  // The 3000 coins of the start and a prize of 3000. The further run below must not pay it again.
  EXPECT_EQ(phone.coins(), 6000);
  next_run();
  EXPECT_EQ(phone.coins(), 6000);
}

// A retry begins the next endless battle while the last one's score is still on a slow way: the server hears
// of the new battle only after that score, which it counts for the battle that it ends.
TEST_F(LiveOperationsTest, ANewBattleIsToldOfAfterTheScoreOfTheLast) {
  Game& game = phone.game();
  weekly_battle_started(game);
  phone.settle();
  network.server_utc += 600;
  // The score needs 60 frames to arrive and other requests none, so a battle start sent at once
  // would overtake it.
  meddle("weekly_submit", {.arrivals = {60}});
  weekly_submit_score(game, 4321);
  weekly_battle_started(game);
  phone.settle();
  EXPECT_EQ(network.db().number("SELECT max(score) FROM weekly_scores"), 4321);
  EXPECT_EQ(network.db().number("SELECT count(*) FROM endless_starts"), 1);  // the new battle's
}

TEST_F(LiveOperationsTest, ALostEndlessBattleSendsItsScoreOnce) {
  Game& game = phone.game();
  ASSERT_TRUE(phone.open(Room::benhaet_room_1));
  phone.step(5);
  battle_state(game).score_anime = 1530;
  // Two game-over objects end the same battle, yet one score may leave the phone.
  game.world.spawn(Kind::game_over_plan);
  game.world.spawn(Kind::game_over_plan);
  phone.settle();
  ASSERT_EQ(network.sent["weekly_submit"].size(), 1u);
  EXPECT_TRUE(network.sent["weekly_submit"][0].ends_with("&score=1530"));
}

// A prize of 3000 waits for the next claim, which follows the next sync.
class CrossedClaimTest : public LiveOperationsTest {
 protected:
  CrossedClaimTest() {
    weekly_battle_started(phone.game());
    phone.settle();
    network.server_utc += 600;
    weekly_submit_score(phone.game(), 5000);
    phone.settle();
    network.server_utc += 7 * 24 * 3600;
    // A plain relaunch, since next_run would also sync and so collect the prize before the test
    // has set its fates.
    phone.relaunch();
    phone.game().clock.set_utc(network.server_utc);
  }
};

TEST_F(CrossedClaimTest, ALaterSyncKeepsItsNewerBalance) {
  // The claim is paid on the server at once, but its answer is held for 100 frames. Meanwhile 500
  // coins are spent and synced: 3000 + 3000 - 500 = 5500, which the late answer must not
  // overwrite.
  meddle("weekly_claim", {.answer_delay = 100});
  sync_run(phone.game());
  phone.step(20);
  ASSERT_TRUE(coin_spend(phone.game(), 500, "spent"));
  sync_run(phone.game());
  phone.settle();
  EXPECT_EQ(server_coins(), 5500);
  EXPECT_EQ(phone.coins(), 5500);
}

// The purchase reaches the server before the claim does, and is answered after it.
TEST_F(CrossedClaimTest, APurchaseInFlightIsNotCountedTwice) {
  fuel_battle_start(phone.game(), 0);
  phone.settle();
  // meddle handles one action, and two are needed here. The claim arrives after 50 frames and is
  // answered 60 later, while the purchase arrives at once and is answered after 300.
  network.fate = [](const std::string& action) {
    if (action == "weekly_claim") return RequestFate{.arrivals = {50}, .answer_delay = 60};
    if (action == "fuel_buy") return RequestFate{.answer_delay = 300};
    return RequestFate{};
  };
  sync_run(phone.game());
  phone.step(10);
  coin_earn(phone.game(), 100, "earned");
  ASSERT_TRUE(fuel_buy(phone.game(), "full"));
  // Far enough for the claim's answer, about 113 frames after the sync, but not for the
  // purchase's, at about 310.
  phone.step(120);
  // 3000 at the start, the prize of 3000 and 100 earned make 6100; the refill takes the other 200.
  // Until its answer comes the phone may show less than the server, but not more.
  EXPECT_EQ(server_coins(), 5900);
  EXPECT_LE(phone.coins(), 5900);

  phone.settle();
  phone.sync();
  EXPECT_EQ(phone.coins(), 5900);
}

}  // namespace
}  // namespace parvaz
