/*
 * Builds HMAC-SHA-1 on sha1_hex. Since that gives text, hex_to_buffer and as_text turn a digest
 * back into its 20 raw bytes wherever it is to be hashed again.
 */
#include "engine/storage/hmac.hpp"

#include <array>

#include "engine/storage/digest.hpp"

namespace parvaz {
namespace {

constexpr std::size_t block_size = 64;

int digit_value(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

std::string as_text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace

std::vector<std::uint8_t> hex_to_buffer(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  // Comparing at + 1 avoids hex.size() - 1, which would wrap around for an empty text. "a7" gives
  // 10 * 16 + 7 = 167.
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    const int high = digit_value(hex[at]), low = digit_value(hex[at + 1]);
    bytes.push_back(high < 0 || low < 0 ? 0 : static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::string hmac_sha1(std::string_view message, std::string_view key) {
  // A key of 65 bytes or more is replaced by its digest; one of exactly 64 is used as it is. The
  // resize then fills either kind with zeros up to the block.
  std::string padded = key.size() > block_size ? as_text(hex_to_buffer(sha1_hex(key))) : std::string{key};
  padded.resize(block_size, '\0');
  std::string inner(block_size, '\0'), outer(block_size, '\0');
  for (std::size_t at = 0; at < block_size; ++at) {
    inner[at] = static_cast<char>(padded[at] ^ 0x36);
    outer[at] = static_cast<char>(padded[at] ^ 0x5C);
  }
  const std::string inner_digest = as_text(hex_to_buffer(sha1_hex(inner + std::string{message})));
  return sha1_hex(outer + inner_digest);
}

}  // namespace parvaz
