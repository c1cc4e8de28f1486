/*
 * Plays whole account stories between a phone and a server kept in the test: registering, syncing,
 * backing up, restoring, linking, recovering and renaming. Requests are queued by a call on the
 * game and answered as frames pass, so a test settles or syncs the device before it reads the
 * result. Balances start at 3000 coins, and the expected sums are built on that. The network's
 * fate setting decides whether and when an answer comes, and its record of sent requests shows
 * what really went out.
 */
#include "online/account.hpp"

#include <filesystem>

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/settings.hpp"
#include "engine/net/curl_http.hpp"
#include "engine/platform/device.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "online/backup.hpp"
#include "online/backup_payload.hpp"
#include "online/coin_ledger.hpp"
#include "online/device_link.hpp"
#include "online/rename.hpp"
#include "online/sync.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

class AccountTest : public OnlineTest {
 protected:
  // Leaves a mark in everything that an account carries, and brings the server up to date.
  void play_on(TestDevice& device) {
    // The 700 coins and the stars set here are what later checks count on: 3000 + 700 gives the
    // 3700 in expect_same_account. Changing one of these values means changing the figures there
    // too.
    Game& game = device.game();
    coin_earn(game, 700, "level_win_reward");
    save_level_result(game, 2, {3, 2, 0});
    save_havaneroz_result(game, 3, {1, 2, 3});
    game.state<Progress>().operation(SpecialOperation::bagdad) = {1, 4, 1};
    game.state<Progress>().hard_level = 2;
    game.state<Fleet>().jets[6].owned = true;
    game.state<Fleet>().jets[6].levels[WeaponKey::flare] = 9;
    game.state<Fleet>().air_select = 6;
    game.state<Records>().rec1 = 1500;
    game.state<Milestones>().tuto = 7;
    game.state<Settings>() = {.music_vulom = 0.25, .target_visible = true};
    game.state<Profile>().profile_avatar = 12;
    device.sync();
    // The rename goes out after the sync, and settling waits for its answer, so the new name is in
    // place when the caller compares devices.
    rename_request(game, "عقاب آسمان");
    device.settle();
  }

  // Holds only after play_on has run on the original and no other coins have moved, because 3700
  // is fixed here. The comparison of whole backup payloads at the end also catches differences in
  // fields that are not listed one by one.
  void expect_same_account(Game& game, Game& original) {
    EXPECT_EQ(game.state<Account>().player_account_code, original.state<Account>().player_account_code);
    EXPECT_FALSE(game.state<Account>().restore_pending);
    EXPECT_EQ(game.state<Wallet>().coin1, 3700);
    EXPECT_EQ(game.state<Progress>().level(2), original.state<Progress>().level(2));
    EXPECT_EQ(game.state<Progress>().havaneroz(3), original.state<Progress>().havaneroz(3));
    EXPECT_EQ(game.state<Records>().rec1, 1500);
    EXPECT_EQ(game.state<Profile>().profile_name, "عقاب آسمان");
    EXPECT_EQ(game.state<Profile>().profile_avatar, 12);
    EXPECT_EQ(game.state<Fleet>().jets, original.state<Fleet>().jets);
    EXPECT_EQ(game.state<Settings>(), original.state<Settings>());
    EXPECT_EQ(backup_build_payload(game), backup_build_payload(original));
  }

  // The phone obtains a code that lasts 600 seconds, and the given device then confirms it. The
  // confirmation is still on its way on return, so the caller settles the device. The device may
  // be the phone itself.
  void ask_to_link(TestDevice& device) {
    sync_link_request(phone.game());
    phone.settle();
    const DeviceLink& link = phone.state<DeviceLink>();
    EXPECT_EQ(link.link_shown_expires_at, phone.game().clock.utc() + 600);
    sync_link_confirm(device.game(), link.link_shown_account_code, link.link_shown_code);
  }
};

