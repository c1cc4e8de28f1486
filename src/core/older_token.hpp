// The token that the older, unsigned board requests carry: characters of two key strings, of the device id
// and of the time, picked by the time's 7th to 10th digits, so that the server, which knows the keys, can
// rebuild it from the request's device id and time stamp. Nothing is stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parvaz {

struct OlderKeys {
  std::string first;   // 25 letters and digits
  std::string second;  // 20
};

// Both come from the signing key, a setting that the game and its server share.
OlderKeys older_keys(std::string_view signing_key);

inline constexpr std::size_t older_token_length = 20;

// `utc` in whole seconds, ten digits. Empty for a device id of fewer than ten characters.
std::string older_token(const OlderKeys& keys, std::string_view device_id, std::int64_t utc);

}  // namespace parvaz
