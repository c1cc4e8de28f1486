/*
 * Carries out the operator's changes to the database. The functions that write first bring the
 * tables up to date with upgrade_schema, then work within one SqlTransaction and commit after
 * their last statement, so an exception on the way leaves none of their rows. Dates become UTC
 * seconds through tehran_midnight, and account codes become ids through account_by_code, which
 * throws for an unknown code.
 */
#include "server/operator.hpp"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/storage/files.hpp"
#include "server/actions/actions.hpp"
#include "server/schema.hpp"

namespace parvaz {
namespace {

// 12600 seconds ahead of UTC, the same all year round.
constexpr std::int64_t tehran_offset = 3 * 3600 + 30 * 60;
constexpr std::size_t longest_code = 64;

// An id of 0 is taken to mean that no row matched. Callers use this inside their transaction, so
// the throw also undoes what they wrote before it.
std::int64_t account_by_code(Database& db, const std::string& code) {
  const std::int64_t id = db.number("SELECT id FROM accounts WHERE code = ?", code);
  if (id == 0) throw std::runtime_error(fmt::format("there is no account {}", code));
  return id;
}

// Goes by the first bytes and not by the file's name. Neither signature holds a zero byte, which
// would end the literal early.
bool is_picture(const std::string& bytes) {
  return bytes.starts_with("\xFF\xD8\xFF") || bytes.starts_with("\x89PNG\r\n\x1A\n");
}

// Days from 1970-01-01 to a date of the Gregorian calendar.
std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, so that a leap day comes last in its year. January and February
  // belong to the year before.
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto year_of_era = static_cast<unsigned>(year - era * 400);
  // March is month 0 and February month 11; the sum with -3 wraps around in unsigned arithmetic
  // and still comes out right. 1970-01-01 is year 1969, month 10: day 306 of its year and day
  // 135080 of era 4, and 4 * 146097 + 135080 - 719468 is 0.
  const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

}  // namespace

// With `create` set, a file that exists already is accepted as well.
void check_database_exists(const std::string& file, bool create) {
  if (!create && !file_exists(file))
    throw std::runtime_error(fmt::format("there is no database {}; --create makes one", file));
}

std::int64_t tehran_midnight(const std::string& date) {
  unsigned year = 0, month = 0, day = 0;
  char rest = 0;
  // A fourth value read would mean text after the day, and the length of 10 demands leading zeros,
  // so "2026-1-5" is refused. When this is false, the day count below is not reached with a month
  // out of range.
  const bool read = std::sscanf(date.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &rest) == 3 &&
                    date.size() == 10 && month >= 1 && month <= 12 && day >= 1 && year >= 1970 && year < 2200;
  // A day past the month's end would count on into the next month.
  if (!read || day > days_from_civil(month == 12 ? year + 1 : year, month % 12 + 1, 1) -
                         days_from_civil(year, month, 1)) {
    // 2026-02-30 ends here, as 1 February to 1 March is 28 days. For December the next month is
    // January of the following year.
    throw std::runtime_error(fmt::format("{} is no date like 2026-12-26", date));
  }
  // Tehran's midnight comes before that of UTC, so 1970-01-02 gives 86400 - 12600 = 73800.
  return days_from_civil(year, month, day) * 24 * 3600 - tehran_offset;
}

void create_gift_code(Database& db, const GiftCodeOrder& order) {
  const bool plain =
      !order.code.empty() && order.code.size() <= longest_code &&
      order.code.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") ==
          std::string::npos;
  if (!plain) throw std::runtime_error("a code is 1 to 64 letters, digits, '-' and '_'");
  if (order.coins <= 0 || order.coins > largest_operator_amount)
    throw std::runtime_error(fmt::format("--coins is 1 to {}", largest_operator_amount));
  if (order.uses && (*order.uses <= 0 || *order.uses > largest_field_number))
    throw std::runtime_error(fmt::format("--uses is 1 to {}", largest_field_number));
  upgrade_schema(db);
  SqlTransaction transaction(db);
  if (db.number("SELECT 1 FROM gift_codes WHERE code = ?", order.code)) {
    throw std::runtime_error(fmt::format("the code {} exists", order.code));
  }
  // Without a first day the code starts at 0, which is long past, so it is valid at once.
  const std::int64_t from = order.from ? tehran_midnight(*order.from) : 0;
  db.run("INSERT INTO gift_codes (code, coins, starts_at) VALUES (?, ?, ?)", order.code, order.coins, from);
  // What the order leaves out is not written at all, so those columns keep the table's defaults.
  if (order.uses) db.run("UPDATE gift_codes SET uses_left = ? WHERE code = ?", *order.uses, order.code);
  if (order.account) {
    db.run("UPDATE gift_codes SET account = ? WHERE code = ?", account_by_code(db, *order.account),
           order.code);
  }
  if (order.until) {
    const std::int64_t until = tehran_midnight(*order.until);
    // Equal dates are refused too: the last day is not included, so the code would never be valid.
    if (until <= from) throw std::runtime_error("--until is after --from");
    db.run("UPDATE gift_codes SET ends_at = ? WHERE code = ?", until, order.code);
  }
  transaction.commit();
}

void post_message(Database& db, const std::string& title, const std::string& body,
                  const std::optional<std::string>& account, std::int64_t now) {
  if (title.empty() || body.empty()) throw std::runtime_error("a message has a title and a body");
  upgrade_schema(db);
  SqlTransaction transaction(db);
  db.run("INSERT INTO messages (title, body, created_at) VALUES (?, ?, ?)", title, body, now);
  if (account) {
    // account_by_code only selects, so the last inserted id is still the message's, whichever
    // argument is evaluated first.
    db.run("UPDATE messages SET account = ? WHERE id = ?", account_by_code(db, *account),
           db.last_inserted_id());
  }
  transaction.commit();
}

std::int64_t add_house_advert(Database& db, const std::string& picture_file) {
  std::ifstream file(picture_file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // Catches a file that did not open. An empty file gets past this and fails as no picture.
  if (!file.good() && !file.eof()) throw std::runtime_error(fmt::format("cannot read {}", picture_file));
  if (!is_picture(bytes)) throw std::runtime_error(fmt::format("{} is no JPEG or PNG picture", picture_file));
  upgrade_schema(db);
  SqlTransaction transaction(db);
  db.run("INSERT INTO house_adverts (picture) VALUES (?)", bytes);
  const std::int64_t id = db.last_inserted_id();
  transaction.commit();
  return id;
}

WeeklyPrizeBand parse_prize_band(const std::string& text) {
  WeeklyPrizeBand band;
  char rest = 0;
  // The last %c catches trailing text: "1-3:500x" reads four values and is refused. One place is
  // written "4-4:200", and a prize of 0 coins is allowed.
  if (std::sscanf(text.c_str(), "%ld-%ld:%ld%c", &band.rank_from, &band.rank_to, &band.coin_amount, &rest) !=
          3 ||
      band.rank_from < 1 || band.rank_to < band.rank_from || band.rank_to > largest_field_number ||
      band.coin_amount < 0 || band.coin_amount > largest_operator_amount) {
    throw std::runtime_error(
        fmt::format("{} is no prize band like 1-3:500, of at most {} coins", text, largest_operator_amount));
  }
  return band;
}

void schedule_weekly_challenge(Database& db, const std::string& date,
                               const std::vector<WeeklyPrizeBand>& bands) {
  if (bands.empty()) throw std::runtime_error("a challenge has at least one prize band");
  // Worked out before the database is touched, so a bad date leaves the week's earlier bands
  // alone.
  const std::int64_t week = week_of(tehran_midnight(date));
  upgrade_schema(db);
  SqlTransaction transaction(db);
  // Scheduling a week again replaces all its bands. The delete and the inserts share a
  // transaction, so a failure between them keeps the old ones.
  db.run("DELETE FROM weekly_prize_bands WHERE week = ?", week);
  for (const WeeklyPrizeBand& band : bands) {
    db.run("INSERT INTO weekly_prize_bands VALUES (?, ?, ?, ?)", week, band.rank_from, band.rank_to,
           band.coin_amount);
  }
  transaction.commit();
}

void grant(Database& db, const std::string& account, const std::string& type, const std::string& sfx,
           const std::string& key, std::int64_t level) {
  if (type != "jet" && type != "weapon") throw std::runtime_error("--type is jet or weapon");
  upgrade_schema(db);
  SqlTransaction transaction(db);
  db.run("INSERT INTO grants (account, type, sfx, key, level) VALUES (?, ?, ?, ?, ?)",
         account_by_code(db, account), type, sfx, key, level);
  transaction.commit();
}

void ban(Database& db, const std::string& account, const std::string& reason) {
  upgrade_schema(db);
  SqlTransaction transaction(db);
  // OR REPLACE lets the new row take the place of one with the same key, where a plain INSERT
  // would fail.
  db.run("INSERT OR REPLACE INTO bans VALUES (?, ?)", account_by_code(db, account), reason);
  transaction.commit();
}

}  // namespace parvaz
