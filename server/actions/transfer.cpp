// Taking an account to another device: by a short-lived link code, or by a recovery pass.
#include "engine/storage/digest.hpp"
#include "server/access.hpp"
#include "server/actions/actions.hpp"
#include "server/secrets.hpp"

namespace parvaz {
namespace {

using nlohmann::json;

constexpr int link_code_digits = 6;
constexpr int link_code_seconds = 600;
// Within the window. A stranger's guesses close the stranger's device and address; many, from many
// addresses, close the account to those addresses alone. The device that holds the account is closed by
// nobody's guesses but its own.
constexpr int wrong_guesses_by_device = 5;
constexpr int wrong_guesses_by_address = 20;
constexpr int wrong_guesses_at_account = 50;
constexpr int guess_window_seconds = 600;
constexpr std::size_t shortest_pass = 6;
constexpr std::size_t longest_pass = 256;

std::int64_t named_account(ServerCall& call) {
  return call.db.number("SELECT id FROM accounts WHERE code = ?", call.form.text("account_code"));
}

void refuse_after_too_many_guesses(ServerCall& call, std::int64_t account) {
  call.db.run("DELETE FROM wrong_guesses WHERE ts <= ?", call.now - guess_window_seconds);
  if (call.db.number("SELECT count(*) FROM wrong_guesses WHERE device = ?", call.device) >=
      wrong_guesses_by_device) {
    throw Refusal{"too_many_attempts"};
  }
  if (account != 0 && account_of_device(call) == account) return;
  if (call.db.number("SELECT count(*) FROM wrong_guesses WHERE address = ?", call.address) >=
          wrong_guesses_by_address ||
      (account != 0 &&
       call.db.number("SELECT count(*) FROM wrong_guesses WHERE account = ?", account) >=
           wrong_guesses_at_account &&
       call.db.number("SELECT 1 FROM wrong_guesses WHERE address = ? AND account = ?", call.address,
                      account))) {
    throw Refusal{"too_many_attempts"};
  }
}

// Hands the calling device the account named in the request, if `proves(account)`.
template <class Proof>
json take_over_account(ServerCall& call, Proof proves) {
  const std::int64_t account = named_account(call);
  refuse_after_too_many_guesses(call, account);
  if (!proves(account)) {
    call.db.run("INSERT INTO wrong_guesses (device, account, ts, address) VALUES (?, ?, ?, ?)", call.device,
                account, call.now, call.address);
    return failure("invalid_code");
  }

  call.account = account;
  json state = full_account_state(call);
  state["auth_token"] = issue_token(call, account);
  return state;
}

}  // namespace

json serve_link_request(ServerCall& call) {
  const std::string code = random_text("0123456789", link_code_digits);
  call.db.run("INSERT OR REPLACE INTO link_codes VALUES (?, ?, ?, NULL)", call.account, sha256_hex(code),
              call.now + link_code_seconds);
  SqlRows row = call.db.query("SELECT code FROM accounts WHERE id = ?", call.account);
  row.next();
  return success({{"account_code", row.text(0)}, {"link_code", code}, {"expires_in", link_code_seconds}});
}

// A code serves one device, which may ask again in case our answer was lost.
json serve_link_confirm(ServerCall& call) {
  const std::string hash = sha256_hex(call.form.text("link_code"));
  return take_over_account(call, [&](std::int64_t account) {
    return call.db.run(
        "UPDATE link_codes SET used_by = ?1"
        " WHERE account = ?2 AND hash = ?3 AND expires_at > ?4 AND coalesce(used_by, ?1) = ?1",
        call.device, account, hash, call.now);
  });
}

std::optional<std::string> pass_salt(ServerCall& call, std::string_view action) {
  if (action == "recovery_set") {
    const std::string& pass = call.form.text("pass");
    if (pass.size() < shortest_pass) throw Refusal{"too_short"};
    if (pass.size() > longest_pass) throw Refusal{"too_long"};
    return random_secret();
  }
  call.form.text("pass");
  const std::int64_t account = named_account(call);
  refuse_after_too_many_guesses(call, account);
  SqlRows row = call.db.query("SELECT salt FROM recovery_passes WHERE account = ?", account);
  return row.next() ? std::optional(row.text(0)) : std::nullopt;
}

json serve_recovery_set(ServerCall& call) {
  require(!call.pass.hash.empty());
  call.db.run("INSERT OR REPLACE INTO recovery_passes VALUES (?, ?, ?)", call.account, call.pass.salt,
              call.pass.hash);
  return success();
}

// A pass that was set anew since it was hashed does not match.
json serve_recover(ServerCall& call) {
  return take_over_account(call, [&](std::int64_t account) {
    SqlRows row = call.db.query("SELECT salt, hash FROM recovery_passes WHERE account = ?", account);
    return row.next() && !call.pass.hash.empty() && row.text(0) == call.pass.salt &&
           secrets_equal(call.pass.hash, row.text(1));
  });
}

}  // namespace parvaz
