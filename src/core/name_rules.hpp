// What a player's display name may be made of. The rename popup and the server go by the same rules.
#pragma once

#include <string_view>

namespace parvaz {

inline constexpr int name_min_len = 2;  // characters
inline constexpr int name_max_len = 20;

// Latin, Arabic and Persian letters, ASCII and Persian digits, space, underscore and hyphen.
constexpr bool name_char_ok(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
  return within(U'0', U'9') || within(U'A', U'Z') || within(U'a', U'z') || within(0x06F0, 0x06F9) ||
         within(0x0621, 0x063A) || within(0x0641, 0x064A) ||
         std::u32string_view(U" _-\u067E\u0686\u0698\u06A9\u06AF\u06CC").find(code) !=
             std::u32string_view::npos;
}

}  // namespace parvaz
