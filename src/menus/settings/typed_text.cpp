/*
 * Reduces typed text to what each settings field keeps. Names and account codes are handled as
 * code points, so their limits count characters rather than bytes, while link codes are filtered
 * byte by byte. Text beyond a limit is cut silently.
 */
#include "menus/settings/typed_text.hpp"

#include "core/name_rules.hpp"
#include "core/text/strings.hpp"

namespace parvaz {
namespace {

bool is_line_break(char32_t character) {
  return character == U'\n' || character == U'\r';
}

char32_t in_persian_form(char32_t character) {
  switch (character) {
    case 0x0649:                 // alef maksura
    case 0x064A: return 0x06CC;  // yeh
    case 0x0643: return 0x06A9;  // kaf
    default: return character;
  }
}

}  // namespace

CleanedName name_clean(std::string_view typed, bool trim) {
  std::u32string name;
  bool rejected = false;
  for (const char32_t typed_character : code_points(typed)) {
    const char32_t character = in_persian_form(typed_character);
    // A space at the start, or after a space already kept, is skipped without counting as
    // rejected.
    const bool spare_space = character == U' ' && (name.empty() || name.ends_with(U' '));
    if (!name_char_ok(character)) {
      // A refused line break leaves the flag alone, since it stands for the "done" key.
      rejected |= !is_line_break(character);
    } else if (!spare_space && std::ssize(name) < name_max_len) {
      name += character;
    }
  }
  if (trim && name.ends_with(U' ')) name.pop_back();
  return {utf8(name), rejected};
}

std::string account_code_clean(std::string_view typed) {
  std::u32string code = code_points(typed);
  // Breaks go before the cut, so they use up none of the 12 places.
  std::erase_if(code, is_line_break);
  for (char32_t& character : code) {
    if (character >= U'a' && character <= U'z') character -= U'a' - U'A';
  }
  return utf8(code.substr(0, account_code_max_len));
}

std::string link_code_clean(std::string_view typed) {
  std::string code{typed};
  // All bytes of a multi-byte UTF-8 character lie outside this range, so such characters vanish
  // whole.
  std::erase_if(code, [](char byte) { return byte < '0' || byte > '9'; });
  return code.substr(0, link_code_len);
}

int character_count(std::string_view text) {
  return static_cast<int>(code_points(text).size());
}

bool holds_line_break(std::string_view typed) {
  return std::ranges::any_of(typed, is_line_break);
}

}  // namespace parvaz
