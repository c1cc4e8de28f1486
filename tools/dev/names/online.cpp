/*
 * Names coins, account, fuel, messages and rank as numbers, some of which can also be set. The
 * values come from two places, the game's state in memory and the server's database file, which is
 * opened again for each question, so the two may differ. Setters go through the calls that the
 * game and its server use themselves, except for the pending rank, which is written directly.
 */
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "core/wallet.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"
#include "online/account.hpp"
#include "online/adverts/adverts.hpp"
#include "online/coin_ledger.hpp"
#include "online/fuel.hpp"
#include "online/inbox.hpp"
#include "online/live_operations.hpp"
#include "online/ranks/ranks.hpp"
#include "online/sync.hpp"
#include "server/database.hpp"
#include "server/database_copy.hpp"
#include "server/operator.hpp"

namespace parvaz {
namespace {

// From the database of the game's own server, which lies beside the saves; 0 without one, or when it does not
// open, as in a read-only folder.
double ask_server(const Game& game, Sql question) {
  const std::string file = game.saves.path_of("server.db");
  // Asked before opening, so that a game without a server reads as 0 without a warning in the log
  // at each read.
  if (!file_exists(file)) return 0;
  try {
    return static_cast<double>(Database{file, false}.number(question));
  } catch (const DatabaseError& error) {
    log_warning("[dev] the server's database does not open: {}", error.what());
    return 0;
  }
}

}  // namespace

void name_online_state(NamedState& names) {
  // These must stay references: the lambdas below capture them with [&], which binds to the
  // objects they refer to, while a plain local would be gone when this function returns.
  Game& game = names.game;
  Wallet& wallet = game.state<Wallet>();
  CoinLedger& ledger = game.state<CoinLedger>();

  // Set through the ledger, or the next sync would take the change back.
  names.add_number(
      "coin1", [&] { return wallet.coin1; },
      [&](double coins) {
        // Clamped while still a double, since casting one that is out of an int's range is
        // undefined. With 50 coins, asking for 80 gives a gain of 30, so the earning gets 30 and
        // the spending -30; asking for 20 gives them -30 and 30.
        const int gain = static_cast<int>(std::clamp<double>(coins, 0, largest_number)) - wallet.coin1;
        coin_earn(game, gain, "developer");
        std::ignore = coin_spend(game, -gain, "developer");
      });
  names.add_number("coin_events", [&] { return static_cast<double>(ledger.coin_event_queue.size()); });
  names.add_number("coin_battle_pending", [&] { return ledger.coin_battle_pending; });

  names.add_number("registered", [&] { return game.state<Account>().registered(); });
  names.add_number("restore_pending", [&] { return game.state<Account>().restore_pending; });
  names.add_number("net_synced_once", [&] { return game.state<AccountSync>().net_synced_once; });
  names.add_number("sync_in_progress", [&] { return game.state<AccountSync>().sync_in_progress(); });
  names.add_number("fuel_known", [&] { return game.state<AccountFuel>().fuel_known; });
  // The server owns the fuel: setting this, to an opponent's id, has it take that of one battle.
  names.add_number(
      "fuel_battle_start",
      [&] { return game.state<AccountFuel>().battle_start.status == FuelStatus::pending; },
      [&](double opponent) { fuel_battle_start(game, std::llround(opponent)); });
  names.add_number("player_banned", [&] { return game.state<LiveOperations>().player_banned; });

  // The sum over all accounts, so it is one player's balance only while there is a single account.
  names.add_number("server_coins", [&] { return ask_server(game, "SELECT sum(coins) FROM accounts"); });
  // As an operator would: a gift code "PARVAZ" of that many coins, and that many messages to everyone.
  names.add_number(
      "server_gift_code",
      [&] { return ask_server(game, "SELECT coins FROM gift_codes WHERE code = 'PARVAZ'"); },
      [&](double coins) {
        Database db{game.saves.path_of("server.db"), false};
        create_gift_code(db, {.code = "PARVAZ", .coins = static_cast<std::int64_t>(coins)});
        note_outside_write(db);
      });
  // Reading counts all the messages stored, while setting posts that many more and removes none.
  names.add_number(
      "server_messages", [&] { return ask_server(game, "SELECT count(*) FROM messages"); },
      [&](double count) {
        Database db{game.saves.path_of("server.db"), false};
        // A fraction is cut off, and 0 or less posts nothing. Each message is dated 3600 further
        // back than the one before, so number 3 lies 10800 before now and the highest number is
        // the oldest.
        for (int n = 1; n <= static_cast<int>(count); ++n) {
          post_message(
              db, fmt::format("گزارش شماره‌ی {}", n),
              "خلبانان عزیز، چالش هفتگی این هفته آغاز شد. با بیشترین امتیاز در نبرد بی‌پایان به صدر جدول برسید "
              "و سکه‌ی پاداش بگیرید.",
              std::nullopt, game.clock.utc() - 3600 * n);
        }
        note_outside_write(db);
      });
  names.add_number("unread_count", [&] { return game.state<Inbox>().unread_count; });
  names.add_number("inbox_messages",
                   [&] { return static_cast<double>(game.state<Inbox>().messages.size()); });
  names.add_number("server_stars",
                   [&] { return ask_server(game, "SELECT sum(esy + hard + vhard) FROM levels"); });

  Rank& rank = game.state<Rank>();
  names.add_number("rank_idx", [&] { return rank.rank_idx; });
  names.add_number(
      "rank_up_pending", [&] { return rank.rank_up_pending.value_or(-1); },
      [&](double reached) {
        // Cleared first, so that a negative number leaves none pending, which then reads as -1;
        // anything above `top_rank` is held to it.
        rank.rank_up_pending.reset();
        if (reached >= 0) rank.rank_up_pending = static_cast<int>(std::min<double>(reached, top_rank));
      });
  names.add_number("video_ready", [&] { return game.state<Adverts>().video_ready(); });
}

}  // namespace parvaz
