// What an operator does to a server's database from the command line (README.md). Each is one transaction and
// throws std::runtime_error, naming what is wrong, for input that it cannot take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/database.hpp"

namespace parvaz {

// The most coins that a gift code or a weekly prize pays one account.
inline constexpr std::int64_t largest_operator_amount = 10'000'000;

// Refuses a database file that is not there, a mistyped name, unless it is to be made.
void check_database_exists(const std::string& file, bool create);

// "2026-12-26": midnight of that day in Tehran, in UTC seconds.
std::int64_t tehran_midnight(const std::string& date);

struct GiftCodeOrder {
  std::string code;  // letters, digits, '-' and '_'
  std::int64_t coins = 0;
  std::optional<std::int64_t> uses;        // how many accounts in all; no limit when absent
  std::optional<std::string> account;      // the only account that may use it, by its code
  std::optional<std::string> from, until;  // dates; from the first, up to (not into) the second
};
void create_gift_code(Database& db, const GiftCodeOrder& order);

// To everyone, or to one account by its code.
void post_message(Database& db, const std::string& title, const std::string& body,
                  const std::optional<std::string>& account, std::int64_t now);

// Returns the advert's number. The picture is a JPEG or PNG file.
std::int64_t add_house_advert(Database& db, const std::string& picture_file);

// "1-3:500" is the places 1 to 3, 500 coins each.
struct WeeklyPrizeBand {
  std::int64_t rank_from = 0, rank_to = 0, coin_amount = 0;
};
WeeklyPrizeBand parse_prize_band(const std::string& text);
// The week that holds the date pays by these bands, in their order.
void schedule_weekly_challenge(Database& db, const std::string& date,
                               const std::vector<WeeklyPrizeBand>& bands);

void grant(Database& db, const std::string& account, const std::string& type, const std::string& sfx,
           const std::string& key, std::int64_t level);
void ban(Database& db, const std::string& account, const std::string& reason);

}  // namespace parvaz
