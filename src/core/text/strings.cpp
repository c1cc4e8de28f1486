/*
 * Turns UTF-8 into code points and back, cuts texts at separators and writes numbers as short
 * texts. Nothing is kept between calls.
 */
#include "core/text/strings.hpp"

#include <cmath>

#include "engine/gfx/fonts.hpp"

namespace parvaz {

std::u32string code_points(std::string_view text) {
  // The loop ends because each call takes the character it read off the front of `text`, which is
  // a local view.
  std::u32string characters;
  while (!text.empty()) characters += take_code_point(text);
  return characters;
}

std::string utf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int trailing = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
    // The shift leaves the lead byte's mark in the low eight bits, and the cast drops the rest:
    // with two trailing bytes, 0xFF80 >> 2 is 0x3FE0, which gives 0xE0. U+067E has one trailing
    // byte and becomes D9 BE.
    const unsigned marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
    text += static_cast<char>(marker | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

// The pieces are views into the caller's text, which must outlive them. An empty text gives one
// empty piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find_first_of(separators);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

bool sc_standard(std::string_view text) {
  constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.- ";
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

std::string sc_utf8(std::string_view text) {
  std::string numbers;
  for (const char32_t character : code_points(text))
    numbers += std::to_string(std::uint32_t{character}) + '-';
  return numbers;
}

std::string two_digits(std::int64_t value) {
  // Negative values get no padding.
  return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

std::string ratio_text(std::int64_t value, std::int64_t whole) {
  return std::to_string(value) + " / " + std::to_string(whole);
}

std::string tight_ratio_text(int value, int whole) {
  return std::to_string(value) + '/' + std::to_string(whole);
}

std::string percent_text(double share) {
  return std::to_string(std::lround(share * 100)) + '%';
}

std::string clock_text(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // Minutes run on past an hour: 3700 seconds give "61:40".
  return std::to_string(seconds / 60) + ':' + two_digits(seconds % 60);
}

}  // namespace parvaz
