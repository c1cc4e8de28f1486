// Grants and banners are rows that the operator adds; README.md shows how.
#include "core/text/strings.hpp"
#include "server/actions/actions.hpp"

namespace parvaz {

using nlohmann::json;

// Reading leaves the rows in place, so the same grants come with every pull until
// `serve_grants_ack` deletes them; an answer lost on the way costs nothing.
json serve_grants_pull(ServerCall& call) {
  json grants = json::array();
  SqlRows row = call.db.query("SELECT id, type, sfx, key, level FROM grants WHERE account = ? ORDER BY id",
                              call.account);
  while (row.next()) {
    grants.push_back({{"id", row.number(0)},
                      {"type", row.text(1)},
                      {"sfx", row.text(2)},
                      {"key", row.text(3)},
                      {"level", row.number(4)}});
  }
  return success({{"grants", grants}});
}

// Takes the ids as one comma-separated field. The account in the condition keeps a caller from
// deleting another account's grant, and an id that is already gone deletes nothing, so an ack can
// be repeated.
json serve_grants_ack(ServerCall& call) {
  for (const std::string_view id : split(call.form.text("ids"), ",")) {
    call.db.run("DELETE FROM grants WHERE id = ? AND account = ?",
                decimal_number(id, 0, largest_field_number), call.account);
  }
  return success();
}

// Only the first row is read, so the banner with the highest id hides the older ones; with no rows
// the answer carries a null banner.
json serve_banner_get(ServerCall& call) {
  SqlRows row = call.db.query(
      "SELECT id, hash, ext, url, show_every_hours, action_type, action_value FROM banners ORDER BY id DESC");
  if (!row.next()) return success({{"banner", nullptr}});
  return success({{"banner",
                   {{"id", row.number(0)},
                    {"hash", row.text(1)},
                    {"ext", row.text(2)},
                    {"url", row.text(3)},
                    {"show_every_hours", row.number(4)},
                    {"action_type", row.text(5)},
                    {"action_value", row.text(6)}}}});
}

}  // namespace parvaz
