// The built-in server's database against kills, flipped bits and deleted files.
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "server/local_server.hpp"
#include "server/secrets.hpp"
#include "tests/server/kill_at_write.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t test_now = 1'800'000'000;
// The server's clock, which an attack's report must find past the intro's countdown.
std::int64_t server_now = test_now;

// Signed requests to a local server.
class Client {
 public:
  explicit Client(LocalServer& local) : server(local) {}

  json ask(const TestPlayer& player, std::string_view action, const FormFields& params = {}) {
    static int requests = 0;  // of every client of this process, which the server must not take as replayed
    const std::string nonce = fmt::format("{}-{}", getpid(), ++requests);
    FormFields fields{{"device_id", player.device},
                      {"ts", std::to_string(test_now)},
                      {"nonce", nonce},
                      {"sig", sha1_hex(fmt::format("{0}|{1}|{2}|{3}|{4}|{0}", server.signing_key(), action,
                                                   player.device, test_now, nonce))},
                      {"token", player.token}};
    fields.insert(fields.end(), params.begin(), params.end());
    return json::parse(server.requests().post(fmt::format("/game/api/{}.php", action), form_encode(fields)));
  }

 private:
  LocalServer& server;
};

FormFields sync_with(int coins, const std::string& id, int stars) {
  return {{"coin_events", json::array({{{"id", id}, {"delta", coins}, {"reason", "test"}}}).dump()},
          {"levels", json::array({{{"n", 1}, {"esy", stars}, {"hard", 0}, {"vhard", 0}}}).dump()},
          {"profile", json{{"avatar_id", 1}, {"jet_id", 2}, {"minutes", 3}, {"score", 0}}.dump()}};
}

// What the account holds on the server, as far as the requests below change it.
struct Holdings {
  std::int64_t coins = 0, stars = 0, courage = 0;
  std::string base;
  friend bool operator==(const Holdings&, const Holdings&) = default;
};

Holdings holdings(Client& client, const TestPlayer& player) {
  const json synced = client.ask(player, "sync", sync_with(0, "nothing", 0));
  const json base = client.ask(player, "base_get");
  if (synced["status"] != "success" || base["status"] != "success") return {};
  return {synced["coins"], synced["total_stars"], base["base"]["courage_medal"], base["base"]["city_info"]};
}

// The requests, each of which the server acknowledges before the next, and what each leaves.
struct Step {
  std::function<json(Client&, const TestPlayer&)> send;
  Holdings after;
};

class DatabaseCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    LocalServer local(folder.path(), [] { return server_now; });
    Client client(local);
    player = {"phone-of-anna", client.ask({"phone-of-anna"}, "register").at("auth_token")};
    client.ask(player, "base_get");
    start = holdings(client, player);
  }

  static void flip_bit(const std::string& file) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(0, std::ios::end);
    const std::streamoff at = stream.tellg() / 2 + 7;
    stream.seekg(at);
    const char byte = static_cast<char>(stream.get() ^ 16);
    stream.seekp(at);
    stream.put(byte);
  }

  TemporaryDirectory folder;
  TestPlayer player;
  Holdings start;
};