TEST_F(AccountTest, AFirstRunRegistersSyncsAndBacksUp) {
  int base_fetches = 0;
  phone.state<AccountHooks>().base_fetch_own = [&] { ++base_fetches; };
  phone.go_online();
  // Going online twice must still leave one network manager in the world.
  phone.go_online();
  phone.settle();
  EXPECT_EQ(phone.game().world.count(Kind::obj_net_manager), 1);
  // Registration carries an empty token, since the device has none before the server has answered.
  EXPECT_TRUE(network.sent["register"][0].ends_with("&token="));
  EXPECT_EQ(server_coins(), 3000);
  EXPECT_TRUE(phone.state<Profile>().profile_name_is_valid());

  phone.step(8 * 60);  // the timer was armed before the first success
  EXPECT_EQ(network.sent["sync"].size(), 2u);
  // After these 10,740 steps there is still no third sync; it comes within the next 60. The wait
  // from the earlier check is thus at most 180 * 60 steps.
  phone.step(179 * 60);
  EXPECT_EQ(network.sent["sync"].size(), 2u);
  phone.step(60);
  EXPECT_EQ(network.sent["sync"].size(), 3u);
  // Three syncs have gone out by now, yet these requests are not repeated with them.
  for (const char* once : {"register", "backup", "weekly_claim", "grants_pull", "banner_get"}) {
    EXPECT_EQ(network.sent[once].size(), 1u) << once;
  }
  EXPECT_EQ(base_fetches, 1);
}

TEST_F(AccountTest, ParametersAreEncodedAndCannotReplaceTheEnvelope) {
  SendApiRequest(phone.game(), "probe", {{"token", "mine"}, {"text", "a b&=+%~-_.ی"}}).detach();
  // The caller's own token parameter is dropped and the envelope's empty one stays. In the text a
  // space becomes a plus, reserved characters become percent codes, ~-_. pass unchanged, and the
  // Persian letter is sent as its two UTF-8 bytes, DB and 8C.
  EXPECT_TRUE(network.sent["probe"][0].ends_with("&token=&text=a+b%26%3D%2B%25~-_.%DB%8C"));
}

TEST_F(AccountTest, AReinstalledGameIsRestored) {
  play_on(phone);
  const TemporaryDirectory saves;
  ASSERT_TRUE(phone.game().saves.flush());  // the id is written off the frame's thread
  // Copying this one file gives the second device the same identity but none of the progress, as
  // after a reinstall.
  std::filesystem::copy(phone.game().saves.path_of("device_id"), saves.path());
  TestDevice reinstalled(network, saves.path());
  ASSERT_EQ(reinstalled.game().device.id(), phone.game().device.id());

  // Until the restore succeeds, also across a restart, nothing of the empty game reaches the server.
  meddle("restore", {.arrivals = {}});
  // Earlier traffic from the phone is cleared, so a sync or backup found below can only have been
  // sent from here on.
  network.sent.clear();
  reinstalled.sync();
  reinstalled.relaunch();
  reinstalled.sync();
  backup_push(reinstalled.game());
  EXPECT_FALSE(network.sent.contains("sync") || network.sent.contains("backup"));

  network.fate = {};
  reinstalled.sync();
  // Restarting before the comparison proves that the restored account was saved and not merely
  // held in memory.
  reinstalled.relaunch();
  expect_same_account(reinstalled.game(), phone.game());
  // The 5 is the 3 + 2 stars of level 2 from play_on.
  EXPECT_EQ(reinstalled.state<Progress>().sub_score, 5);
}

// The avatars bought belong to the account: the device takes those of the account it moves to.
TEST_F(AccountTest, ATransferReplacesTheCoinsAndAvatarsAndKeepsStars) {
  play_on(phone);
  phone.state<Profile>().owned_avatars = {0, 31};
  // The avatars were changed after play_on had synced, so another push is needed for the server to
  // hold them.
  backup_push(phone.game());
  phone.settle();
  TestDevice tablet(network);
  tablet.sync();
  coin_earn(tablet.game(), 40, "left behind");
  save_level_result(tablet.game(), 5, {1, 0, 0});
  tablet.state<Profile>().owned_avatars = {0, 35};

  // A refused code must leave the tablet on its own account, with 3000 + 40 coins.
  sync_link_confirm(tablet.game(), phone.state<Account>().player_account_code, "wrong");
  tablet.settle();
  EXPECT_EQ(tablet.state<DeviceLink>().link_confirm.error, "invalid_code");
  EXPECT_EQ(tablet.coins(), 3040);

  ask_to_link(tablet);
  tablet.settle();
  EXPECT_EQ(tablet.state<DeviceLink>().link_confirm.status, RequestStatus::success);
  tablet.relaunch();
  expect_same_account(tablet.game(), phone.game());
  EXPECT_EQ(tablet.state<Profile>().owned_avatars, (std::vector{0, 31}));

  tablet.sync();
  phone.sync();
  // The tablet's 40 coins stay behind with its old account, so the total is 3700 and not 3740. Its
  // star on level 5 does come along: the phone's 5 becomes 6.
  EXPECT_EQ(server_coins(), 3700);
  EXPECT_EQ(phone.state<Progress>().sub_score, 6);
}

