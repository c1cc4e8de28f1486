/*
 * Builds a 20-character token by picking characters from two derived keys, the device id and the
 * time. The keys depend only on the signing key, so the same inputs yield the same token.
 */
#include "core/older_token.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/storage/digest.hpp"

namespace parvaz {
namespace {

constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t shortest_device_id = 10;

// Letters and digits from the digest of a labelled key.
std::string key_string(std::string_view label, std::string_view signing_key, std::size_t length) {
  const std::string digest = sha256_hex(fmt::format("{}|{}", label, signing_key));
  std::string key;
  for (std::size_t at = 0; key.size() < length; at += 2) {
    // SHA-256 gives 64 hex digits, so the modulus of 63 keeps a whole pair in reach. A key of 25
    // characters reads offsets 0 to 48 and never wraps.
    const auto pair = std::stoi(digest.substr(at % (digest.size() - 1), 2), nullptr, 16);
    key += alphabet[static_cast<std::size_t>(pair) % alphabet.size()];
  }
  return key;
}

}  // namespace

OlderKeys older_keys(std::string_view signing_key) {
  return {key_string("older-first", signing_key, 25), key_string("older-second", signing_key, 20)};
}

std::string older_token(const OlderKeys& keys, std::string_view device_id, std::int64_t utc) {
  const std::string time = fmt::format("{:010}", utc % 10'000'000'000);
  // The places below reach 18 in a key and 9 in the device id, so shorter strings would be read
  // past their end.
  if (device_id.size() < shortest_device_id || keys.first.size() < 20 || keys.second.size() < 20) return {};
  const int a = time[6] - '0', b = time[7] - '0', c = time[8] - '0', d = time[9] - '0';
  std::string token;
  for (int i = 0; i < static_cast<int>(older_token_length); ++i) {
    const int mix = a * 7 + b * 5 + c * 3 + d + i * 11;
    // 1 to 19 in the keys, 1 to 10 in the device id and the time; counted from 1.
    const auto long_place = static_cast<std::size_t>(mix % 19);
    const auto short_place = static_cast<std::size_t>(mix % 10);
    // For time 1234567890, a to d are 7, 8, 9, 0. At i = 0 mix is 116, short_place is 6 and the
    // case is 3, so the first character is time[6], '7'.
    switch ((i + a + d) % 4) {
      case 0: token += keys.first[long_place]; break;
      case 1: token += keys.second[long_place]; break;
      case 2: token += device_id[short_place]; break;
      default: token += time[short_place]; break;
    }
  }
  return token;
}

}  // namespace parvaz
