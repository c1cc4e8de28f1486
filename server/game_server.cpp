/*
 * Turns one HTTP request into one text answer, with every action chosen from a table of routes.
 * get and post both lead to serve, which finds the route, parses the form and picks one of two
 * paths. A writing action runs on the single writing connection, under one lock and in one
 * transaction with its gate. A reading action holds that lock for its gate at most, then runs on a
 * pooled connection beside other requests. Refusals travel as exceptions up to serve, which makes
 * them answers, so whatever must survive has to be committed before anything throws.
 */
#include "server/game_server.hpp"

#include <fmt/core.h>

#include <ctime>
#include <optional>

#include "engine/log.hpp"
#include "server/access.hpp"
#include "server/actions/actions.hpp"
#include "server/actions/base_bots.hpp"
#include "server/schema.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

}  // namespace

// The order carries meaning: pass_gate and find_route compare with >=, so each gate from signature
// on includes the checks of those before it. A route at token, for example, has its envelope and
// token checked but not its ban. A new gate has to be put at its place in this ladder.
enum class Gate {
  unsigned_get,   // an older endpoint below /game/, which knows the device id alone
  unsigned_post,  // ... that takes a form
  signature,      // a signed post below /game/api/
  token,          // ... with the token of an account
  good_standing,  // ... that is not banned
};

// Whether an action, past its gate, changes the database.
enum class Work { writes, reads };

struct Route {
  std::string_view action;
  Gate gate;
  json (*serve)(ServerCall&);
  // A row that leaves this out takes the exclusive path. Work::reads hands the action a connection
  // opened with Access::read, so it suits only an action that changes nothing.
  Work work = Work::writes;
};

namespace {

// The first match wins, and the gate is part of the match: "anime" stands twice because one row
// answers a GET of /game/anime.php and the other a post to /game/api/anime.php. Names are compared
// with their case, which keeps "ranking" and "Ranking" apart.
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
    {"weekly_start", Gate::good_standing, serve_weekly_start},
    {"weekly_submit", Gate::good_standing, serve_weekly_submit},
    {"weekly_claim", Gate::good_standing, serve_weekly_claim},
    {"weekly_claim_reward", Gate::unsigned_get, serve_weekly_claim_reward},
    {"base_get", Gate::good_standing, serve_base_get},
    {"base_save", Gate::good_standing, serve_base_save},
    {"user_medal", Gate::good_standing, serve_user_medal},
    {"battle_find", Gate::good_standing, serve_battle_find},
    {"duel_report", Gate::good_standing, serve_duel_report},
    {"battle_report", Gate::good_standing, serve_battle_report},
    {"ranking", Gate::token, serve_ranking, Work::reads},
    {"Ranking", Gate::unsigned_get, serve_older_ranking, Work::reads},
    {"weekly_status", Gate::signature, serve_weekly_status, Work::reads},
    {"weekly_leaderboard", Gate::token, serve_weekly_leaderboard, Work::reads},
    {"gift_redeem", Gate::good_standing, serve_gift_redeem},
    {"gift", Gate::unsigned_get, serve_older_gift},
    {"getDailyGift", Gate::unsigned_get, serve_daily_gift},
    {"get_unread_count", Gate::unsigned_get, serve_unread_count, Work::reads},
    {"get_messages", Gate::unsigned_get, serve_messages, Work::reads},
    {"mark_as_read", Gate::unsigned_post, serve_mark_as_read},
    {"messages_list", Gate::good_standing, serve_messages_list, Work::reads},
    {"messages_read", Gate::good_standing, serve_messages_read},
    {"login", Gate::good_standing, serve_login},
    {"get_ads", Gate::unsigned_get, serve_get_ads, Work::reads},
    {"add_ads", Gate::unsigned_get, serve_add_ads},
    {"ads_picture", Gate::unsigned_get, serve_ads_picture, Work::reads},
    {"vis", Gate::unsigned_get, serve_version, Work::reads},
    {"player_info", Gate::good_standing, serve_player_info, Work::reads},
    {"find_rival", Gate::good_standing, serve_find_rival},
    {"friend_find", Gate::good_standing, serve_friend_find},
    {"anime", Gate::unsigned_get, serve_anime},
    {"anime", Gate::good_standing, serve_revenge},
    {"frind", Gate::unsigned_get, serve_frind},
};

const Route& find_route(std::string_view path, bool posted) {
  for (const Route& route : routes) {
    // Skips a route of the other method: a GET fits unsigned_get alone, and a post fits every gate
    // but that one.
    if (posted == (route.gate == Gate::unsigned_get)) continue;
    const bool signed_action = route.gate >= Gate::signature;
    if (path == fmt::format("/game/{}{}.php", signed_action ? "api/" : "", route.action)) return route;
  }
  throw Refusal{"unknown_action"};
}

