#include "server/secrets.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/log.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/files.hpp"

namespace parvaz {
namespace {

constexpr int secret_length = 49;
constexpr int pass_hash_rounds = 200'000;
constexpr std::size_t shortest_key = 16;

// Printable, without spaces: what no damage to the file leaves behind but by chance.
bool is_printable_key(std::string_view key) {
  return !key.empty() && std::ranges::all_of(key, [](unsigned char c) { return c > ' ' && c < 0x7f; });
}

// Long enough to be a secret, too.
bool is_usable_key(std::string_view key) {
  return key.size() >= shortest_key && is_printable_key(key);
}

}  // namespace

std::string random_text(std::string_view alphabet, int length) {
  const std::size_t even_limit = 256 - 256 % alphabet.size();
  std::string text;
  while (std::ssize(text) < length) {
    for (const unsigned char byte : random_bytes(length - text.size())) {
      if (byte < even_limit) text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

std::string random_secret() {
  return random_text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_", secret_length);
}

std::string pass_hash(std::string_view pass, std::string_view salt) {
  std::array<unsigned char, 32> digest{};
  if (!PKCS5_PBKDF2_HMAC(pass.data(), static_cast<int>(pass.size()),
                         reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                         pass_hash_rounds, EVP_sha256(), static_cast<int>(digest.size()), digest.data())) {
    throw std::runtime_error("cannot hash a pass");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string load_or_make_key(const std::string& path, KeyRepair repair) {
  if (!file_exists(path)) replace_file(path, random_secret() + '\n');
  std::string key;
  const bool read = static_cast<bool>(std::ifstream(path) >> key);
  if (repair == KeyRepair::refuse) {
    // Signing with whatever a damaged file happens to hold would turn every copy of the game away. An
    // operator's short key stays the operator's choice.
    if (!read || !is_printable_key(key)) throw std::runtime_error("no usable signing key in " + path);
    return key;
  }
  if (!read || !is_usable_key(key)) {
    log_warning("[server] {} holds no usable key; making a new one", path);
    key = random_secret();
    if (!replace_file(path, key + '\n')) throw std::runtime_error("cannot write a signing key to " + path);
  }
  return key;
}

}  // namespace parvaz