TEST_F(AccountTest, LinkingToTheOwnAccountRefundsNothing) {
  phone.sync();
  // 3000 - 2500 leaves 500. Linking takes over the server's balance, which must not bring the
  // spent coins back when both accounts are the same.
  EXPECT_TRUE(coin_spend(phone.game(), 2500, "buy_jet_1"));
  ask_to_link(phone);
  phone.settle();
  EXPECT_EQ(phone.state<DeviceLink>().link_confirm.status, RequestStatus::success);
  phone.sync();
  EXPECT_EQ(phone.coins(), 500);
  EXPECT_EQ(server_coins(), 500);
}

TEST_F(AccountTest, AnswersForTheOldAccountAreVoidAfterALink) {
  play_on(phone);
  TestDevice tablet(network);
  tablet.sync();
  // Link requests are answered after 3 frames and others after 300. The sync and the rename asked
  // for just below therefore hear back when the tablet has already moved, and the 400 frames that
  // follow are long enough for those answers to arrive.
  network.fate = [](const std::string& action) {
    return RequestFate{.answer_delay = action.starts_with("link") ? 3 : 300};
  };
  sync_run(tablet.game());
  rename_request(tablet.game(), "Old account");
  ask_to_link(tablet);
  tablet.step(400);
  expect_same_account(tablet.game(), phone.game());
  // A void answer must still release the sync lock, or later syncs would be held up.
  EXPECT_FALSE(tablet.state<AccountSync>().sync_in_progress());
}

TEST_F(AccountTest, ALostLinkAnswerLeavesTheDeviceOnItsOwnAccount) {
  play_on(phone);
  TestDevice tablet(network);
  tablet.sync();
  meddle("link_confirm", {.answer_delay = RequestFate::never});
  ask_to_link(tablet);
  tablet.settle();
  // Settling lasts until the device gives up waiting, which is reported as a network error.
  EXPECT_EQ(tablet.state<DeviceLink>().link_confirm.error, "network");
  tablet.sync();
  tablet.sync();
  EXPECT_EQ(tablet.coins(), 3000);
}

TEST_F(AccountTest, ARecoveryPassTransfersTheAccount) {
  play_on(phone);
  account_set_recovery(phone.game(), "پرواز");
  // The error is read without settling, so the short phrase is turned down before an answer from
  // the server could come.
  EXPECT_EQ(phone.state<DeviceLink>().recovery_set.error, "too_short");
  account_set_recovery(phone.game(), "پرواز بلند");
  phone.settle();

  TestDevice tablet(network);
  for (const char* pass : {"پرواز کوتاه", "پرواز بلند"}) {
    // On the second pass this also shows that the wrong phrase of the first pass did not register
    // the tablet.
    EXPECT_FALSE(tablet.state<Account>().registered());
    account_recover(tablet.game(), phone.state<Account>().player_account_code, pass);
    tablet.settle();
  }
  expect_same_account(tablet.game(), phone.game());
}

TEST_F(AccountTest, AFailedRenameKeepsTheNameAndTellsWhy) {
  phone.sync();
  const std::string name = phone.state<Profile>().profile_name;
  // An error without a message becomes unknown. A success whose name is not text, and a body that
  // is not JSON, both become bad_response.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"status":"error","message":"name_taken"})", "name_taken"},
      {R"({"status":"error"})", "unknown"},
      {R"({"status":"success","name":7})", "bad_response"},
      {"<html>", "bad_response"}};
  for (const auto& [body, reason] : cases) {
    answer_with("rename", body);
    rename_request(phone.game(), "Falcon");
    rename_request(phone.game(), "Ignored while the first is pending");
    phone.settle();
    EXPECT_EQ(phone.state<PlayerRename>().error, reason);
    EXPECT_EQ(phone.state<Profile>().profile_name, name);
  }
  // Two renames were asked for in each case, so a count equal to the number of cases proves that
  // the second was ignored.
  EXPECT_EQ(network.sent["rename"].size(), std::size(cases));
}

