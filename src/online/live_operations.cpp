/*
 * Pulls what the server has granted, puts it into the fleet and reports the ids back, and shows a
 * ban once. A batch of grants is read completely before any of it is applied, then saved and
 * pushed as a backup, and acknowledged last. The start waits for a ready account and then also
 * fetches the banner.
 */
#include "online/live_operations.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/fleet.hpp"
#include "engine/game.hpp"
#include "engine/platform/dialogs.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/backup.hpp"
#include "online/banner.hpp"

namespace parvaz {
namespace {

// A grant that names nothing we know has no jet; it is acknowledged all the same, so that the server drops
// it.
struct Grant {
  std::int64_t id = 0;
  const JetConfig* jet = nullptr;
  std::optional<WeaponKey> weapon;  // without one, the jet itself is granted
  int level = 0;
};

Grant read_grant(JsonView record, StrictReader& reader) {
  Grant grant{.id = static_cast<std::int64_t>(reader.need(record["id"].number(0)))};
  const std::string type = reader.need(record["type"].text());
  // An unknown type is no error: the grant keeps its id and has no jet, so it changes nothing.
  if (type != "jet" && type != "weapon") return grant;

  grant.jet = jet_find_by_suffix(reader.need(record["sfx"].text()));
  if (type == "weapon") {
    grant.weapon = weapon_key_named(reader.need(record["key"].text()));
    grant.level = reader.need(record["level"].whole(-largest_number));
    // A grant without a weapon means the jet itself, so an unknown weapon must drop the jet too,
    // or the player would be given the whole aircraft.
    if (!grant.weapon) grant.jet = nullptr;
  }
  return grant;
}

void apply_grant(const Grant& grant, JetValues& values) {
  if (!grant.weapon) {
    values.owned = true;
    return;
  }
  int& level = values.levels[*grant.weapon];
  // Capped at the weapon's highest level and never lowered. With level 3 and a cap of 5, a grant
  // of 9 gives 5 and a grant of 2 leaves 3. Applying a grant again therefore does no harm.
  level = std::max(level, std::min(grant.level, grant.jet->weapons[*grant.weapon].max_level));
}

// Returns the acknowledgement: the ids, joined by commas.
std::string grants_apply(Game& game, const std::vector<Grant>& grants) {
  std::vector<std::int64_t> ids;
  bool changed = false;
  for (const Grant& grant : grants) {
    // Noted before the jet is tested, so that grants without one are acknowledged as well.
    ids.push_back(grant.id);
    if (!grant.jet) continue;
    apply_grant(grant, game.state<Fleet>()[*grant.jet]);
    changed = true;
  }
  // One save and one push serve the whole batch.
  if (changed) {
    save_all_aircraft(game);
    backup_push(game);
  }
  return fmt::to_string(fmt::join(ids, ","));
}

void on_grants(Game& game, const ApiAnswer& answer) {
  StrictReader reader;
  std::vector<Grant> grants;
  for (const JsonView record : answer["grants"].items()) grants.push_back(read_grant(record, reader));
  // One malformed record holds back the whole batch: nothing is applied and no id is acknowledged.
  if (!answer.succeeded() || !reader.sound() || grants.empty()) return;
  // The argument is worked out before the request is sent, so the grants are applied and their
  // save has been called for by then.
  SendApiRequest(game, "grants_ack", {{"ids", grants_apply(game, grants)}}).detach();
}

}  // namespace

void liveops_start(Game& game) {
  LiveOperations& operations = game.state<LiveOperations>();
  // An account that is not ready leaves the flag unset, so a later call can still start.
  if (operations.liveops_started || !game.state<Account>().ready()) return;
  operations.liveops_started = true;
  grants_pull(game);
  banner_fetch(game);
}

void liveops_on_banned(Game& game, std::string_view reason) {
  LiveOperations& operations = game.state<LiveOperations>();
  if (operations.player_banned) return;
  operations.player_banned = true;
  // Copied into the state, since the view's text may be gone after this call.
  operations.ban_reason = reason;
  std::string message = "حساب شما مسدود شده است.";
  if (!reason.empty()) message += '\n' + operations.ban_reason;
  game.dialogs.show_message(std::move(message));
}

void grants_pull(Game& game) {
  HttpRequest& request = game.state<LiveOperations>().grants_request;
  // A second pull while one is open would replace it, so it is left to finish.
  if (request.pending()) return;
  request = SendApiRequest(game, "grants_pull", {}, std::bind_front(on_grants, std::ref(game)));
}

}  // namespace parvaz
