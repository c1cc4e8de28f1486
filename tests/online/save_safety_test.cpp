// The saves against what players, disks and crashes do to them.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/save_notices.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/storage/save_store.hpp"
#include "online/account.hpp"
#include "online/coin_ledger.hpp"
#include "online/device_link.hpp"
#include "online/rename.hpp"
#include "online/sync.hpp"
#include "tests/online/online_test.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

struct Standing {
  int coins = 0;
  int stars = 0;  // of level 1
  std::int64_t queued = 0;
  friend bool operator==(const Standing&, const Standing&) = default;
};

class SaveSafety : public testing::Test {
 protected:
  std::unique_ptr<Driver> launch(const std::string& saves) {
    auto driver = std::make_unique<Driver>(DriverOptions{.saves = saves, .offline = true});
    driver->step();
    return driver;
  }
  static Standing standing(Game& game) {
    return {game.state<Wallet>().coin1, game.state<Progress>().level(1).sub_score,
            coin_queue_pending_sum(game)};
  }
  static void play_round(Game& game, int coins, int stars) {
    coin_earn(game, coins, "level_win_reward");
    commit_level_star(game, 1, stars);
    ASSERT_TRUE(game.saves.flush());
  }

  TemporaryDirectory folder;
};

TEST_F(SaveSafety, ASecondGameOnTheSameSavesSaysSoAndEndsWithoutWriting) {
  const auto first = launch(folder.path());
  coin_earn(first->game(), 100, "level_win_reward");
  {
    const auto second = launch(folder.path());
    Game& game = second->game();
    EXPECT_EQ(game.dialogs.shown_text(), folder_taken_notice);
    coin_earn(game, 5000, "level_win_reward");
    EXPECT_FALSE(game.saves.flush());
    second->press(Key::enter);
    EXPECT_TRUE(game.device.quit_requested());
  }
  EXPECT_TRUE(first->game().saves.flush());
  const std::string id = first->game().state<CoinLedger>().coin_event_queue.back().id;

  // A copy of the folder, as on a second device, makes ids of its own.
  const TemporaryDirectory copy;
  fs::copy(folder.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::remove(copy.file("game.lock"));
  first->game().state<CoinLedger>().coin_event_queue.clear();
  coin_earn(first->game(), 1, "level_win_reward");
  const auto other = launch(copy.path());
  coin_earn(other->game(), 1, "level_win_reward");
  const std::string mine = first->game().state<CoinLedger>().coin_event_queue.back().id;
  const std::string theirs = other->game().state<CoinLedger>().coin_event_queue.back().id;
  EXPECT_NE(mine, theirs);
  EXPECT_NE(mine, id);
}

// Each file in turn has one bit flipped: the game takes the file's last good version and says so.
TEST_F(SaveSafety, AFlippedBitInAnySaveFileFallsBackToItsLastGoodVersion) {
  Standing before_last_round;
  {
    const auto driver = launch(folder.path());
    play_round(driver->game(), 100, 2);
    before_last_round = standing(driver->game());
    play_round(driver->game(), 50, 3);
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename();
    // The version of the layout is written at each start without being read: nothing of it can be lost.
    if (fs::exists(folder.file(name + ".last")) && name != "save_version.dat") files.push_back(name);
  }
  ASSERT_GE(files.size(), 4u);
  for (const std::string& victim : files) {
    SCOPED_TRACE(victim);
    const TemporaryDirectory work;
    fs::copy(folder.path(), work.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::fstream file(work.file(victim), std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(20);
    const char byte = static_cast<char>(file.get() ^ 4);
    file.seekp(20);
    file.put(byte);
    file.close();

    const auto driver = launch(work.path());
    driver->step();
    const Standing found = standing(driver->game());
    EXPECT_GE(found.coins, before_last_round.coins);
    EXPECT_GE(found.stars, before_last_round.stars);
    EXPECT_GE(found.queued, before_last_round.queued);
    EXPECT_NE(driver->game().dialogs.shown_text().find("بازگردانده شد"), std::string::npos)
        << driver->game().dialogs.shown_text();
  }
}

// The notices name what a file holds by the start of its name: every file that the game keeps is among them.
TEST_F(SaveSafety, EverySaveFileHasItsOwnWordsInTheNotices) {
  {
    const auto driver = launch(folder.path());
    play_round(driver->game(), 100, 2);
  }
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename();
    // The version of the layout is no progress of the player's.
    if (name.ends_with(".last") || name == "game.lock" || name == "save_version.dat") continue;
    ++files;
    EXPECT_EQ(save_news_text({.lost = {name}}).find("بخشی دیگر"), std::string::npos) << name;
  }
  EXPECT_GE(files, 4);
}

// A folder on a small file system of its own, which can be filled or made read-only. Needs the right to
// mount.
class SmallDisk {
 public:
  SmallDisk() { mounted = ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=512k") == 0; }
  ~SmallDisk() {
    if (mounted) ::umount(folder.path().c_str());
  }
  bool fill() const {
    std::ofstream filler(folder.file("filler"), std::ios::binary);
    const std::string block(4096, 'x');
    for (int n = 0; n < 1000 && filler.write(block.data(), block.size()); ++n) filler.flush();
    return true;
  }
  bool make_read_only() const {
    return ::mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const TemporaryDirectory folder;
  bool mounted = false;
};

TEST_F(SaveSafety, AFullOrReadOnlyFolderIsToldOfAndNoCoinIsTakenAsSaved) {
  for (const bool read_only : {false, true}) {
    SCOPED_TRACE(read_only ? "read-only" : "full");
    const SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a small file system here";
    int saved_coins = 0;
    std::int64_t saved_queue = 0;
    {
      const auto driver = launch(disk.folder.path());
      Game& game = driver->game();
      ASSERT_TRUE(game.saves.flush());
      saved_coins = game.state<Wallet>().coin1;
      saved_queue = coin_queue_pending_sum(game);
      ASSERT_TRUE(read_only ? disk.make_read_only() : disk.fill());
      coin_earn(game, 100, "level_win_reward");
      EXPECT_FALSE(game.saves.flush());
      driver->step();
      EXPECT_NE(game.dialogs.shown_text().find(cannot_save_notice), std::string::npos)
          << game.dialogs.shown_text();
      driver->step();
      driver->press(Key::enter);
      coin_earn(game, 100, "level_win_reward");
      driver->step(3);
      EXPECT_EQ(game.dialogs.shown_text(), "");  // told once
      EXPECT_FALSE(game.saves.flush());
      if (!read_only) {
        fs::remove(disk.folder.file("filler"));
        coin_earn(game, 1, "level_win_reward");  // and the earlier ones are tried again with it
        EXPECT_TRUE(game.saves.flush());
        saved_coins += 201;
        saved_queue += 201;
      }
    }
    const auto next_run = launch(disk.folder.path());
    EXPECT_EQ(next_run->game().state<Wallet>().coin1, saved_coins);
    EXPECT_EQ(coin_queue_pending_sum(next_run->game()), saved_queue);
  }
}

// With the folder read-only and the server reachable, coins earned reach the server soon after, and the last
// ones when the game ends; the next start on the same folder finds them all.
TEST(SaveSafetyOnline, InAReadOnlyFolderWhatIsEarnedReachesTheServerBeforeTheGameEnds) {
  TestNetwork network;
  const SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << "cannot mount a small file system here";
  const auto server_coins = [&] { return network.db().number("SELECT coins FROM accounts"); };
  int before = 0;
  {
    TestDevice phone(network, disk.folder.path());
    phone.go_online();
    phone.settle();
    ASSERT_TRUE(phone.game().saves.flush());
    before = phone.coins();
    ASSERT_EQ(server_coins(), before);
    ASSERT_TRUE(disk.make_read_only());
    coin_earn(phone.game(), 5000, "level_win_reward");
    EXPECT_FALSE(phone.game().saves.flush());
    phone.step(3 * frames_per_second);
    phone.settle();
    EXPECT_EQ(server_coins(), before + 5000);
    coin_earn(phone.game(), 300, "level_win_reward");
  }
  EXPECT_EQ(server_coins(), before + 5300);
  TestDevice next(network, disk.folder.path());
  next.go_online();
  next.settle();
  EXPECT_EQ(next.coins(), before + 5300);
}

// With the folder read-only and the server out of reach, the game still ends, after a few seconds of trying.
TEST(SaveSafetyOnline, InAReadOnlyFolderTheGameEndsSoonWhenTheServerIsOutOfReach) {
  TestNetwork network;
  const SmallDisk disk;
  if (!disk.mounted) GTEST_SKIP() << "cannot mount a small file system here";
  auto phone = std::make_unique<TestDevice>(network, disk.folder.path());
  phone->go_online();
  phone->settle();
  ASSERT_TRUE(phone->game().saves.flush());
  ASSERT_TRUE(disk.make_read_only());
  network.fate = [](const std::string&) { return RequestFate{.arrivals = {}}; };
  coin_earn(phone->game(), 5000, "level_win_reward");
  EXPECT_FALSE(phone->game().saves.flush());
  phone->step(3 * frames_per_second);
  ASSERT_GT(network.sent["sync"].size(), 1u);  // tried, and not answered
  const auto began = std::chrono::steady_clock::now();
  phone.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(8));
}

// With both copies of the device's id damaged this device starts a new account. The notice names the old one
// and the way back to it, which leaves it whole on the server; and the way works.
TEST(SaveSafetyOnline, ALostDeviceIdNamesTheWayBackToTheOldAccountWhichStaysWhole) {
  TestNetwork network;
  const TemporaryDirectory phone_saves, backup_saves;
  std::string old_code;
  {
    TestDevice phone(network, phone_saves.path());
    phone.go_online();
    phone.settle();
    rename_request(phone.game(), "Anna");
    phone.settle();
    coin_earn(phone.game(), 500, "level_win_reward");
    phone.sync();
    old_code = phone.state<Account>().player_account_code;
    ASSERT_FALSE(old_code.empty());
  }
  // A second device that still holds the account, as a copy of the folder restored elsewhere would.
  fs::copy(phone_saves.path(), backup_saves.path(), fs::copy_options::recursive);
  const auto old_account = [&] {
    Database db = network.db();  // outlives its rows
    SqlRows row = db.query("SELECT name, coins FROM accounts WHERE code = ?", old_code);
    return row.next() ? std::pair(row.text(0), row.number(1)) : std::pair(std::string(), std::int64_t{-1});
  };
  const auto before = old_account();
  ASSERT_EQ(before.first, "Anna");

  for (const char* copy : {"device_id", "device_id.last"})
    replace_file(phone_saves.file(copy), "PVZ1 damaged: \xff\x01");
  TestDevice phone(network, phone_saves.path());
  phone.step();
  const std::string told(phone.game().dialogs.shown_text());
  EXPECT_NE(told.find(old_code), std::string::npos) << told;
  EXPECT_NE(told.find("«تنظیمات» «دریافت کد انتقال»"), std::string::npos) << told;
  phone.press(Key::enter);
  phone.go_online();
  phone.settle();
  phone.sync();
  EXPECT_NE(phone.state<Account>().player_account_code, old_code);
  EXPECT_EQ(phone.coins(), 3500);  // brought along
  EXPECT_EQ(old_account(), before);

  TestDevice backup(network, backup_saves.path());
  backup.go_online();
  backup.settle();
  sync_link_request(backup.game());
  backup.settle();
  const DeviceLink& shown = backup.state<DeviceLink>();
  ASSERT_EQ(shown.link_shown_account_code, old_code);
  sync_link_confirm(phone.game(), shown.link_shown_account_code, shown.link_shown_code);
  phone.settle();
  EXPECT_EQ(phone.state<Account>().player_account_code, old_code);
  EXPECT_EQ(phone.state<Profile>().profile_name, "Anna");
  EXPECT_EQ(phone.coins(), before.second);
}

// The failure is injected at each step of each write of an earn in turn, as a kill there would leave it.
TEST_F(SaveSafety, AKillAtAnyStepOfAnEarnLeavesNoCoinWithoutItsEvent) {
  const Standing base = standing(launch(folder.path())->game());
  for (int fatal_step = 1;; ++fatal_step) {
    SCOPED_TRACE(fatal_step);
    const TemporaryDirectory work;
    fs::copy(folder.path(), work.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const pid_t child = fork();
    if (child == 0) {
      const auto driver = launch(work.path());
      Game& game = driver->game();
      ASSERT_TRUE(game.saves.flush());
      int steps = 0;
      game.saves.inject_fault([&](WriteStep) { return ++steps == fatal_step && raise(SIGKILL); });
      coin_earn(game, 100, "level_win_reward");
      game.saves.flush();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);

    const auto driver = launch(work.path());
    const Standing found = standing(driver->game());
    EXPECT_LE(found.coins - found.queued, base.coins - base.queued)
        << found.coins << " coins, " << found.queued << " queued";
    EXPECT_TRUE(found.queued == base.queued || found.queued == base.queued + 100) << found.queued;
    if (WIFEXITED(status)) {
      EXPECT_EQ(found.coins, base.coins + 100);
      EXPECT_GT(fatal_step, 5);
      break;
    }
  }
}

// A kill at each write of a round in turn; then every file's first copy, or every file's second copy, has a
// bit flipped or is deleted. What the round before stored is all there, and the killed round is there
// whole or not at all.
TEST_F(SaveSafety, AKillAtAnyWriteThenOneDamagedCopyOfEveryFileLosesNothingStored) {
  Standing stored;
  {
    const auto driver = launch(folder.path());
    play_round(driver->game(), 100, 2);
    stored = standing(driver->game());
  }
  const Standing with_round{stored.coins + 50, 3, stored.queued + 50};
  for (int fatal_step = 1;; ++fatal_step) {
    SCOPED_TRACE(fatal_step);
    const TemporaryDirectory killed;
    fs::copy(folder.path(), killed.path(), fs::copy_options::recursive);
    const pid_t child = fork();
    if (child == 0) {
      const auto driver = launch(killed.path());
      Game& game = driver->game();
      if (!game.saves.flush()) _exit(2);
      int steps = 0;
      game.saves.inject_fault([&](WriteStep) { return ++steps == fatal_step && raise(SIGKILL); });
      coin_earn(game, 50, "level_win_reward");
      commit_level_star(game, 1, 3);
      _exit(game.saves.flush() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool finished = WIFEXITED(status);
    ASSERT_TRUE(!finished || WEXITSTATUS(status) == 0);

    for (const char* copy : {"", ".last"}) {
      for (const bool deleted : {false, true}) {
        SCOPED_TRACE(testing::Message() << "every" << copy << (deleted ? " deleted" : " flipped"));
        const TemporaryDirectory work;
        fs::copy(killed.path(), work.path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(work.path())) {
          const std::string name = entry.path().filename();
          if (!fs::exists(work.file(name + ".last"))) continue;
          const std::string victim = work.file(name + copy);
          if (deleted) {
            fs::remove(victim);
            continue;
          }
          std::fstream file(victim, std::ios::in | std::ios::out | std::ios::binary);
          file.seekg(30);
          const char byte = static_cast<char>(file.get() ^ 8);
          file.seekp(30);
          file.put(byte);
        }
        const auto driver = launch(work.path());
        const Standing found = standing(driver->game());
        if (finished) {
          EXPECT_EQ(found, with_round);
        } else {
          // Each file of the round is there or not; an event may come without its balance, never the other
          // way.
          const auto either = [](int found_value, int before, int after) {
            return found_value == before || found_value == after;
          };
          EXPECT_TRUE(either(found.coins, stored.coins, with_round.coins) &&
                      either(found.stars, stored.stars, with_round.stars) &&
                      either(static_cast<int>(found.queued), static_cast<int>(stored.queued),
                             static_cast<int>(with_round.queued)) &&
                      found.coins - found.queued <= stored.coins - stored.queued)
              << found.coins << " coins, " << found.stars << " stars, " << found.queued << " queued";
        }
      }
    }
    if (finished) break;
  }
}

}  // namespace
}  // namespace parvaz