// A refusal, or the answer of a ban; nothing when the request may be served.
std::optional<json> pass_gate(const Route& route, ServerCall& call, std::string_view signing_key) {
  if (route.gate >= Gate::signature) check_envelope(call, route.action, signing_key);
  if (route.gate >= Gate::token) call.account = account_of_token(call);
  if (route.gate >= Gate::good_standing) {
    // A ban is returned rather than thrown, so the callers still commit what the checks above
    // wrote; a Refusal would leave before their commit.
    if (SqlRows ban = call.db.query("SELECT reason FROM bans WHERE account = ?", call.account); ban.next()) {
      json answer = failure("banned");
      answer["reason"] = ban.text(0);
      return answer;
    }
  }
  return std::nullopt;
}

// Past its deadline the client has been cut off: what the request did is taken back. Before it, the client
// is kept until it has the answer, so that nothing is committed that it does not hear of.
void check_deadline(const RequestOrigin& origin) {
  // The origin is asked last, and only before the deadline, because a yes may also stop the
  // listener from cutting the client off. The commit should therefore follow at once.
  if (DatabaseClock::now() >= origin.deadline || (origin.keep_for_answer && !origin.keep_for_answer()))
    throw Refusal{"timeout"};
}

// Sets a connection's deadline for as long as it lives.
class DeadlineOn {
 public:
  DeadlineOn(Database& connection, DatabaseClock::time_point deadline) : db(connection) {
    db.set_deadline(deadline);
  }
  DeadlineOn(const DeadlineOn&) = delete;
  DeadlineOn& operator=(const DeadlineOn&) = delete;
  // The connection outlives the request, so a deadline left on it would strike the next one to use
  // it.
  ~DeadlineOn() { db.set_deadline(DatabaseClock::time_point::max()); }

 private:
  Database& db;
};

}  // namespace

// Tells by the handler, not the name, which routes need hash_pass to run ahead of their action.
bool hashes_a_pass(const Route& route) {
  return route.serve == serve_recovery_set || route.serve == serve_recover;
}

// Connections that only read, opened as they are needed and kept for the next request.
class GameServer::Readers {
 public:
  explicit Readers(std::string database_file) : file(std::move(database_file)) {}

  // Hands out a connection for as long as the lease lives.
  class Lease {
   public:
    Lease(Readers& readers, std::unique_ptr<Database> taken) : from(readers), db(std::move(taken)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    // Puts the connection back even when the action throws. The pool has no cap of its own: it
    // grows to the largest number of leases that were ever alive at once.
    ~Lease() {
      const std::lock_guard lock(from.mutex);
      from.idle.push_back(std::move(db));
    }
    Database& operator*() { return *db; }

   private:
    Readers& from;
    std::unique_ptr<Database> db;
  };

  Lease take() {
    {
      const std::lock_guard lock(mutex);
      if (!idle.empty()) {
        std::unique_ptr<Database> taken = std::move(idle.back());
        idle.pop_back();
        return {*this, std::move(taken)};
      }
    }
    // Opened after the mutex is let go, so a slow open does not hold up requests that find an idle
    // connection or return one.
    return {*this, std::make_unique<Database>(file, false, Access::read)};
  }

