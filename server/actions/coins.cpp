// A balance is the exact sum of its events, whatever their order. It can therefore dip below zero, when
// two devices spend the same coins; the game shows that as 0.
#include "server/actions/actions.hpp"

namespace parvaz {

std::int64_t coin_balance(ServerCall& call) {
  return call.db.number("SELECT coins FROM accounts WHERE id = ?", call.account);
}

// An event that would take the balance beyond what a field can carry is refused, with its request: cut short,
// the balance would no longer be the sum of its events.
void count_coin_event(ServerCall& call, std::string_view id, std::int64_t delta, std::string_view reason) {
  if (call.db.run("INSERT OR IGNORE INTO coin_events VALUES (?, ?, ?, ?, ?)", call.account, id, delta, reason,
                  call.now)) {
    const std::int64_t balance = coin_balance(call) + delta;
    require(balance >= -largest_field_number && balance <= largest_field_number);
    call.db.run("UPDATE accounts SET coins = ? WHERE id = ?", balance, call.account);
  }
}

bool coin_event_counted(ServerCall& call, std::string_view id) {
  return call.db.number("SELECT 1 FROM coin_events WHERE account = ? AND id = ?", call.account, id) != 0;
}

std::size_t count_sent_coin_events(ServerCall& call) {
  const nlohmann::json events = call.form.array("coin_events");
  for (const nlohmann::json& event : events) {
    const std::string id = identifier_member(event, "id");
    // One of these would stand in the place of a later save's charge, which would then never be counted.
    if (id.starts_with(base_price_event_prefix)) throw Refusal{"bad_request"};
    const std::string reason = identifier_member(event, "reason");
    std::int64_t delta = number_member(event, "delta", -largest_field_number);
    // An attack's reward is not what the device says but what the server started.
    if (reason == attack_reward_reason && !coin_event_counted(call, id)) delta = attack_payout(call, delta);
    count_coin_event(call, id, delta, reason);
  }
  return events.size();
}

}  // namespace parvaz
