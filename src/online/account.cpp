/*
 * Keeps the account's token, code and restore flag in step between shared state and the save
 * store.
 */
#include "online/account.hpp"

#include "core/profile.hpp"
#include "core/single_value.hpp"
#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"

namespace parvaz {
namespace {

constexpr std::string_view auth_file = "player_auth.dat";
constexpr std::string_view restore_file = "restore_pending.dat";  // only its existence counts

}  // namespace

void sync_load_local_auth(Game& game) {
  Account& account = game.state<Account>();
  // Without a saved record the fields keep their values, and an empty token means not registered.
  if (const auto record = game.saves.read(auth_file)) {
    account.player_auth_token = record->text("token");
    account.player_account_code = record->text("acc");
  }
  account.restore_pending = game.saves.exists(restore_file);
  profile_name_load_local(game);
}

void sync_save_local_auth(Game& game) {
  const Account& account = game.state<Account>();
  game.saves.write(auth_file, {{"token", account.player_auth_token}, {"acc", account.player_account_code}});
}

// Changes the flag and its marker file together, so a restore still pending is remembered at the
// next start.
void sync_set_restore_pending(Game& game, bool pending) {
  game.state<Account>().restore_pending = pending;
  if (pending) {
    save_single_value(game, restore_file, "p", 1);
  } else {
    game.saves.remove(restore_file);
  }
}

}  // namespace parvaz
