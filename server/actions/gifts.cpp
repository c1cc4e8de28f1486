// Gift codes, which the operator makes (README.md), and the daily gift of the lucky wheel. A code pays each
// account once, whichever of its two endpoints asks.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "server/access.hpp"
#include "server/actions/actions.hpp"
#include "server/quotas.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::int64_t seconds_per_day = 24 * 3600;
constexpr std::int64_t tehran_offset = 3 * 3600 + 30 * 60;
constexpr std::size_t longest_code = 64;
// Of a code that only so many accounts may use: accounts are cheap to make, addresses are not.
constexpr std::int64_t limited_uses_per_address = 3;

struct GiftCode {
  std::string code;
  std::int64_t coins = 0;
};

// Why the code pays nothing to this account, or nothing when it pays.
std::optional<std::string> gift_refusal(ServerCall& call, const std::string& code) {
  SqlRows row = call.db.query(
      "SELECT active, account, starts_at, ends_at, uses_left, uses_left IS NULL, ends_at IS NULL, account IS NULL"
      " FROM gift_codes WHERE code = ?",
      code);
  if (!row.next()) return "invalid_code";
  if (call.db.number("SELECT 1 FROM gift_redemptions WHERE code = ? AND account = ?", code, call.account)) {
    return "already_used";
  }
  if (row.number(0) == 0) return "inactive";
  if (row.number(7) == 0 && row.number(1) != call.account) return "not_yours";
  if (call.now < row.number(2)) return "not_started";
  if (row.number(6) == 0 && call.now >= row.number(3)) return "expired";
  if (row.number(5) == 0 &&
      (row.number(4) <= 0 || call.db.number("SELECT count(*) FROM gift_redemptions"
                                            " WHERE code = ? AND address = ?",
                                            code, call.address) >= limited_uses_per_address)) {
    return "exhausted";
  }
  return std::nullopt;
}

// A code is guessed by the account, the device and the address at once; each is closed after so many wrong
// codes.
std::array<std::string, 3> guessers(ServerCall& call) {
  return {fmt::format("account {}", call.account), "device " + call.device, "address " + call.address};
}

// Takes one use of the code for the account, or refuses.
std::variant<GiftCode, std::string> take_gift(ServerCall& call, std::string_view typed) {
  std::string code{typed};
  std::erase(code, ' ');
  Quota& wrong_codes = call.quotas->wrong_gift_codes;
  const std::array<std::string, 3> guesser = guessers(call);
  if (std::ranges::any_of(guesser,
                          [&](const std::string& key) { return wrong_codes.used_up(key, call.now); }))
    return std::string{"too_many_attempts"};
  std::optional<std::string> refusal =
      code.empty() || code.size() > longest_code ? "invalid_code" : gift_refusal(call, code);
  if (refusal == "invalid_code") {
    for (const std::string& key : guesser) wrong_codes.count(key, call.now);
  }
  if (refusal) return *refusal;
  call.db.run("INSERT INTO gift_redemptions (code, account, ts, address) VALUES (?, ?, ?, ?)", code,
              call.account, call.now, call.address);
  call.db.run("UPDATE gift_codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left IS NOT NULL",
              code);
  return GiftCode{code, call.db.number("SELECT coins FROM gift_codes WHERE code = ?", code)};
}

std::int64_t tehran_day(std::int64_t utc) {
  return (utc + tehran_offset) / seconds_per_day;
}

}  // namespace

json serve_gift_redeem(ServerCall& call) {
  auto taken = take_gift(call, call.form.text("code"));
  if (const auto* refusal = std::get_if<std::string>(&taken)) return failure(*refusal);
  const GiftCode& gift = std::get<GiftCode>(taken);
  count_coin_event(call, "gift:" + gift.code, gift.coins, "gift_code");
  return success({{"coins", coin_balance(call)}, {"coins_added", gift.coins}});
}

// The older endpoint names the coins and leaves the paying to the game, whose coin event the next sync
// brings; so it never changes the balance itself. "0": used or wrong; "3": an unknown device; "-4": banned.
json serve_older_gift(ServerCall& call) {
  call.account = account_of_device(call);
  if (call.account == 0) return "3";
  if (call.db.number("SELECT 1 FROM bans WHERE account = ?", call.account)) return "-4";
  auto taken = take_gift(call, call.form.text("GiftCode"));
  if (std::holds_alternative<std::string>(taken)) return "0";
  return std::to_string(std::get<GiftCode>(taken).coins);
}

// `type` "vis" asks whether today's gift is still to be had ("1") or not ("3"); "off" uses it.
json serve_daily_gift(ServerCall& call) {
  call.account = account_of_device(call);
  const std::int64_t today = tehran_day(call.now);
  const std::string& type = call.form.text("type");
  if (call.account == 0 || call.db.number("SELECT 1 FROM bans WHERE account = ?", call.account)) return "3";
  if (type == "off") {
    call.db.run("INSERT OR REPLACE INTO daily_gifts VALUES (?, ?)", call.account, today);
    return "ok";
  }
  require(type == "vis");
  return call.db.number("SELECT 1 FROM daily_gifts WHERE account = ? AND day = ?", call.account, today) ? "3"
                                                                                                        : "1";
}

}  // namespace parvaz
