#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/geometry.hpp"

namespace parvaz {

// The game's typeface: Noto Sans Arabic with Noto Sans, regular and bold. Text is UTF-8, already shaped and
// in visual order; every code point is one glyph, laid out left to right, and "\n" starts a line.
//
// A text's `size` is the height of one line. Measures are proportional to it, need no graphics device and
// do not depend on the window.
class Fonts {
 public:
  // As shares of the size.
  static constexpr double em = 0.75;
  static constexpr double baseline = 0.72;  // below the top of the line
  static constexpr double capital_height = 0.714 * em;

  // Coverage, a byte a pixel; valid until the next call of `rasterise`.
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen
    int top = 0;   // above the baseline
    std::span<const std::uint8_t> coverage;
  };

  Fonts();
  ~Fonts();

  // The widest line and the height of all lines.
  Vec2 measure(std::string_view text, double size, bool bold = false) const;
  double width(std::string_view text, double size, bool bold = false) const;
  // A code point without a glyph takes no room and draws nothing.
  bool has_glyph(char32_t code) const;

  // How far the glyph moves the pen, as a share of the size.
  double advance(char32_t code, bool bold) const;
  GlyphBitmap rasterise(char32_t code, bool bold, double em_pixels);

 private:
  class Faces;
  std::unique_ptr<Faces> faces;
};

// Removes the first code point from a text that is not empty. A malformed byte reads as U+FFFD.
char32_t take_code_point(std::string_view& text);

}  // namespace parvaz
