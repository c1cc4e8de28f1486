// Older endpoints that answer with a plain text: the player's name, the house adverts and the version check.
#include <fmt/core.h>

#include "server/access.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

// The build that this server expects; a lower one is told that a newer build exists.
constexpr int newest_build = 761;

// The newest house advert that the account has not opened.
std::int64_t next_advert(ServerCall& call) {
  return call.db.number(
      "SELECT id FROM house_adverts WHERE id NOT IN (SELECT advert FROM advert_views WHERE account = ?)"
      " ORDER BY id DESC",
      call.account);
}

}  // namespace

// The account's name, "0" when it has none.
json serve_login(ServerCall& call) {
  SqlRows row = call.db.query("SELECT name FROM accounts WHERE id = ?", call.account);
  const std::string name = row.next() ? row.text(0) : "";
  return name.empty() ? "0" : name;
}

json serve_get_ads(ServerCall& call) {
  call.account = account_of_device(call);
  if (call.account == 0) return "no_device";
  const std::int64_t advert = next_advert(call);
  return advert == 0 ? "not_found" : std::to_string(advert);
}

// The player opened the advert that the last "get_ads" named.
json serve_add_ads(ServerCall& call) {
  call.account = account_of_device(call);
  if (const std::int64_t advert = call.account != 0 ? next_advert(call) : 0) {
    call.db.run("INSERT OR IGNORE INTO advert_views VALUES (?, ?)", call.account, advert);
  }
  return "ok";
}

json serve_ads_picture(ServerCall& call) {
  SqlRows row = call.db.query("SELECT picture FROM house_adverts WHERE id = ?", call.form.number("n", 1));
  if (!row.next()) throw Refusal{"not_found"};
  return row.text(0);
}

// Answers the number of the newest build; the game compares.
json serve_version(ServerCall&) {
  return std::to_string(newest_build);
}

}  // namespace parvaz
