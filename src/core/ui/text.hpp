// Drawing labels. Every text of the interface goes through here, so that it is always shaped.
#pragma once

#include "core/text/label.hpp"
#include "core/ui/palette.hpp"
#include "engine/gfx/canvas.hpp"

namespace parvaz {

// The standard sizes: line heights in GUI units. Scale a text by multiplying its size.
inline constexpr double font_sample = 27;    // captions and pills
inline constexpr double font_sample_2 = 36;  // running text and labels
inline constexpr double font_sample_3 = 48;  // titles and values
inline constexpr double font_level_number = 68;

struct TextStyle {
  double size = font_sample_2;
  Color color = Palette::text;
  Align align = Align::centre;
  Anchor anchor = Anchor::middle;
  bool bold = true;
  double max_width = 0;  // wider text is shrunk to this, never enlarged; 0 for no limit
  double line_spacing = 1.15;
  double angle = 0;
  double shadow = 0.7;  // opacity of the shadow; dark text on a bright face wants none
  double outline = 0;   // thickness of a line round the letters
  Color outline_color = black;
};

//   ui_text(canvas, name, {row.right - 20, row.centre().y}, {.align = Align::right, .max_width = 300});
void ui_text(Canvas& canvas, const Label& label, Vec2 at, const TextStyle& style = {});
// As drawn: after any shrinking.
Vec2 ui_text_size(const Fonts& fonts, const Label& label, const TextStyle& style = {});
double ui_text_width(const Canvas& canvas, const Label& label, const TextStyle& style = {});

// Text with a thin outline in place of a shadow, for use over pictures.
void sc_print(Canvas& canvas, const Label& label, Vec2 at, TextStyle style, Color outline_color = black);

// A screen's heading: gold, between two fading rules that end in diamonds.
void ui_title(Canvas& canvas, const Label& label, Vec2 centre, double size = font_sample_3 * 1.25,
              double rule_length = 320);

// A caption and, on its left, a value in another colour; the pair is aligned as one text.
void ui_pair(Canvas& canvas, const Label& caption, const Label& value, Vec2 at, Color value_color,
             const TextStyle& style = {.color = Palette::text_dim});

// A coin and, on its right, an amount; the pair is aligned (and shrunk) as one text.
void ui_price(Canvas& canvas, const Label& amount, Vec2 at, const TextStyle& style = {});

// Running text, broken into lines at a width. It remembers its lines until the text, the width or the size
// changes; so scale it with the canvas, not through its size.
class Paragraph {
 public:
  Paragraph(Label content = {}) : text(std::move(content)) {}

  void draw(Canvas& canvas, Vec2 at, double width, TextStyle style = {}) const;
  // Inside a box, placed by the style's alignment and anchor, and made smaller if it would not fit.
  void draw(Canvas& canvas, const Rect& box, TextStyle style = {}) const;
  // Nothing to show takes no room.
  double height(const Fonts& fonts, double width, const TextStyle& style = {}) const;
  const Label& label() const { return text; }

 private:
  // Everything that decides where lines break and how large they are.
  struct Frame {
    Vec2 room;  // a height of 0 is no limit
    double size = 0;
    double line_spacing = 0;
    bool bold = false;

    friend bool operator==(const Frame&, const Frame&) = default;
  };
  struct Lines {
    Frame frame;
    Label label;
    double size = 0;
  };

  const Lines& lay_out(const Fonts& fonts, Vec2 room, TextStyle style) const;
  void draw_lines(Canvas& canvas, Vec2 at, Vec2 room, TextStyle style) const;

  Label text;
  mutable Lines lines;
};

}  // namespace parvaz
