#include "server/game_server.hpp"

#include <fmt/core.h>

#include <ctime>

#include "engine/log.hpp"
#include "server/access.hpp"
#include "server/actions/actions.hpp"
#include "server/actions/base_bots.hpp"
#include "server/schema.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

}  // namespace

enum class Gate {
  unsigned_get,   // an older endpoint below /game/, which knows the device id alone
  unsigned_post,  // ... that takes a form
  signature,      // a signed post below /game/api/
  token,          // ... with the token of an account
  good_standing,  // ... that is not banned
};

struct Route {
  std::string_view action;
  Gate gate;
  json (*serve)(ServerCall&);
};

namespace {

constexpr Route routes[] = {
    {"register", Gate::signature, serve_register},
    // A banned player has to get through the restore to reach the sync that tells of the ban.
    {"restore", Gate::token, serve_restore},
    {"rename", Gate::good_standing, serve_rename},
    {"sync", Gate::good_standing, serve_sync},
    {"update", Gate::good_standing, serve_update},
    {"backup", Gate::good_standing, serve_backup},
    {"link_request", Gate::good_standing, serve_link_request},
    {"link_confirm", Gate::signature, serve_link_confirm},
    {"recovery_set", Gate::good_standing, serve_recovery_set},
    {"recover", Gate::signature, serve_recover},
    {"fuel_status", Gate::good_standing, serve_fuel_status},
    {"battle_start", Gate::good_standing, serve_battle_start},
    {"fuel_buy", Gate::good_standing, serve_fuel_buy},
    {"grants_pull", Gate::good_standing, serve_grants_pull},
    {"grants_ack", Gate::good_standing, serve_grants_ack},
    {"banner_get", Gate::good_standing, serve_banner_get},
    {"weekly_submit", Gate::good_standing, serve_weekly_submit},
    {"weekly_claim", Gate::good_standing, serve_weekly_claim},
    {"weekly_claim_reward", Gate::unsigned_get, serve_weekly_claim_reward},
    {"base_get", Gate::good_standing, serve_base_get},
    {"base_save", Gate::good_standing, serve_base_save},
    {"user_medal", Gate::good_standing, serve_user_medal},
    {"battle_find", Gate::good_standing, serve_battle_find},
    {"duel_report", Gate::good_standing, serve_duel_report},
    {"battle_report", Gate::good_standing, serve_battle_report},
    {"ranking", Gate::signature, serve_ranking},
    {"Ranking", Gate::unsigned_get, serve_older_ranking},
    {"weekly_status", Gate::signature, serve_weekly_status},
    {"weekly_leaderboard", Gate::signature, serve_weekly_leaderboard},
    {"gift_redeem", Gate::good_standing, serve_gift_redeem},
    {"gift", Gate::unsigned_get, serve_older_gift},
    {"getDailyGift", Gate::unsigned_get, serve_daily_gift},
    {"get_unread_count", Gate::unsigned_get, serve_unread_count},
    {"get_messages", Gate::unsigned_get, serve_messages},
    {"mark_as_read", Gate::unsigned_post, serve_mark_as_read},
    {"messages_list", Gate::good_standing, serve_messages_list},
    {"messages_read", Gate::good_standing, serve_messages_read},
    {"login", Gate::good_standing, serve_login},
    {"get_ads", Gate::unsigned_get, serve_get_ads},
    {"add_ads", Gate::unsigned_get, serve_add_ads},
    {"ads_picture", Gate::unsigned_get, serve_ads_picture},
    {"vis", Gate::unsigned_get, serve_version},
    {"player_info", Gate::good_standing, serve_player_info},
    {"find_rival", Gate::good_standing, serve_find_rival},
    {"friend_find", Gate::good_standing, serve_friend_find},
    {"anime", Gate::unsigned_get, serve_anime},
    {"anime", Gate::good_standing, serve_revenge},
    {"frind", Gate::unsigned_get, serve_frind},
};

const Route& find_route(std::string_view path, bool posted) {
  for (const Route& route : routes) {
    if (posted == (route.gate == Gate::unsigned_get)) continue;
    const bool signed_action = route.gate >= Gate::signature;
    if (path == fmt::format("/game/{}{}.php", signed_action ? "api/" : "", route.action)) return route;
  }
  throw Refusal{"unknown_action"};
}

json pass_gate_and_serve(const Route& route, ServerCall& call, std::string_view signing_key) {
  if (route.gate >= Gate::signature) check_envelope(call, route.action, signing_key);
  if (route.gate >= Gate::token) call.account = account_of_token(call);
  if (route.gate >= Gate::good_standing) {
    if (SqlRows ban = call.db.query("SELECT reason FROM bans WHERE account = ?", call.account); ban.next()) {
      json answer = failure("banned");
      answer["reason"] = ban.text(0);
      return answer;
    }
  }
  return route.serve(call);
}

}  // namespace

