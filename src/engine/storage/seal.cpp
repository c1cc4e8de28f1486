/*
 * Packs a text into one self-contained encrypted string and opens such a string again. Both ways
 * go through `run_cipher`: `seal` hands it an empty tag buffer to fill, `unseal` the tag cut from
 * its input. Key, label and nonce must match on both sides, but only the nonce travels with the
 * result. A failure in the cipher gives an empty optional, never partial text.
 */
#include "engine/storage/seal.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>

#include "engine/storage/digest.hpp"

namespace parvaz {
namespace {

// Sealed bytes are the signature, the nonce, the tag and the cipher text.
constexpr std::string_view signature = "PVZ1";
constexpr std::size_t nonce_size = 12;
constexpr std::size_t tag_size = 16;

enum class Direction { decrypt = 0, encrypt = 1 };

const unsigned char* unsigned_bytes(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Encrypting writes `tag`; decrypting checks it.
std::optional<std::string> run_cipher(Direction direction, std::string_view key, std::string_view label,
                                      std::string_view nonce, std::string& tag, std::string_view input) {
  // AES-256 takes exactly 32 bytes, which is what SHA-256 makes of a key of any length.
  std::array<unsigned char, SHA256_DIGEST_LENGTH> cipher_key;
  SHA256(unsigned_bytes(key), key.size(), cipher_key.data());

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  std::string output(input.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int size = 0;
  // An empty label or text is legal and counts as fed without a call.
  const auto feed = [&](unsigned char* to, std::string_view from) {
    return from.empty() ||
           EVP_CipherUpdate(cipher, to, &size, unsigned_bytes(from), static_cast<int>(from.size())) == 1;
  };
  const auto pass_tag = [&](Direction when, int command) {
    return direction != when || EVP_CIPHER_CTX_ctrl(cipher, command, tag_size, tag.data()) == 1;
  };
  // The order matters. The label goes in before the text and without an output buffer, which
  // authenticates it but does not encrypt it. The expected tag must be set before the final call,
  // which compares it; when encrypting, the tag can be fetched only after that call.
  const bool done = cipher &&
                    EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, cipher_key.data(),
                                      unsigned_bytes(nonce), static_cast<int>(direction)) == 1 &&
                    feed(nullptr, label) && feed(out, input) &&
                    pass_tag(Direction::decrypt, EVP_CTRL_GCM_SET_TAG) &&
                    EVP_CipherFinal_ex(cipher, out + output.size(), &size) == 1 &&
                    pass_tag(Direction::encrypt, EVP_CTRL_GCM_GET_TAG);
  // When decrypting, `output` already holds unverified text here, so it must be dropped.
  if (!done) return std::nullopt;
  return output;
}

}  // namespace

std::optional<std::string> seal(std::string_view key, std::string_view label, std::string_view plain) {
  // GCM breaks down when a nonce repeats under one key, so each call draws a new one.
  const std::string nonce = random_bytes(nonce_size);
  std::string tag(tag_size, '\0');
  const auto cipher_text = run_cipher(Direction::encrypt, key, label, nonce, tag, plain);
  if (!cipher_text) return std::nullopt;
  return std::string(signature) + nonce + tag + *cipher_text;
}

std::optional<std::string> unseal(std::string_view key, std::string_view label, std::string_view sealed) {
  // An empty text seals to 4 + 12 + 16 = 32 bytes, so 32 is the least that can be cut up below.
  if (sealed.size() < signature.size() + nonce_size + tag_size || !sealed.starts_with(signature)) {
    return std::nullopt;
  }
  sealed.remove_prefix(signature.size());
  std::string tag(sealed.substr(nonce_size, tag_size));
  return run_cipher(Direction::decrypt, key, label, sealed.substr(0, nonce_size), tag,
                    sealed.substr(nonce_size + tag_size));
}

}  // namespace parvaz
