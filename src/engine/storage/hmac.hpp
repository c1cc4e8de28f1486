// HMAC-SHA-1 as RFC 2104 defines it, and the hexadecimal text that it and the digests are written in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

// Byte i is the digit pair at 2i and 2i + 1, of either case; a last odd digit is dropped, and a pair that is
// no hexadecimal number gives 0.
std::vector<std::uint8_t> hex_to_buffer(std::string_view hex);

// Over the bytes of `message`, keyed with the bytes of `key`; 40 lower-case hexadecimal digits.
std::string hmac_sha1(std::string_view message, std::string_view key);

}  // namespace parvaz
