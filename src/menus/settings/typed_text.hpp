// What each text field of the settings keeps of what was typed into it. All texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace parvaz {

inline constexpr int account_code_min_len = 4;  // characters
inline constexpr int account_code_max_len = 12;
inline constexpr int link_code_len = 6;

struct CleanedName {
  std::string text;
  bool rejected = false;  // a character that no name may hold was dropped
};

// Allowed characters only, with the Persian yeh and kaf for the Arabic ones, no leading or double space, and
// no more than a name may hold. With `trim`, no trailing space either.
CleanedName name_clean(std::string_view typed, bool trim);

// In capitals.
std::string account_code_clean(std::string_view typed);
// ASCII digits only.
std::string link_code_clean(std::string_view typed);

int character_count(std::string_view text);
// Whether the keyboard's "done" key was pressed.
bool holds_line_break(std::string_view typed);

}  // namespace parvaz