 private:
  const std::string file;
  std::mutex mutex;  // guards `idle`
  std::vector<std::unique_ptr<Database>> idle;
};

GameServer::GameServer(ServerSettings server_settings)
    : settings(std::move(server_settings)),
      db(settings.database_file, settings.durable),
      readers(std::make_unique<Readers>(settings.database_file)),
      hashing(settings.hashing),
      boards(settings.board_seconds) {
  // Filled in before any request, since call_on calls it without a test.
  if (!settings.utc) settings.utc = [] { return std::time(nullptr); };
  upgrade_schema(db);
  fill_name_keys(db);
  keep_base_bots(db);
  keep_bases_to_rules(db);
}

// Defined here, where Readers is a complete type, as the unique_ptr to it requires.
GameServer::~GameServer() = default;

std::string GameServer::get(std::string_view target, const RequestOrigin& origin) {
  const std::size_t mark = target.find('?');
  const std::string_view path = target.substr(0, mark);
  // The pictures of the house adverts: /game/ads/<n>.jpg
  constexpr std::string_view pictures = "/game/ads/";
  if (path.starts_with(pictures) && path.ends_with(".jpg")) {
    // For "/game/ads/12.jpg" the length is 16 - 10 - 4 = 2, which leaves "12". The prefix ends in
    // a slash and the suffix begins with a dot, so they cannot overlap and the subtraction cannot
    // wrap.
    const std::string_view number = path.substr(pictures.size(), path.size() - pictures.size() - 4);
    // At most nine digits, so the number fits 32 bits; digits alone also keep an "&" in the path
    // from adding a field to the form built below. Anything else is passed on as an empty n.
    const bool digits =
        !number.empty() && number.size() <= 9 && number.find_first_not_of("0123456789") == number.npos;
    return serve("/game/ads_picture.php", false, fmt::format("device_id=-&n={}", digits ? number : ""),
                 origin);
  }
  return serve(path, false, mark == target.npos ? "" : target.substr(mark + 1), origin);
}

std::string GameServer::post(std::string_view target, std::string_view form_body,
                             const RequestOrigin& origin) {
  // The target is matched whole, so one that still has its query would find no route.
  return serve(target, true, form_body, origin);
}

ServerCall GameServer::call_on(Database& connection, const RequestForm& form, const RequestOrigin& origin) {
  return {.db = connection,
          .form = form,
          .now = settings.utc(),
          .device = device_of(form),
          .signing_key = settings.signing_key,
          .address = address_group(origin.address),
          .quotas = &quotas,
          .boards = &boards};
}

// Only for a signed request, and only when the request would get as far as comparing its pass.
HashedPass GameServer::hash_pass(const Route& route, const RequestForm& form, const RequestOrigin& origin) {
  check_signature(form, route.action, settings.signing_key);
  std::optional<std::string> salt;
  {
    // Waits for its turn no longer than the client will.
    std::unique_lock lock(one_at_a_time, std::defer_lock);
    if (!lock.try_lock_until(origin.deadline)) throw Refusal{"timeout"};
    SqlTransaction transaction(db);
    ServerCall call = call_on(db, form, origin);
    salt = pass_salt(call, route.action);
    // A transaction of its own: whatever it wrote stays, even if the request is refused later.
    transaction.commit();
    if (settings.after_commit) settings.after_commit();
  }
  if (!salt) return {};
  // The lock is free by now, so a slow hash does not hold up other writes. Others may write before
  // the action begins, so the salt goes along with the hash it made.
  return {*salt, hashing.hash(form.text("pass"), *salt, origin.address, origin.deadline)};
}

json GameServer::serve_writing(const Route& route, const RequestForm& form, const RequestOrigin& origin,
                               HashedPass pass) {
  std::unique_lock lock(one_at_a_time, std::defer_lock);
  if (!lock.try_lock_until(origin.deadline)) throw Refusal{"timeout"};
  SqlTransaction transaction(db);
  // Declared after the lock and the transaction, and so destroyed first: on an exception the
  // deadline is lifted, then the transaction ends, and only then does the next request get the
  // lock.
  const DeadlineOn deadline(db, origin.deadline);
  ServerCall call = call_on(db, form, origin);
  call.pass = std::move(pass);
  std::optional<json> answer = pass_gate(route, call, settings.signing_key);
  if (!answer) answer = route.serve(call);
  check_deadline(origin);
  transaction.commit();
  // Put off until here so that a request whose commit fails, or that is refused, counts nothing.
  for (const std::function<void()>& count : call.counted_after_commit) count();
  // Still under the lock, so no other request writes through this connection while the hook runs.
  if (settings.after_commit) settings.after_commit();
  return *answer;
}

// The gate may write (a nonce, a token's first use), so it passes under the lock; the action does not.
json GameServer::serve_reading(const Route& route, const RequestForm& form, const RequestOrigin& origin) {
  std::int64_t account = 0;
  // The unsigned gates have nothing to check, so their reads never wait for the lock, and the
  // account stays 0.
  if (route.gate >= Gate::signature) {
    std::unique_lock lock(one_at_a_time, std::defer_lock);
    if (!lock.try_lock_until(origin.deadline)) throw Refusal{"timeout"};
    SqlTransaction transaction(db);
    ServerCall call = call_on(db, form, origin);
    const std::optional<json> refused = pass_gate(route, call, settings.signing_key);
    // Also for a banned player, so that what the gate wrote is kept whichever way it decided.
    transaction.commit();
    if (settings.after_commit) settings.after_commit();
    if (refused) return *refused;
    account = call.account;
  }
  // Declared before the transaction and the deadline, so the connection goes back to the pool only
  // after both are done with it.
  Readers::Lease reader = readers->take();
  SqlTransaction transaction(*reader, Access::read);
  const DeadlineOn deadline(*reader, origin.deadline);
  ServerCall call = call_on(*reader, form, origin);
  call.account = account;
  return route.serve(call);
}

std::string GameServer::serve(std::string_view path, bool posted, std::string_view encoded_fields,
                              const RequestOrigin& origin) {
  try {
    if (encoded_fields.size() > largest_request_body) throw Refusal{"too_large"};
    const Route& route = find_route(path, posted);
    const RequestForm form(encoded_fields);
    const json answer =
        route.work == Work::reads
            ? serve_reading(route, form, origin)
            : serve_writing(route, form, origin,
                            hashes_a_pass(route) ? hash_pass(route, form, origin) : HashedPass{});
    // The older endpoints answer with a plain text.
    if (answer.is_string()) return answer.get<std::string>();
    // An operator's rows need not be valid UTF-8.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const Refusal& refusal) {
    return failure(refusal.message).dump();
  } catch (const std::exception& error) {
    // A statement stopped by the deadline surfaces as an ordinary exception; past that time any
    // such error is answered as a timeout and not logged.
    if (DatabaseClock::now() >= origin.deadline) return failure("timeout").dump();
    log_warning("[server] {}", error.what());
    return failure("server_error").dump();
  }
}

}  // namespace parvaz
