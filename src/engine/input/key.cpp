/*
 * Translates between keys and their names in both directions. Letters and digits are worked out
 * from their place in one string, which runs parallel to the enumerators from `Key::a` to
 * `Key::digit0`; other keys are searched for in a table.
 */
#include "engine/input/key.hpp"

#include <array>
#include <utility>

namespace parvaz {
namespace {

// In scancode order, from `Key::a`.
constexpr std::string_view letters_and_digits = "abcdefghijklmnopqrstuvwxyz1234567890";

// clang-format off
constexpr auto named_keys = std::to_array<std::pair<Key, std::string_view>>({
    {Key::enter, "enter"}, {Key::back, "back"}, {Key::backspace, "backspace"},
    {Key::tab, "tab"}, {Key::space, "space"}, {Key::minus, "minus"}, {Key::equals, "equals"},
    {Key::left_bracket, "left_bracket"}, {Key::right_bracket, "right_bracket"},
    {Key::comma, "comma"}, {Key::period, "period"}, {Key::slash, "slash"},
    {Key::home, "home"}, {Key::end, "end"}, {Key::page_up, "page_up"}, {Key::page_down, "page_down"},
    {Key::right, "right"}, {Key::left, "left"}, {Key::down, "down"}, {Key::up, "up"},
    {Key::left_ctrl, "left_ctrl"}, {Key::left_shift, "left_shift"}, {Key::left_alt, "left_alt"},
    {Key::right_ctrl, "right_ctrl"}, {Key::right_shift, "right_shift"}, {Key::right_alt, "right_alt"},
    // Other names of the same keys.
    {Key::back, "escape"}, {Key::back, "esc"}, {Key::enter, "return"},
    {Key::left_ctrl, "ctrl"}, {Key::left_shift, "shift"}, {Key::left_alt, "alt"},
});
// clang-format on

}  // namespace

std::string_view key_name(Key key) {
  // `Key::digit0` is 39 and `Key::a` is 4, so its name is the character at 35, the final "0".
  if (key >= Key::a && key <= Key::digit0) {
    return letters_and_digits.substr(static_cast<std::size_t>(key) - static_cast<std::size_t>(Key::a), 1);
  }
  // The first match wins, so the aliases must stay behind the main names: `Key::back` gives
  // "back", not "escape".
  for (const auto& [candidate, name] : named_keys) {
    if (candidate == key) return name;
  }
  return {};
}

std::optional<Key> key_named(std::string_view name) {
  // `find` also matches a run such as "abc", and an empty name at 0; the size test turns both
  // away.
  if (const std::size_t at = letters_and_digits.find(name); name.size() == 1 && at != name.npos) {
    return static_cast<Key>(static_cast<std::size_t>(Key::a) + at);
  }
  for (const auto& [key, candidate] : named_keys) {
    if (candidate == name) return key;
  }
  return std::nullopt;
}

}  // namespace parvaz