bool hashes_a_pass(const Route& route) {
  return route.serve == serve_recovery_set || route.serve == serve_recover;
}

GameServer::GameServer(ServerSettings server_settings)
    : settings(std::move(server_settings)),
      db(settings.database_file, settings.durable),
      hashing(settings.hashing) {
  if (!settings.utc) settings.utc = [] { return std::time(nullptr); };
  upgrade_schema(db);
  keep_base_bots(db);
}

std::string GameServer::get(std::string_view target) {
  const std::size_t mark = target.find('?');
  const std::string_view path = target.substr(0, mark);
  // The pictures of the house adverts: /game/ads/<n>.jpg
  constexpr std::string_view pictures = "/game/ads/";
  if (path.starts_with(pictures) && path.ends_with(".jpg")) {
    const std::string_view number = path.substr(pictures.size(), path.size() - pictures.size() - 4);
    const bool digits =
        !number.empty() && number.size() <= 9 && number.find_first_not_of("0123456789") == number.npos;
    return serve("/game/ads_picture.php", false, fmt::format("device_id=-&n={}", digits ? number : ""), {});
  }
  return serve(path, false, mark == target.npos ? "" : target.substr(mark + 1), {});
}

std::string GameServer::post(std::string_view target, std::string_view form_body,
                             const std::string& address) {
  return serve(target, true, form_body, address);
}

// Only for a signed request, and only when the request would get as far as comparing its pass.
HashedPass GameServer::hash_pass(const Route& route, const RequestForm& form, const std::string& address) {
  check_signature(form, route.action, settings.signing_key);
  std::optional<std::string> salt;
  {
    const std::lock_guard lock(one_at_a_time);
    SqlTransaction transaction(db);
    ServerCall call{db, form, settings.utc(), device_of(form)};
    salt = pass_salt(call, route.action);
    transaction.commit();
    if (settings.after_commit) settings.after_commit();
  }
  if (!salt) return {};
  return {*salt, hashing.hash(form.text("pass"), *salt, address)};
}

std::string GameServer::serve(std::string_view path, bool posted, std::string_view encoded_fields,
                              const std::string& address) {
  try {
    if (encoded_fields.size() > largest_request_body) throw Refusal{"too_large"};
    const Route& route = find_route(path, posted);
    const RequestForm form(encoded_fields);
    HashedPass pass = hashes_a_pass(route) ? hash_pass(route, form, address) : HashedPass{};

    const std::lock_guard lock(one_at_a_time);
    SqlTransaction transaction(db);
    ServerCall call{db, form, settings.utc(), device_of(form)};
    call.pass = std::move(pass);
    call.signing_key = settings.signing_key;
    const json answer = pass_gate_and_serve(route, call, settings.signing_key);
    transaction.commit();
    if (settings.after_commit) settings.after_commit();
    // The older endpoints answer with a plain text.
    if (answer.is_string()) return answer.get<std::string>();
    // An operator's rows need not be valid UTF-8.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const Refusal& refusal) {
    return failure(refusal.message).dump();
  } catch (const std::exception& error) {
    log_warning("[server] {}", error.what());
    return failure("server_error").dump();
  }
}

}  // namespace parvaz
