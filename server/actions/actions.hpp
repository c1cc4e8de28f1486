// The server's actions, and what they share, by the file that holds them. game_server.cpp routes to them.
#pragma once

#include <optional>

#include "server/server_call.hpp"

namespace parvaz {

// accounts.cpp
nlohmann::json serve_register(ServerCall& call);
nlohmann::json serve_restore(ServerCall& call);
// All that a device needs to take up the calling account.
nlohmann::json full_account_state(ServerCall& call);

// names.cpp
nlohmann::json serve_rename(ServerCall& call);
// What names are compared by: ASCII case and the letters that pass for one another folded away.
std::string name_key(std::string_view name);
// "خلبان N", which the account is given at registration and no other may take.
std::string default_name(std::int64_t account);
// For the accounts named before names had keys.
void fill_name_keys(Database& db);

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
// What the pass of such a request is to be hashed with, before its transaction: nothing when there is no pass
// to compare it with. Refuses as they would.
std::optional<std::string> pass_salt(ServerCall& call, std::string_view action);

// fuel.cpp
nlohmann::json serve_fuel_status(ServerCall& call);
nlohmann::json serve_battle_start(ServerCall& call);
nlohmann::json serve_fuel_buy(ServerCall& call);

// live_operations.cpp
nlohmann::json serve_grants_pull(ServerCall& call);
nlohmann::json serve_grants_ack(ServerCall& call);
nlohmann::json serve_banner_get(ServerCall& call);

// weekly.cpp
// Weeks begin on Saturday at midnight in Tehran; this is the first such moment of 1970.
inline constexpr std::int64_t seconds_per_week = 7 * 24 * 3600;
inline constexpr std::int64_t first_week_start = 2 * 24 * 3600 - (3 * 3600 + 30 * 60);
std::int64_t week_of(std::int64_t utc);
std::int64_t week_start(std::int64_t week);
nlohmann::json serve_weekly_start(ServerCall& call);
nlohmann::json serve_weekly_submit(ServerCall& call);
nlohmann::json serve_weekly_claim(ServerCall& call);
nlohmann::json serve_weekly_claim_reward(ServerCall& call);

// duels.cpp
// The server's own duel players stand apart from the accounts: their ids start here.
inline constexpr std::int64_t first_duel_bot_id = 1'000'000'000;
nlohmann::json serve_battle_find(ServerCall& call);
// Counts a battle won or lost in the caller's record; returns the change of its score.
std::int64_t count_battle(ServerCall& call, bool won);

// boards.cpp
nlohmann::json serve_ranking(ServerCall& call);
nlohmann::json serve_older_ranking(ServerCall& call);
nlohmann::json serve_weekly_status(ServerCall& call);
nlohmann::json serve_weekly_leaderboard(ServerCall& call);

// gifts.cpp
nlohmann::json serve_gift_redeem(ServerCall& call);
nlohmann::json serve_older_gift(ServerCall& call);
nlohmann::json serve_daily_gift(ServerCall& call);

// messages.cpp
nlohmann::json serve_unread_count(ServerCall& call);
nlohmann::json serve_messages(ServerCall& call);
nlohmann::json serve_mark_as_read(ServerCall& call);
nlohmann::json serve_messages_list(ServerCall& call);
nlohmann::json serve_messages_read(ServerCall& call);

// older_services.cpp: these answer with plain text, or a picture's bytes.
nlohmann::json serve_login(ServerCall& call);
nlohmann::json serve_get_ads(ServerCall& call);
nlohmann::json serve_add_ads(ServerCall& call);
nlohmann::json serve_ads_picture(ServerCall& call);
nlohmann::json serve_version(ServerCall& call);

// bases.cpp
nlohmann::json serve_base_get(ServerCall& call);
nlohmann::json serve_base_save(ServerCall& call);
nlohmann::json serve_user_medal(ServerCall& call);
// The members `base` and `battle` of an account.
nlohmann::json base_and_battle_records(ServerCall& call, std::int64_t account);
// Coins that a won attack on a base of that level pays at three stars.
std::int64_t base_reward(std::int64_t level_city);
// Holds the bases stored before the server kept to the editor's rules to those rules, once.
void keep_bases_to_rules(Database& db);

// battles.cpp
nlohmann::json serve_battle_report(ServerCall& call);
nlohmann::json serve_duel_report(ServerCall& call);
// A battle start: what the account may then report, and be paid, for a battle against that rival.
enum class BattleOpener { battle_start, older_search };
void open_battle(ServerCall& call, std::int64_t rival, BattleOpener opener);
// The coins that an attack's reward, claimed as a coin event, is paid: at most the reward of the latest
// won attack that the server started and has not paid, and nothing without one.
std::int64_t attack_payout(ServerCall& call, std::int64_t claimed);
inline constexpr std::string_view attack_reward_reason = "battle_win_reward";
// The ids of the coin events by which the server itself settles a base's price; no device's event has one.
inline constexpr std::string_view base_price_event_prefix = "base:";

// rivals.cpp
nlohmann::json serve_player_info(ServerCall& call);
nlohmann::json serve_find_rival(ServerCall& call);
nlohmann::json serve_friend_find(ServerCall& call);
nlohmann::json serve_revenge(ServerCall& call);
nlohmann::json serve_anime(ServerCall& call);
nlohmann::json serve_frind(ServerCall& call);

}  // namespace parvaz
