/*
 * Sends the progress to the server when its digest differs from that of the last acknowledged
 * push.
 */
#include "online/backup.hpp"

#include "engine/game.hpp"
#include "engine/storage/digest.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/backup_payload.hpp"

namespace parvaz {

void backup_push(Game& game) {
  ProgressBackup& backup = game.state<ProgressBackup>();
  if (!game.state<Account>().ready() || backup.push_request.pending()) return;

  const std::string payload = backup_build_payload(game);
  const std::string hash = md5_hex(payload);
  if (hash == backup.backup_last_pushed_hash) return;
  // The digest is of the payload as sent, and is kept only on success. A failed push is therefore
  // repeated by the next call, and progress made while it was under way still counts as a change.
  backup.push_request = SendApiRequest(game, "backup", {{"action", "push"}, {"payload", payload}},
                                       [&backup, hash](const ApiAnswer& answer) {
                                         if (answer.succeeded()) backup.backup_last_pushed_hash = hash;
                                       });
}

}  // namespace parvaz
