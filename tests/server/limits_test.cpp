#include <atomic>
#include <thread>

#include "server/operator.hpp"
#include "server/pass_hashing.hpp"
#include "tests/server/server_test.hpp"

namespace parvaz {
namespace {

using ServerLimits = ServerTest;

// Strangers' guesses close their own devices and addresses, and the account to those addresses alone; the
// owner, on the device that holds the account or on a new one at an address of its own, always gets in.
TEST_F(ServerLimits, GuessesLockOutTheStrangerAndNeverTheOwner) {
  ask(anna, "recovery_set", {{"pass", "anna's long pass"}});
  const std::string code = ask(anna, "restore")["account_code"];
  struct Proof {
    const char* action;
    const char* field;
    int per_address;  // guesses before the address is closed: a pass's are rationed by its hashing
  };
  int round = 0;
  for (const Proof proof : {Proof{"link_confirm", "link_code", 20}, Proof{"recover", "pass", 10}}) {
    SCOPED_TRACE(proof.action);
    ++round;
    now += 3600;  // past every earlier guess
    const bool link = proof.field == std::string("link_code");
    const auto right = [&] {
      return link ? ask(anna, "link_request")["link_code"].get<std::string>() : "anna's long pass";
    };
    const auto guess = [&](const std::string& address, const std::string& device, const std::string& value) {
      return ask_from(address, {device}, proof.action,
                      {{"account_code", code}, {proof.field, value}})["message"];
    };
    const auto address = [&](int guesser) { return fmt::format("10.0.{}.{}", round, guesser); };
    // Made-up devices, five guesses each, from a few addresses, until the account has fifty wrong.
    for (int n = 0; n < 50; ++n)
      EXPECT_EQ(guess(address(n / proof.per_address), fmt::format("made up {}", n / 5), "wrong"),
                "invalid_code");
    EXPECT_EQ(guess(address(0), "made up 98", right()), "too_many_attempts");  // an address that is full
    EXPECT_EQ(guess(address(49 / proof.per_address), "made up 99", right()), "too_many_attempts");
    EXPECT_EQ(guess("10.0.9.9", anna.device, right()), nullptr);  // the device that holds the account
    EXPECT_EQ(guess("192.168.1.5", fmt::format("new phone for {}", proof.action), right()), nullptr);
  }
}

// Each address has one pass in line, and the line serves first who has hashed least, so that an owner's one
// attempt goes ahead of the strangers who hash in a loop.
TEST_F(ServerLimits, AnOwnersRecoveryGetsItsTurnBesideManyHashingAddresses) {
  ask(anna, "recovery_set", {{"pass", "anna's long pass"}});
  const std::string code = ask(anna, "restore")["account_code"];
  constexpr int hostile = 40;
  std::vector<TestPlayer> hashers;
  for (int n = 0; n < hostile; ++n)
    hashers.push_back(enrol(fmt::format("hasher {}", n), fmt::format("10.1.0.{}", n)));
  std::atomic<bool> stop = false;
  std::atomic<int> hashed = 0;
  std::vector<std::thread> threads;
  std::mutex asking;  // the fixture's nonce counter is not shared safely
  for (int n = 0; n < hostile; ++n) {
    threads.emplace_back([&, n] {
      while (!stop) {
        FormFields fields;
        {
          const std::lock_guard lock(asking);
          fields = envelope(hashers[n], "recovery_set");
        }
        fields.emplace_back("pass", "another pass");
        if (post("recovery_set", form_encode(fields), fmt::format("10.1.0.{}", n))["status"] == "success")
          ++hashed;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  // Once each stranger has hashed, as they do who hash in a loop.
  while (hashed < hostile) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  FormFields fields;
  {
    const std::lock_guard lock(asking);
    fields = envelope({"anna's new phone"}, "recover");
  }
  fields.insert(fields.end(), {{"account_code", code}, {"pass", "anna's long pass"}});
  const json recovered = post("recover", form_encode(fields), "192.168.1.5");
  stop = true;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(recovered["status"], "success") << recovered.dump();
}

// The passes in line each hold a worker of the listener: the line is kept short, and a full line takes an
// owner's first attempt in place of a stranger's next one.
TEST(PassHashingLine, IsKeptShortAndLetsInFirstWhoHashedLeast) {
  PassHashing hashing({.at_once = 1, .waiting = 3});
  constexpr int strangers = 8;
  const auto address = [](int n) { return fmt::format("10.3.0.{}", n); };
  for (int n = 0; n < strangers; ++n) hashing.hash("a pass", "salt", address(n));
  std::atomic<int> refused = 0;
  std::vector<std::thread> threads;
  for (int n = 0; n < strangers; ++n) {
    threads.emplace_back([&, n] {
      try {
        hashing.hash("a pass", "salt", address(n));
      } catch (const Refusal&) {
        ++refused;
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_NO_THROW(hashing.hash("the owner's pass", "salt", "192.168.1.5"));
  for (std::thread& thread : threads) thread.join();
  EXPECT_GE(refused, strangers - 3);  // one hashed, and at most two waited behind the owner
}

TEST_F(ServerLimits, GiftCodesCannotBeGuessedOrDrainedByAccountsMadeOnTheSpot) {
  create_gift_code(db, {.code = "NOWRUZ", .coins = 100});
  create_gift_code(db, {.code = "FIRST30", .coins = 100, .uses = 30});
  const auto redeem = [&](const std::string& address, const TestPlayer& player, const char* code) {
    return ask_from(address, player, "gift_redeem", {{"code", code}})["message"];
  };

  // By the account (and its device): ten wrong codes close it, also to the right one; others are open.
  for (int n = 0; n < 10; ++n) EXPECT_EQ(redeem("10.2.0.1", anna, "GUESS"), "invalid_code");
  EXPECT_EQ(redeem("10.2.0.1", anna, "NOWRUZ"), "too_many_attempts");
  EXPECT_EQ(server.get("/game/gift.php?Device_ID=anna%27s%20phone&GiftCode=NOWRUZ", {"10.2.0.9"}), "0");
  EXPECT_EQ(redeem("10.2.0.2", enrol("bob's phone", "10.2.0.2"), "NOWRUZ"), nullptr);

  // By the address, whatever accounts and devices it names.
  for (int n = 0; n < 10; ++n)
    EXPECT_EQ(redeem("10.2.0.3", enrol(fmt::format("guesser {}", n), "10.2.0.3"), "GUESS"), "invalid_code");
  enrol("dan's phone", "10.2.0.6");
  EXPECT_EQ(server.get("/game/gift.php?Device_ID=dan%27s%20phone&GiftCode=NOWRUZ", {"10.2.0.3"}), "0");
  EXPECT_EQ(server.get("/game/gift.php?Device_ID=dan%27s%20phone&GiftCode=NOWRUZ", {"10.2.0.6"}), "100");

  // Accounts made on the spot: one address makes twenty an hour, and a code of limited uses pays three
  // accounts of one address.
  std::vector<TestPlayer> made;
  for (int n = 0; n < 29; ++n) {
    const json answer = ask_from("10.2.0.4", {fmt::format("made up {}", n)}, "register");
    if (answer["status"] == "success") made.push_back({fmt::format("made up {}", n), answer["auth_token"]});
  }
  ASSERT_EQ(made.size(), 20u);
  int paid = 0;
  for (const TestPlayer& player : made) paid += redeem("10.2.0.4", player, "FIRST30").is_null();
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(redeem("10.2.0.5", enrol("carol's phone", "10.2.0.5"), "FIRST30"), nullptr);
}

TEST_F(ServerLimits, NamesThatPassForOneAnotherAndReservedNamesAreTaken) {
  ask(enrol("bob's phone"), "rename", {{"name", "کیان"}});
  ask(enrol("cyd's phone"), "rename", {{"name", "Ali"}});
  int phones = 0;
  for (const char* name : {"فاطمه", "آرش", "رئیس", "Reza7"})
    ask(enrol(fmt::format("phone {}", ++phones)), "rename", {{"name", name}});
  enrol("dan's phone");
  db.run("UPDATE accounts SET name = 'Dara' WHERE id = (SELECT max(id) FROM accounts)");  // by hand
  const std::int64_t next_account = db.number("SELECT max(id) FROM accounts") + 1;
  const std::string base_bot = [&] {
    SqlRows row = db.query("SELECT name FROM base_bots LIMIT 1");
    return row.next() ? row.text(0) : "";
  }();
  const std::pair<std::string, json> cases[] = {
      {"كيان", "name_taken"},  // Arabic kaf and yeh
      {"کيان", "name_taken"},  // ... one of them
      {"AIi", "name_taken"},
      {"dara", "name_taken"},                                       // a capital i for a small L
      {"ghost", "name_taken"},                                      // a bot of the duels
      {base_bot, "name_taken"},                                     // a bot of the bases
      {fmt::format("خلبان {}", 100 + next_account), "name_taken"},  // the default of an account to come
      {"خلبان ۱۰۱", "name_taken"},                                  // ... in Persian digits
      {"فاطمة", "name_taken"},                                      // teh marbuta for heh
      {"ارش", "name_taken"},                                        // alef for alef with madda
      {"رییس", "name_taken"},                                       // yeh for yeh with hamza
      {"Reza۷", "name_taken"},                                      // a Persian digit for a Latin one
      {"A۱i", "name_taken"},                                        // ... and for the letter it looks like
      {"کی\u200cان", "bad_chars"},                                  // a zero-width non-joiner
      {"کی\u200dان", "bad_chars"},                                  // ... joiner
      {"کیـان", "bad_chars"},                                       // a tatweel
      {"کیَان", "bad_chars"},                                        // a diacritic
      {"خلبان ١٠١", "bad_chars"},                                   // Arabic-Indic digits
      {"کیانا", nullptr},
  };
  for (const auto& [name, message] : cases)
    EXPECT_EQ(ask(anna, "rename", {{"name", name}})["message"], message) << name;
  // Its own default name an account may take back.
  EXPECT_EQ(ask(anna, "rename", {{"name", fmt::format("خلبان {}", 100 + 1)}})["status"], "success");
  // A search by name folds alike.
  db.run("UPDATE bases SET city_info = 'x'");
  EXPECT_EQ(ask(anna, "friend_find", {{"name", "كيان"}})["name"], "کیان");

  // Keys stored before the letters were folded as they are now are taken anew when the server starts.
  db.run("UPDATE accounts SET name_key = 'as folded before' WHERE name = 'فاطمه'");
  db.run("PRAGMA user_version = 5");
  const GameServer restarted{{folder.file("db"), key, [this] { return now; }, false}};
  EXPECT_EQ(db.number("SELECT count(*) FROM accounts WHERE name = 'فاطمه' AND name_key = 'فاطمه'"), 1);
}

TEST_F(ServerLimits, TheOperatorsDatesAndAmountsAreChecked) {
  for (const char* date : {"2027-02-30", "2027-02-29", "2026-04-31", "2026-13-01", "2026-1-1", "2026-12-26x"})
    EXPECT_THROW(tehran_midnight(date), std::runtime_error) << date;
  EXPECT_EQ(tehran_midnight("2028-02-29") - tehran_midnight("2028-02-28"), 24 * 3600);
  EXPECT_THROW(parse_prize_band("1-1:2000000000"), std::runtime_error);
  EXPECT_THROW(create_gift_code(db, {.code = "HUGE", .coins = 2'000'000'000}), std::runtime_error);
  EXPECT_THROW(check_database_exists(folder.file("mistyped.db"), false), std::runtime_error);
  EXPECT_NO_THROW(check_database_exists(folder.file("mistyped.db"), true));
  EXPECT_NO_THROW(check_database_exists(folder.file("db"), false));

  // A prize set by hand that would take the balance past what it holds pays what fits, and later weeks'
  // prizes are claimed as ever.
  ask(anna, "sync", sync_fields({coin_event("earned", 1000)}));
  db.run("UPDATE weekly_rewards SET coin_amount = 2000000000 WHERE rank_from = 1");
  ask(anna, "weekly_start");
  now += 60;
  ask(anna, "weekly_submit", {{"score", "10"}});
  now += 7 * 24 * 3600;
  ask(anna, "weekly_start");
  now += 60;
  ask(anna, "weekly_submit", {{"score", "10"}});
  now += 7 * 24 * 3600;
  const json claimed = ask(anna, "weekly_claim");
  EXPECT_EQ(claimed["status"], "ok");
  EXPECT_EQ(claimed["coins"], 2'000'000'000);
  EXPECT_EQ(db.number("SELECT count(*) FROM weekly_scores WHERE NOT claimed"), 0);
}

}  // namespace
}  // namespace parvaz
