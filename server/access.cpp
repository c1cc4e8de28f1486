/*
 * Ties a request to a device and an account. A digest keyed with the signing key covers the
 * action, device, time stamp and nonce, and the nonces table lets each signed request through
 * once. Tokens are stored only as hashes; the first use of one records its account in the devices
 * table, which account_of_device reads later.
 */
#include "server/access.hpp"

#include <fmt/core.h>

#include <limits>

#include "engine/storage/digest.hpp"
#include "server/secrets.hpp"
#include "server/server_call.hpp"

namespace parvaz {
namespace {

// Wide enough for a device whose time zone is set wrongly.
constexpr std::int64_t clock_tolerance_seconds = 24 * 3600;
constexpr int unused_tokens_per_device = 4;

}  // namespace

std::string device_of(const RequestForm& form) {
  // Some older endpoints spell the field so, and the older search by name sends none.
  const char* field = !form.has("device_id") && form.has("Device_ID") ? "Device_ID" : "device_id";
  if (!form.has(field)) return {};
  return sha256_hex(identifier(form.text(field)));
}

void check_signature(const RequestForm& form, std::string_view action, std::string_view signing_key) {
  const std::string& nonce = identifier(form.text("nonce"));
  const std::string& device = form.text("device_id");
  const std::string& ts = form.text("ts");
  // Else "a|b" and "c" would sign as "a" and "b|c".
  for (const std::string& field : {nonce, device, ts}) require(field.find('|') == std::string::npos);
  // With key K, action "sync", device d, ts 5 and nonce n, this gives "K|sync|d|5|n|K".
  const std::string signed_text =
      fmt::format("{0}|{1}|{2}|{3}|{4}|{0}", signing_key, action, device, ts, nonce);
  if (!secrets_equal(form.text("sig"), sha1_hex(signed_text))) throw Refusal{"bad_signature"};
}

void check_envelope(ServerCall& call, std::string_view action, std::string_view signing_key) {
  check_signature(call.form, action, signing_key);
  const std::string& nonce = call.form.text("nonce");

  const std::int64_t ts = call.form.number("ts", 0, std::numeric_limits<std::int64_t>::max());
  if (std::abs(ts - call.now) > clock_tolerance_seconds) throw Refusal{"bad_time"};

  // Drops only nonces whose time stamp the check above would now refuse: at now = 100000 the
  // cutoff is 13600, and a stamp of exactly 13600 is still accepted and still remembered.
  call.db.run("DELETE FROM nonces WHERE ts < ?", call.now - clock_tolerance_seconds);
  if (!call.db.run("INSERT OR IGNORE INTO nonces VALUES (?, ?, ?)", call.device, nonce, ts)) {
    throw Refusal{"replayed"};
  }
}

std::string issue_token(ServerCall& call, std::int64_t account) {
  std::string token = random_secret();
  call.db.run("INSERT INTO tokens (hash, device, account) VALUES (?, ?, ?)", sha256_hex(token), call.device,
              account);
  // Skips the newest four unused tokens and deletes the rest: of unused ids 3, 5, 6, 8 and 9, only
  // 3 goes. Used tokens are not touched here.
  call.db.run(
      "DELETE FROM tokens WHERE id IN"
      " (SELECT id FROM tokens WHERE device = ? AND NOT used ORDER BY id DESC LIMIT -1 OFFSET ?)",
      call.device, unused_tokens_per_device);
  return token;
}

std::int64_t account_of_token(ServerCall& call) {
  const std::int64_t token = call.db.number("SELECT id FROM tokens WHERE hash = ? AND device = ?",
                                            sha256_hex(call.form.text("token")), call.device);
  if (token == 0) throw Refusal{"invalid_token"};
  const std::int64_t account = call.db.number("SELECT account FROM tokens WHERE id = ?", token);
  // Matches only on first use, so later requests with this token change nothing. Tokens with
  // higher ids survive, since their answers may still be on the way.
  if (call.db.run("UPDATE tokens SET used = 1 WHERE id = ? AND NOT used", token)) {
    call.db.run("DELETE FROM tokens WHERE device = ? AND id < ?", call.device, token);
    call.db.run("INSERT OR REPLACE INTO devices VALUES (?, ?)", call.device, account);
  }
  return account;
}

std::int64_t account_of_device(ServerCall& call) {
  return call.db.number("SELECT account FROM devices WHERE id = ?", call.device);
}

}  // namespace parvaz
