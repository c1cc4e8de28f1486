// The server's actions, and what they share, by the file that holds them. game_server.cpp routes to them.
#pragma once

#include "server/server_call.hpp"

namespace parvaz {

// accounts.cpp
nlohmann::json serve_register(ServerCall& call);
nlohmann::json serve_restore(ServerCall& call);
// All that a device needs to take up the calling account.
nlohmann::json full_account_state(ServerCall& call);

// names.cpp
nlohmann::json serve_rename(ServerCall& call);

// coins.cpp
std::int64_t coin_balance(ServerCall& call);
// Adds `delta` to the balance, unless the account has counted this id before.
void count_coin_event(ServerCall& call, std::string_view id, std::int64_t delta, std::string_view reason);
bool coin_event_counted(ServerCall& call, std::string_view id);
// Counts the events in the field `coin_events`, and returns how many it holds.
std::size_t count_sent_coin_events(ServerCall& call);

// progress.cpp
nlohmann::json serve_sync(ServerCall& call);
nlohmann::json serve_update(ServerCall& call);
nlohmann::json serve_backup(ServerCall& call);
nlohmann::json level_records(ServerCall& call);

// transfer.cpp
nlohmann::json serve_link_request(ServerCall& call);
nlohmann::json serve_link_confirm(ServerCall& call);
nlohmann::json serve_recovery_set(ServerCall& call);
nlohmann::json serve_recover(ServerCall& call);

// fuel.cpp
nlohmann::json serve_fuel_status(ServerCall& call);
nlohmann::json serve_battle_start(ServerCall& call);
nlohmann::json serve_fuel_buy(ServerCall& call);

// live_operations.cpp
nlohmann::json serve_grants_pull(ServerCall& call);
nlohmann::json serve_grants_ack(ServerCall& call);
nlohmann::json serve_banner_get(ServerCall& call);

// weekly.cpp
nlohmann::json serve_weekly_submit(ServerCall& call);
nlohmann::json serve_weekly_claim(ServerCall& call);
nlohmann::json serve_weekly_claim_reward(ServerCall& call);

// bases.cpp
nlohmann::json serve_base_get(ServerCall& call);
nlohmann::json serve_base_save(ServerCall& call);
nlohmann::json serve_user_medal(ServerCall& call);
// The members `base` and `battle` of an account.
nlohmann::json base_and_battle_records(ServerCall& call, std::int64_t account);

// rivals.cpp
nlohmann::json serve_player_info(ServerCall& call);
nlohmann::json serve_find_rival(ServerCall& call);
nlohmann::json serve_friend_find(ServerCall& call);
nlohmann::json serve_battle_report(ServerCall& call);
nlohmann::json serve_anime(ServerCall& call);
nlohmann::json serve_frind(ServerCall& call);

}  // namespace parvaz
