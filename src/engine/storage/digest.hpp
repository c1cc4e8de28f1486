// Digests as lower-case hexadecimal text, and unguessable random values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parvaz {

std::string md5_hex(std::string_view bytes);
std::string sha1_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);

// From the system's secure generator, not the game's seed. The text has two digits for each byte.
std::string random_bytes(std::size_t count);
std::string random_hex(std::size_t byte_count);

// Compares in a time that does not tell where two secrets differ.
bool secrets_equal(std::string_view a, std::string_view b);

}  // namespace parvaz
