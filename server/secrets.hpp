// Making the server's secrets.
#pragma once

#include <string>
#include <string_view>

namespace parvaz {

// Characters drawn evenly from `alphabet` by the system's secure generator.
std::string random_text(std::string_view alphabet, int length);
// 49 letters, digits and underscores: a signing key, a token or a salt.
std::string random_secret();

// For a pass that a player chose: salted and slow.
std::string pass_hash(std::string_view pass, std::string_view salt);

enum class KeyRepair {
  refuse,  // a key that clients were given must not change behind the operator's back
  renew,   // for a key that only its own process uses
};

// The signing key in the file at `path`. A missing file is made, with a new key, readable by its owner
// alone; so is a file that holds no usable key, when the key may be renewed. Throws std::runtime_error when
// that fails, or the key is unusable and may not be renewed.
std::string load_or_make_key(const std::string& path, KeyRepair repair = KeyRepair::refuse);

}  // namespace parvaz
