#include "server/access.hpp"
#include "server/actions/actions.hpp"
#include "server/quotas.hpp"
#include "server/secrets.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr int account_code_digits = 8;  // with its prefix, all that the player's input field takes

std::int64_t create_account(ServerCall& call) {
  while (!call.db.run("INSERT INTO accounts (code) VALUES (?) ON CONFLICT (code) DO NOTHING",
                      "PLR-" + random_text("0123456789", account_code_digits))) {
  }
  const std::int64_t account = call.db.last_inserted_id();
  const std::string name = default_name(account);
  call.db.run("UPDATE accounts SET name = ? WHERE id = ?", name, account);
  call.db.run("UPDATE accounts SET name_key = ? WHERE id = ?", name_key(name), account);
  call.db.run("INSERT INTO bases (account) VALUES (?)", account);
  call.db.run("INSERT INTO devices VALUES (?, ?)", call.device, account);
  return account;
}

}  // namespace

// A device that has been here before gets its account back. There is something to restore only once the
// account has synced: until then the device knows more than we do.
// New accounts are rationed by address; one that is taken back, as past its deadline, is not counted.
json serve_register(ServerCall& call) {
  std::int64_t account = account_of_device(call);
  if (account == 0) {
    Quota& registrations = call.quotas->registrations;
    if (registrations.used_up(call.address, call.now)) throw Refusal{"too_many_attempts"};
    call.counted_after_commit.emplace_back(
        [&registrations, address = call.address, now = call.now] { registrations.count(address, now); });
    account = create_account(call);
  }
  const std::string token = issue_token(call, account);

  SqlRows row = call.db.query("SELECT code, coins, name, synced FROM accounts WHERE id = ?", account);
  row.next();
  return success({{"auth_token", token},
                  {"account_code", row.text(0)},
                  {"coins", row.number(1)},
                  {"name", row.text(2)},
                  {"restored", row.number(3) != 0}});
}

json serve_restore(ServerCall& call) {
  return full_account_state(call);
}

json full_account_state(ServerCall& call) {
  SqlRows row = call.db.query(
      "SELECT code, coins, name, avatar_id, jet_id, score, minutes, backup FROM accounts WHERE id = ?",
      call.account);
  row.next();
  json state = success({{"account_code", row.text(0)},
                        {"coins", row.number(1)},
                        {"name", row.text(2)},
                        {"avatar_id", row.number(3)},
                        {"jet_id", row.number(4)},
                        {"score", row.number(5)},
                        {"minutes", row.number(6)},
                        {"backup_json", row.text(7)},
                        {"levels", level_records(call)}});
  state.update(base_and_battle_records(call, call.account));
  return state;
}

}  // namespace parvaz
