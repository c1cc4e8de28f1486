#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace parvaz {

// A key by its place on the keyboard, named after the US layout, so that the controls stay put under a
// Persian one. The values are USB scancodes. `back` is Escape, and a phone's Back key.
// clang-format off
enum class Key : std::uint8_t {
  a = 4, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9, digit0,
  enter, back, backspace, tab, space, minus, equals, left_bracket, right_bracket,
  comma = 54, period, slash,
  home = 74, page_up, end = 77, page_down, right, left, down, up,
  left_ctrl = 224, left_shift, left_alt, right_ctrl = 228, right_shift, right_alt,
};
// clang-format on

// The enumerator's name, with "1" for `digit1`; empty for a scancode that is no `Key`.
std::string_view key_name(Key key);
// The reverse, which also knows everyday names such as "esc" and "shift".
std::optional<Key> key_named(std::string_view name);

}  // namespace parvaz