TEST_F(AccountTest, ARevokedTokenIsReplacedWithoutLosingCoins) {
  phone.sync();
  // The server forgets the token while the phone still uses it. The next sync is refused and
  // clears it on the phone, and the one after registers again and delivers the 40 coins still
  // queued.
  network.db().run("DELETE FROM tokens");
  coin_earn(phone.game(), 40, "ad_reward");
  phone.sync();
  EXPECT_FALSE(phone.state<Account>().registered());
  phone.sync();
  EXPECT_EQ(phone.coins(), 3040);
  EXPECT_EQ(server_coins(), 3040);
}

TEST_F(AccountTest, AnUnansweredRequestDoesNotBlockItsKind) {
  // The order matters: register comes first, while the phone has no account yet.
  for (const char* action : {"register", "sync", "backup"}) {
    meddle(action, {.answer_delay = RequestFate::never});
    network.sent.clear();
    // A changed value gives the backup something new to send.
    ++phone.state<Milestones>().reco;
    phone.sync();
    network.fate = {};
    phone.sync();
    // One request is the unanswered one, the other its repetition once answers are normal again.
    EXPECT_EQ(network.sent[action].size(), 2u) << action;
  }
}

TEST_F(AccountTest, ABackupMergesWhatGrowsAndSkipsWhatIsMistyped) {
  phone.sync();
  Fleet& fleet = phone.state<Fleet>();
  fleet.air_select = 6;
  fleet.jets[1].owned = true;
  fleet.jets[1].levels[WeaponKey::speed] = 3;
  fleet.jets[1].levels[WeaponKey::radar] = 4;
  // Levels merge to the higher value: speed goes from 3 to the backup's 5, while radar stays at 4
  // against 1. The bomb given as text and the joon of 1e9 are passed over, so the rest equals the
  // phone's own jet.
  JetValues expected = fleet.jets[1];
  expected.levels[WeaponKey::speed] = 5;

  network.db().run("UPDATE accounts SET backup = ?", R"({
      "mono": {"aircraft": {"f5": {"level": 0, "speed": 5, "radar": 1, "bomb": "99", "joon": 1e9}},
               "havaneroz": {"h1": {"esy": 2, "hard": 3}}},
      "last": {"misc": {"air_select": 1, "hard_level": 9}, "settings": {"zoom": 0, "sound_v": 80}}})");
  // Marks a restore as owed, so the next sync fetches the stored backup.
  sync_set_restore_pending(phone.game(), true);
  phone.sync();
  EXPECT_EQ(fleet.jets[1], expected);
  // The chosen jet is taken from the backup even though 1 is lower than 6; it is a choice and does
  // not grow.
  EXPECT_EQ(fleet.air_select, 1);
  EXPECT_EQ(phone.state<Progress>().havaneroz(1), (LevelRecord{{2, 0, 0}, 2, level_unlock_code(1)}));
  EXPECT_EQ(phone.state<Progress>().hard_level, 1);
  // Zoom 0 is read as off, and sound_v 80 leaves the settings at their defaults.
  EXPECT_EQ(phone.state<Settings>(), Settings{.zoom_on_off = false});
}

TEST(ServerAddress, IsHttpsUnlessItIsThisMachine) {
  for (const char* safe : {"https://game.example.org", "http://127.0.0.1:8080", "http://[::1]:8080"}) {
    EXPECT_TRUE(is_safe_server_address(safe)) << safe;
  }
  // Plain http is accepted for loopback addresses only. The second entry merely begins like one,
  // and in the third the part before the @ is user information, so the host is the name after it.
  for (const char* unsafe : {"http://game.example.org", "http://127.0.0.1.example.org",
                             "http://localhost:80@example.org", "game.example.org", "https://", ""}) {
    EXPECT_FALSE(is_safe_server_address(unsafe)) << unsafe;
  }
}

TEST_F(AccountTest, TheWindowsTransportCarriesAnAccountToo) {
  const TemporaryDirectory folder;
  // A real HTTP server that shares the test's clock, reached through curl instead of the
  // in-process network.
  const LocalServer server(folder.path(), [this] { return network.server_utc.load(); });
  Driver device({.test_server = TestServer{server.address(), server.signing_key(),
                                           [] { return std::make_unique<CurlHttp>(); }}});
  coin_earn(device.game(), 25, "ad_reward");
  // Answers are taken in by poll, so the loop below must run until no request is open before the
  // database is read.
  sync_run(device.game());
  while (device.game().http.open_requests() > 0) device.game().http.poll();
  EXPECT_EQ(Database(folder.file("server.db"), false).number("SELECT coins FROM accounts"), 3025);
}

}  // namespace
}  // namespace parvaz
