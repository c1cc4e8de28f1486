// Small tools for UTF-8 texts and for writing numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

// A malformed byte becomes U+FFFD.
std::u32string code_points(std::string_view text);
std::string utf8(std::u32string_view characters);

// The pieces between any of the (ASCII) separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

// Whether the text holds only Latin letters, digits, "_", ".", "-" and spaces.
bool sc_standard(std::string_view text);

// Every code point in decimal, each followed by "-".
std::string sc_utf8(std::string_view text);

// The index of the first element equal to `value`, or -1.
template <class Range, class Value>
int find_index(const Range& range, const Value& value) {
  const auto found = std::ranges::find(range, value);
  return found == std::end(range) ? -1 : static_cast<int>(found - std::begin(range));
}

std::string two_digits(std::int64_t value);                      // "07"
std::string ratio_text(std::int64_t value, std::int64_t whole);  // "12 / 77"
std::string tight_ratio_text(int value, int whole);              // "3/9"
std::string percent_text(double share);                          // 0.374 gives "37%"
std::string clock_text(std::int64_t seconds);                    // "2:05"; never below "0:00"

}  // namespace parvaz
