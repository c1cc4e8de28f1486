// Persian text shaping. The engine draws one glyph per code point from left to right, so a text must first
// be put into presentation forms and visual order. Screens do not call this: they hold a `Label`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parvaz {

enum class Joining { none, right, dual };

// A row of the joining table. The final, initial and medial forms follow the isolated one in that order.
struct PersianLetter {
  char32_t code;
  char32_t isolated;
  Joining joining;
};

// One line in logical order, as joined letters in visual order. Numbers and Latin words keep their own
// order; brackets are not mirrored. A text of one character comes back unchanged.
std::string persian_text(std::string_view text);

// The joining table's row for a character. A character without one breaks joining on both sides.
std::optional<PersianLetter> get_unicode(char32_t character);

// Whether the character is written right to left. Persian digits, diacritics and the comma are not.
bool is_persian_character(char32_t character);

// Puts a shaped line into visual order.
std::u32string adjust_substrings(std::u32string_view text);

// Prepares a left-to-right run for its mirrored place: single spaces, the outer ones changing ends. The outer
// spaces of a run that holds a number keep their count.
std::u32string adjust_foreign_text(std::u32string_view run);

}  // namespace parvaz
