/*
 * Makes MD5, SHA-1 and SHA-256 digests through OpenSSL, draws random bytes from the operating
 * system, and compares secrets. The digests and random_hex share to_hex, so their texts have the
 * same form.
 */
#include "engine/storage/digest.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "engine/log.hpp"

namespace parvaz {
namespace {

using Digest = std::array<unsigned char, EVP_MAX_MD_SIZE>;

template <class Bytes>
std::string to_hex(const Bytes& bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string text;
  // The byte is taken as unsigned, since a negative char would shift to an index outside the
  // table. 0xA7 gives digits 10 and 7, "a7".
  for (const unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

std::string digest_hex(const EVP_MD* algorithm, std::string_view bytes) {
  Digest digest;
  unsigned size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr);
  return to_hex(std::span(digest.data(), size));
}

}  // namespace

std::string md5_hex(std::string_view bytes) {
  return digest_hex(EVP_md5(), bytes);
}

std::string sha1_hex(std::string_view bytes) {
  return digest_hex(EVP_sha1(), bytes);
}

std::string sha256_hex(std::string_view bytes) {
  return digest_hex(EVP_sha256(), bytes);
}

std::string random_bytes(std::size_t count) {
  // getentropy refuses more than 256 bytes at once, so 600 bytes take calls of 256, 256 and 88.
  constexpr std::size_t most_per_call = 256;
  std::string bytes(count, '\0');
  for (std::size_t at = 0; at < count; at += most_per_call) {
    if (::getentropy(&bytes[at], std::min(most_per_call, count - at)) != 0) {
      log_warning("[digest] the system gives no random numbers");
      std::abort();  // going on would hand out guessable keys
    }
  }
  return bytes;
}

std::string random_hex(std::size_t byte_count) {
  return to_hex(random_bytes(byte_count));
}

bool secrets_equal(std::string_view a, std::string_view b) {
  // The lengths must match first, as CRYPTO_memcmp reads the same count from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace parvaz