// A kill at each of SQLite's writes in turn, then each of the files flipped or deleted: every answered
// request is still there, and the one cut short is there whole or not at all.
TEST_F(DatabaseCopyTest, AKillAtAnyWriteThenAnyOneDamagedFileLosesNothingAcknowledged) {
  // The least base that the editor can make, and a balloon.
  const std::string layout =
      "M_1:6400:1330:1.5:*M_5:6200:1376:1:*M_5:6000:1376:1:*M_5:5800:1376:1:*M_5:5600:1376:1:*B_5:3000:900:1:*";
  std::vector<Step> steps = {
      {[](Client& c, const TestPlayer& p) { return c.ask(p, "sync", sync_with(5000, "e1", 3)); }},
      {[&](Client& c, const TestPlayer& p) {
        return c.ask(p, "base_save", {{"city_info", layout}, {"level_city", "4"}});
      }},
      {[](Client& c, const TestPlayer& p) {
        return c.ask(p, "battle_start", {{"opponent_id", "-3"}});
      }},
      {[](Client& c, const TestPlayer& p) {
        server_now += 7;
        return c.ask(p, "battle_report", {{"opponent_id", "-3"}, {"won", "1"}});
      }},
      {[](Client& c, const TestPlayer& p) { return c.ask(p, "sync", sync_with(300, "e2", 3)); }},
  };
  {
    // What each step leaves, when nothing cuts it short.
    const TemporaryDirectory reference;
    fs::copy(folder.path(), reference.path(), fs::copy_options::recursive);
    LocalServer local(reference.path(), [] { return server_now; });
    Client client(local);
    for (Step& step : steps) {
      const json answer = step.send(client, player);
      ASSERT_EQ(answer["status"], "success") << answer.dump();
      step.after = holdings(client, player);
    }
    ASSERT_EQ(steps.back().after.coins, start.coins + 5300 - (start.coins + 5000 - steps[1].after.coins));
    ASSERT_EQ(steps.back().after.courage, start.courage + 1);
    ASSERT_EQ(steps.back().after.base, layout);
  }

  const std::vector<std::pair<const char*, bool>> harms = {{"", false},
                                                           {"server.db", false},
                                                           {"server.db", true},
                                                           {"server.db-wal", false},
                                                           {"server.db-wal", true},
                                                           {"server.db.last", false},
                                                           {"server.db.last", true}};
  for (int fatal_write = 1;; ++fatal_write) {
    SCOPED_TRACE(fatal_write);
    const TemporaryDirectory killed;
    fs::copy(folder.path(), killed.path(), fs::copy_options::recursive);
    int acknowledged[2];
    ASSERT_EQ(pipe(acknowledged), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(acknowledged[0]);
      kill_at_write(0);  // so that the server's connections count too
      LocalServer local(killed.path(), [] { return server_now; });
      Client client(local);
      kill_at_write(fatal_write);
      for (const Step& step : steps) {
        if (step.send(client, player)["status"] != "success") _exit(2);
        if (write(acknowledged[1], "+", 1) != 1) _exit(3);
      }
      // Without the server's own clean-up at its end, as after a kill.
      _exit(0);
    }
    close(acknowledged[1]);
    int answered = 0;
    for (char mark; read(acknowledged[0], &mark, 1) == 1;) ++answered;
    close(acknowledged[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool finished = WIFEXITED(status);
    ASSERT_TRUE(!finished || WEXITSTATUS(status) == 0) << WEXITSTATUS(status);

    const Holdings& acknowledged_state = answered == 0 ? start : steps[answered - 1].after;
    for (const auto& [file, deleted] : harms) {
      SCOPED_TRACE(testing::Message() << file << (deleted ? " deleted" : " flipped"));
      const TemporaryDirectory work;
      fs::copy(killed.path(), work.path(), fs::copy_options::recursive);
      if (*file && !fs::exists(work.file(file))) continue;
      if (*file && deleted) fs::remove(work.file(file));
      if (*file && !deleted) flip_bit(work.file(file));
      LocalServer local(work.path(), [] { return server_now; });
      Client client(local);
      const Holdings found = holdings(client, player);
      const bool cut_short = !finished && answered < static_cast<int>(steps.size());
      EXPECT_TRUE(found == acknowledged_state || (cut_short && found == steps[answered].after))
          << answered << " answered: " << found.coins << " coins, " << found.stars << " stars, "
          << found.courage << " courage, base " << found.base;
    }
    if (finished) break;
  }
}

TEST_F(DatabaseCopyTest, OneDamagedFileIsToldOfOnceAndNoCopyMeansAFreshStart) {
  const auto open = [&] { return LocalServer(folder.path(), [] { return server_now; }).start(); };
  EXPECT_EQ(open(), DatabaseStart::sound);
  flip_bit(folder.file("server.db"));
  EXPECT_EQ(open(), DatabaseStart::from_copy);
  EXPECT_EQ(open(), DatabaseStart::sound);
  {
    LocalServer local(folder.path(), [] { return server_now; });
    Client client(local);
    EXPECT_EQ(holdings(client, player), start);
  }
  const std::string rubble(8192, 'x');
  replace_file(folder.file("server.db.last"), rubble);
  replace_file(folder.file("server.db"), rubble);
  EXPECT_EQ(open(), DatabaseStart::afresh);
  EXPECT_EQ(open(), DatabaseStart::sound);
  EXPECT_TRUE(read_file(folder.file("server.db.unreadable2")) == rubble);  // beside the flipped one
}

// As the version before left it: no count of copies, no copy, and a write-ahead log of a game that was
// killed. Beside it, what a kill during a copy left a while ago.
TEST_F(DatabaseCopyTest, ADatabaseOfTheVersionBeforeOpensAsItIsAndLeftoversOfCopiesGo) {
  {
    LocalServer local(folder.path(), [] { return server_now; });
    Client client(local);
    ASSERT_EQ(client.ask(player, "sync", sync_with(700, "before", 2))["status"], "success");
    start = holdings(client, player);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("server.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE kept_copies", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const TemporaryDirectory killed;
    for (const char* file : {"server.db", "server.db-wal"}) fs::copy(folder.file(file), killed.file(file));
    fs::remove_all(folder.path());
    fs::copy(killed.path(), folder.path());
  }
  const std::vector<std::string> leftovers = {"server.db.last.0123abcd.tmp", "server.db.89abcdef.tmp"};
  for (const std::string& name : leftovers) {
    replace_file(folder.file(name), std::string(50'000, 'p'));
    fs::last_write_time(folder.file(name), fs::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  replace_file(folder.file("server.db.last.fedcba98.tmp"), "being written now");

  EXPECT_EQ(LocalServer(folder.path(), [] { return server_now; }).start(), DatabaseStart::sound);
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(folder.file(name))) << name;
  EXPECT_TRUE(fs::exists(folder.file("server.db.last.fedcba98.tmp")));
  EXPECT_TRUE(fs::exists(folder.file("server.db.last")));
  fs::remove(folder.file("server.db-wal"));  // the copy now holds what the log alone held
  LocalServer local(folder.path(), [] { return server_now; });
  Client client(local);
  EXPECT_EQ(holdings(client, player), start);
}

// Where nothing can be written the database cannot be judged, let alone mended: it is left as it is, and the
// player is told nothing.
TEST_F(DatabaseCopyTest, ADatabaseInAReadOnlyFolderIsLeftAsItIs) {
  const TemporaryDirectory mount_point;
  if (::mount("tmpfs", mount_point.path().c_str(), "tmpfs", 0, "size=4m") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  fs::copy(folder.path(), mount_point.path(), fs::copy_options::recursive);
  ASSERT_EQ(::mount(nullptr, mount_point.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  EXPECT_EQ(check_database(mount_point.file("server.db")), DatabaseStart::sound);
  EXPECT_FALSE(fs::exists(mount_point.file("server.db.unreadable")));
  EXPECT_THROW(LocalServer(mount_point.path(), [] { return server_now; }), std::runtime_error);
  ::umount(mount_point.path().c_str());
}

TEST(LocalServerKey, AnUnusableKeyIsMadeAnewAndAnOperatorsIsRefused) {
  const TemporaryDirectory folder;
  const std::string path = folder.file("server.key");
  for (const std::string& damaged :
       {std::string(), std::string("\n"), std::string("short\n"),
        std::string("abc\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c")}) {
    SCOPED_TRACE(damaged);
    replace_file(path, damaged);
    const std::string key = LocalServer(folder.path()).signing_key();
    EXPECT_EQ(key.size(), 49u);
    EXPECT_EQ(LocalServer(folder.path()).signing_key(), key);
    replace_file(path, damaged);
    if (damaged != "short\n") {
      EXPECT_THROW(load_or_make_key(path), std::runtime_error);
      EXPECT_TRUE(read_file(path) == damaged);  // left for the operator to look into
    }
  }
  replace_file(path, "operators_own_key_of_24\n");
  EXPECT_EQ(load_or_make_key(path), "operators_own_key_of_24");
}

}  // namespace
}  // namespace parvaz
