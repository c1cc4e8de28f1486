/*
 * Replaces or merges this device's account with one that the server describes. The essentials are
 * read and checked first, and a failure there ends the call before any change. After that the old
 * account is cleared if it is another one, the values are taken up in memory, and the files are
 * saved. The token and the end of the pending restore close the sequence, so its order matters.
 */
#include "online/full_account_state.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/fleet.hpp"
#include "core/milestones.hpp"
#include "core/profile.hpp"
#include "core/records.hpp"
#include "engine/game.hpp"
#include "online/account.hpp"
#include "online/backup.hpp"
#include "online/backup_payload.hpp"
#include "online/coin_ledger.hpp"
#include "online/server_levels.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

// The members that a state is useless without, or harmful with when they are wrong.
struct AccountEssentials {
  int coins;
  int avatar_id;
  int jet_id;
  int score;
  // Comes from the member `minutes` and is merged into `darajeh_on`.
  int badge_frame;
  std::vector<ServerLevel> levels;
};

std::optional<AccountEssentials> read_essentials(JsonView state) {
  StrictReader reader;
  AccountEssentials read{.coins = reader.need(state["coins"].whole(-largest_number)),
                         .avatar_id = reader.need(state["avatar_id"].whole(0, last_profile_choice)),
                         .jet_id = reader.need(state["jet_id"].whole(0, last_profile_choice)),
                         .score = reader.need(state["score"].whole(-largest_number)),
                         .badge_frame = reader.need(state["minutes"].whole(0, last_profile_choice)),
                         .levels = read_server_levels(state["levels"], reader)};
  // A state may come without a token, but one that is given must be a text that is not empty.
  if (state["auth_token"].exists()) reader.check(!reader.need(state["auth_token"].text()).empty());
  if (!reader.sound()) return std::nullopt;
  return read;
}

// What this device held of the account it leaves: its coins on the way, and the avatars it bought.
void leave_account(Game& game) {
  // Counted up so that work begun under the old account can be told from the new one's.
  ++game.state<Account>().transfers;
  game.state<Profile>().owned_avatars.clear();
  game.state<AccountSync>().abandon();
  game.state<ProgressBackup>().push_request.cancel();
  coin_queue_reset(game);
}

void adopt_token(Game& game, JsonView state) {
  const std::optional<std::string> token = state["auth_token"].text();
  // Without a token the device keeps its present login, and nothing is saved.
  if (!token) return;
  Account& account = game.state<Account>();
  account.player_auth_token = *token;
  // A token without a code keeps the code already held.
  account.player_account_code = state["account_code"].text().value_or(account.player_account_code);
  sync_save_local_auth(game);
}

void adopt_profile(Game& game, const AccountEssentials& essentials) {
  Profile& profile = game.state<Profile>();
  profile.profile_avatar = essentials.avatar_id;
  // The higher one wins: 7 here and 5 on the server stay 7, while 9 on the server gives 9. The
  // score below follows the same rule; avatar and jet are simply replaced.
  profile.darajeh_on = std::max(profile.darajeh_on, essentials.badge_frame);
  game.state<Fleet>().air_select = essentials.jet_id;
  Records& records = game.state<Records>();
  records.rec1 = std::max(records.rec1, essentials.score);
}

void hand_over(const std::function<void(JsonView)>& hook, JsonView record) {
  // A hook may be unset, and calling an empty `std::function` throws.
  if (hook && record.is_record()) hook(record);
}

// Writes out what is in memory, so it has to run after the profile, the backup and the hooks have
// been applied.
void restore_save_misc_files(Game& game) {
  for (const BackedUpCounter& counter : backed_up_counters) save_milestone(game, counter.value);
  save_hard_level(game);
  save_selected_jet(game);
  save_profile_selection(game);
  save_records(game, RecordSource::restore);
  save_profile_name2(game);
}

}  // namespace

bool account_apply_full_state(Game& game, JsonView state, StateSource source) {
  const std::optional<AccountEssentials> essentials = read_essentials(state);
  if (!essentials) return false;

  // Done before the new values go in, so that the clearing hits only what the old account left.
  if (source == StateSource::other_account) leave_account(game);
  coin_adopt_balance(game, essentials->coins);
  profile_name_adopt(game, state["name"].text().value_or(""));
  adopt_profile(game, *essentials);
  levels_apply_from_server(game, essentials->levels);
  // The backup is JSON held as text inside the JSON, hence the second parse. The parsed value is a
  // temporary that lives until this call returns, so a view of it must not be kept. A missing
  // backup becomes an empty text, of which nothing can be read.
  backup_apply_payload(game, JsonView(parse_json(state["backup_json"].text().value_or(""))));

  const AccountHooks& hooks = game.state<AccountHooks>();
  hand_over(hooks.base_apply_server, state["base"]);
  hand_over(hooks.battle_apply_server, state["battle"]);

  restore_save_misc_files(game);
  update_total_sub_score(game);
  // The progress may have changed in the merge, so the hash of the last push no longer speaks for
  // it.
  game.state<ProgressBackup>().backup_last_pushed_hash.clear();

  // These two come last, so that a run that ends halfway never syncs half an account over the whole one.
  adopt_token(game, state);
  sync_set_restore_pending(game, false);
  return true;
}

}  // namespace parvaz
