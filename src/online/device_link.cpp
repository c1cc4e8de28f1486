/*
 * Carries out the requests that move an account to another device, by a pair of codes or by a
 * pass. `sync_link_confirm` and `account_recover` differ only in their proof: both go through
 * `take_over_account`, which hands the answer to `account_apply_full_state`. Each request has its
 * own tracker in `DeviceLink`.
 */
#include "online/device_link.hpp"

#include "core/text/strings.hpp"
#include "engine/game.hpp"
#include "online/account.hpp"
#include "online/full_account_state.hpp"

namespace parvaz {
namespace {

constexpr std::size_t shortest_pass = 6;  // characters

void on_link_codes(Game& game, const ApiAnswer& answer) {
  DeviceLink& link = game.state<DeviceLink>();
  StrictReader reader;
  std::string account_code = reader.need(answer["account_code"].text());
  std::string link_code = reader.need(answer["link_code"].text());
  const int seconds_valid = reader.need(answer["expires_in"].whole());
  // All three parts are needed; if one is missing, the codes shown before stay untouched.
  const bool usable = answer.succeeded() && reader.sound();
  link.link_request.finish(answer, usable);
  if (!usable) return;

  link.link_shown_account_code = std::move(account_code);
  link.link_shown_code = std::move(link_code);
  // Kept as a moment, not a duration: 300 seconds received at 1000 expire at 1300, whenever a
  // popup looks.
  link.link_shown_expires_at = game.clock.utc() + seconds_valid;
}

// Nothing stops a player from typing in the codes of the account that this device holds already. Were the
// queue dropped then, recent winnings would be lost and recent purchases refunded.
StateSource source_of(const ApiAnswer& state, const Account& held) {
  // An answer without a code equals no held code and so counts as another account.
  const bool same = state["account_code"].text() == held.player_account_code;
  return same ? StateSource::own_account : StateSource::other_account;
}

void take_over_account(Game& game, TrackedRequest& attempt, std::string_view action,
                       const FormFields& proof) {
  if (attempt.pending()) return;
  // The lambda keeps a reference to `attempt`, so it must be a tracker in the shared state, never
  // a local one.
  attempt.begin(SendApiRequest(game, action, proof, [&game, &attempt](const ApiAnswer& answer) {
    // Compared before the state is applied, since applying it can replace the held code.
    const StateSource source = source_of(answer, game.state<Account>());
    attempt.finish(answer, answer.succeeded() && account_apply_full_state(game, answer.body, source));
  }));
}

}  // namespace

void sync_link_request(Game& game) {
  TrackedRequest& request = game.state<DeviceLink>().link_request;
  if (request.pending()) return;
  if (!game.state<Account>().registered()) return request.fail("no_account");
  request.begin(SendApiRequest(game, "link_request", {}, std::bind_front(on_link_codes, std::ref(game))));
}

void sync_link_confirm(Game& game, std::string_view account_code, std::string_view link_code) {
  take_over_account(game, game.state<DeviceLink>().link_confirm, "link_confirm",
                    {{"account_code", std::string(account_code)}, {"link_code", std::string(link_code)}});
}

void account_set_recovery(Game& game, std::string_view pass) {
  TrackedRequest& request = game.state<DeviceLink>().recovery_set;
  if (request.pending()) return;
  // Counts characters, not bytes: three two-byte letters fill six bytes but are still too short.
  if (code_points(pass).size() < shortest_pass) return request.fail("too_short");
  request.begin(
      SendApiRequest(game, "recovery_set", {{"pass", std::string(pass)}},
                     [&request](const ApiAnswer& answer) { request.finish(answer, answer.succeeded()); }));
}

void account_recover(Game& game, std::string_view account_code, std::string_view pass) {
  take_over_account(game, game.state<DeviceLink>().recover, "recover",
                    {{"account_code", std::string(account_code)}, {"pass", std::string(pass)}});
}

}  // namespace parvaz
