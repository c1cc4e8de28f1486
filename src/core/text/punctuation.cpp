#include "core/text/punctuation.hpp"

#include "core/text/persian.hpp"
#include "core/text/strings.hpp"

namespace parvaz {
namespace {

// Each opening mark is followed by its closing one.
constexpr std::u32string_view paired_marks = U"()[]{}«»";

bool is_letter_or_digit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= U'۰' && c <= U'۹');
}

std::u32string mirrored(std::u32string_view marks) {
  std::u32string result{marks.rbegin(), marks.rend()};
  for (char32_t& mark : result) {
    if (const std::size_t i = paired_marks.find(mark); i != paired_marks.npos) mark = paired_marks[i ^ 1];
  }
  return result;
}

// The marks before and after the run's left-to-right core change places. A sign, a percent sign and a
// bracket opened inside belong to the core; but a dash that joins it to a Persian word is no sign.
std::u32string turned(std::u32string_view run, bool joined_to_word) {
  std::size_t start = 0;
  while (start < run.size() && !is_letter_or_digit(run[start])) ++start;
  if (start == run.size()) return mirrored(run);
  std::size_t end = run.size();
  while (!is_letter_or_digit(run[end - 1])) --end;

  const bool open_bracket = run.substr(start, end - start).find(U'(') != run.npos;
  if (start > (joined_to_word ? 1U : 0U) && (run[start - 1] == U'+' || run[start - 1] == U'-')) --start;
  if (end < run.size() && (run[end] == U'%' || (run[end] == U')' && open_bracket))) ++end;
  return mirrored(run.substr(end)).append(run.substr(start, end - start)) + mirrored(run.substr(0, start));
}

}  // namespace

std::string with_punctuation_in_place(std::string_view shaped_line) {
  std::u32string line = code_points(shaped_line);
  if (std::ranges::none_of(line, is_persian_character)) return std::string{shaped_line};

  for (auto start = line.begin(); start != line.end();) {
    // A run's outer spaces are already where they belong.
    start = std::find_if(start, line.end(), [](char32_t c) { return c != U' ' && !is_persian_character(c); });
    auto end = std::find_if(start, line.end(), is_persian_character);
    while (end != start && end[-1] == U' ') --end;
    const bool joined_to_word = end != line.end() && *end != U' ';
    start = std::ranges::copy(turned({start, end}, joined_to_word), start).out;
  }
  return utf8(line);
}

}  // namespace parvaz
