/*
 * Cuts one script line into checked arguments, from left to right. `unread` is the trimmed
 * remainder and `latest` the piece just taken, which error messages quote. Both are views, so the
 * caller's text must outlive the line and the words taken from it.
 */
#include "dev/script_line.hpp"

#include <fmt/format.h>

#include <utility>

#include "dev/named_state.hpp"

namespace parvaz {
namespace {

// The carriage return is here so that scripts with Windows line ends read the same.
constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) : unread(trimmed(text)) {}

void ScriptLine::reject(std::string_view what) const {
  throw BadLine{fmt::format("expected {}, not \"{}\"", what, latest)};
}

std::string_view ScriptLine::word(std::string_view what) {
  latest = unread.substr(0, unread.find_first_of(blanks));
  if (latest.empty()) reject(what);
  unread = trimmed(unread.substr(latest.size()));
  return latest;
}

std::string_view ScriptLine::one_of(std::initializer_list<std::string_view> choices) {
  const std::string what = fmt::format("{}", fmt::join(choices, " or "));
  if (std::find(choices.begin(), choices.end(), word(what)) == choices.end()) reject(what);
  return latest;
}

std::string_view ScriptLine::rest(std::string_view what) {
  // Emptying `unread` makes the line count as finished.
  latest = std::exchange(unread, {});
  if (latest.empty()) reject(what);
  return latest;
}

double ScriptLine::number(std::string_view what) {
  const std::optional<double> parsed = parse_number(word(what));
  if (!parsed) reject(what);
  return *parsed;
}

int ScriptLine::whole(std::string_view what, int lowest, int highest) {
  const double value = number(what);
  // Tested before the cast, since converting a double outside the range of int is undefined; 2.5
  // and 3000000000 are both rejected.
  if (value != std::floor(value) || value < lowest || value > highest) reject(what);
  return static_cast<int>(value);
}

Vec2 ScriptLine::point() {
  const double x = number("x");
  return {x, number("y")};
}

void ScriptLine::finish() const {
  if (!at_end()) throw BadLine{fmt::format("unexpected \"{}\"", unread)};
}

}  // namespace parvaz
