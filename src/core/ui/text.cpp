/*
 * Draws labels and measures them, with a fixed look for headings, pairs, prices and wrapped
 * paragraphs. The drawing helpers work out positions and sizes, then hand the text to ui_text,
 * which turns a TextStyle into a canvas call. Measuring goes through ui_text_size, which repeats
 * the shrinking to max_width so that layouts match what is drawn. Paragraph keeps its last wrapped
 * lines in a mutable cache, so its const drawing and measuring methods may rewrite it.
 */
#include "core/ui/text.hpp"

#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "engine/gfx/fonts.hpp"

namespace parvaz {
namespace {

// Where the aligned point lies in a width, and the anchor in a height.
double share(Align align) {
  return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}
// Anything but top and middle counts as 1, baseline included.
double share(Anchor anchor) {
  return anchor == Anchor::top ? 0 : anchor == Anchor::middle ? 0.5 : 1;
}

}  // namespace

void ui_text(Canvas& canvas, const Label& label, Vec2 at, const TextStyle& style) {
  // The drop grows with the text up to 3: size 36 gives 2, size 54 and above gives 3. With no
  // shadow it is 0.
  const double drop = style.shadow > 0 ? std::min(style.size / 18, 3.0) : 0;
  canvas.text(label.visual(), at,
              {.size = style.size,
               .color = style.color,
               .align = style.align,
               .anchor = style.anchor,
               .bold = style.bold,
               .max_width = style.max_width,
               .line_spacing = style.line_spacing,
               .angle = style.angle,
               .shadow = {drop * 0.75, drop},
               .shadow_color = black.faded(style.shadow),
               .outline = style.outline,
               .outline_color = style.outline_color});
}

Vec2 ui_text_size(const Fonts& fonts, const Label& label, const TextStyle& style) {
  // Lines are counted by their breaks, so two breaks at size 36 and spacing 1.15 give a height of
  // 36 * 3.3 = 118.8.
  const auto breaks = static_cast<double>(std::ranges::count(label.visual(), '\n'));
  const Vec2 size{fonts.width(label.visual(), style.size, style.bold),
                  style.size * (1 + breaks * style.line_spacing)};
  // Both axes shrink by the same factor, so text squeezed to half its width is also half as high.
  return style.max_width > 0 && size.x > style.max_width ? size * (style.max_width / size.x) : size;
}

double ui_text_width(const Canvas& canvas, const Label& label, const TextStyle& style) {
  return ui_text_size(canvas.fonts(), label, style).x;
}

void sc_print(Canvas& canvas, const Label& label, Vec2 at, TextStyle style, Color outline_color) {
  style.shadow = 0;
  style.outline = 1;
  style.outline_color = outline_color;
  ui_text(canvas, label, at, style);
}

void ui_title(Canvas& canvas, const Label& label, Vec2 centre, double size, double rule_length) {
  const TextStyle style{.size = size, .color = Palette::gold};
  ui_text(canvas, label, centre, style);
  // Half the drawn width plus a margin: a title 400 wide starts its rules 236 from the centre.
  const double clearance = ui_text_width(canvas, label, style) / 2 + 36;
  for (const double side : {-1, 1}) {
    const Vec2 start = centre + Vec2{side * clearance, size * 0.06};
    canvas.shaded_line({start, Palette::gold}, {start + Vec2{side * rule_length, 0}, Palette::gold.faded(0)},
                       2.5);
    ui_symbol(canvas, Symbol::diamond, start, 14, Palette::gold);
  }
}

void ui_pair(Canvas& canvas, const Label& caption, const Label& value, Vec2 at, Color value_color,
             const TextStyle& style) {
  TextStyle part = style;
  // Each part is laid out from its left edge and without a limit of its own; alignment and
  // shrinking are applied once, to the whole pair.
  part.align = Align::left;
  part.max_width = 0;
  const double caption_start = ui_text_width(canvas, value, part) + style.size / 3;
  const double width = caption_start + ui_text_width(canvas, caption, part);
  // With a value 100 wide at size 36, the caption starts at 112. If it is 188 wide the pair takes
  // 300, and a limit of 240 scales everything by 0.8.
  const double scale = style.max_width > 0 ? std::min(1.0, style.max_width / width) : 1;
  const auto frame =
      canvas.transformed({.at = at - Vec2{width * scale * share(style.align), 0}, .scale = scale});
  ui_text(canvas, caption, {caption_start, 0}, part);
  part.color = value_color;
  ui_text(canvas, value, {}, part);
}

void ui_price(Canvas& canvas, const Label& amount, Vec2 at, const TextStyle& style) {
  const double radius = style.size * 0.38;
  const double amount_start = radius * 2.5;
  TextStyle digits = style;
  digits.align = Align::left;
  digits.anchor = Anchor::baseline;
  // The coin's share comes off the limit first. The floor of 1 matters because a max_width of 0
  // would mean no limit at all.
  if (style.max_width > 0) digits.max_width = std::max(1.0, style.max_width - amount_start);
  const Vec2 size = ui_text_size(canvas.fonts(), amount, digits);
  const Vec2 left = at - Vec2{(amount_start + size.x) * share(style.align), 0};
  ui_coin(canvas, left + Vec2{radius, 0}, radius);
  // The baseline sits half a capital's height below the coin's centre, using the height after
  // shrinking. The style's own anchor is not used.
  ui_text(canvas, amount, left + Vec2{amount_start, size.y * Fonts::capital_height / 2}, digits);
}

void Paragraph::draw(Canvas& canvas, Vec2 at, double width, TextStyle style) const {
  draw_lines(canvas, at, {width, 0}, style);
}

void Paragraph::draw(Canvas& canvas, const Rect& box, TextStyle style) const {
  draw_lines(canvas, box.top_left() + box.size() * Vec2{share(style.align), share(style.anchor)}, box.size(),
             style);
}

double Paragraph::height(const Fonts& fonts, double width, const TextStyle& style) const {
  if (text.empty()) return 0;
  return ui_text_size(fonts, lay_out(fonts, {width, 0}, style).label, style).y;
}

void Paragraph::draw_lines(Canvas& canvas, Vec2 at, Vec2 room, TextStyle style) const {
  const Lines& laid_out = lay_out(canvas.fonts(), room, style);
  // The size comes from the layout, which may have shrunk it to fit the box. A line still wider
  // than the room is then shrunk by ui_text.
  style.size = laid_out.size;
  style.max_width = room.x;
  ui_text(canvas, laid_out.label, at, style);
}

const Paragraph::Lines& Paragraph::lay_out(const Fonts& fonts, Vec2 room, TextStyle style) const {
  // Widths worked out from a moving box differ in their last bits, which must not count as a change.
  room = {std::round(room.x), std::round(room.y)};
  const Frame frame{room, style.size, style.line_spacing, style.bold};
  // The key holds the size asked for, not the fitted one, so a shrunk paragraph still hits the
  // cache. Drawing one paragraph at two widths in turn wraps it again each time.
  if (lines.frame == frame) return lines;

  constexpr double shrink_step = 0.94;
  constexpr double smallest_share = 0.4;
  style.max_width = 0;
  const auto measure = [&](std::string_view line) { return fonts.width(line, style.size, style.bold); };
  // Each pass wraps again, since smaller letters need fewer lines. It gives up after 15
  // reductions, at about 0.395 of the size, and the text may then still be too high.
  for (;; style.size *= shrink_step) {
    lines = {frame, text.wrapped(room.x, measure), style.size};
    const bool fits = room.y <= 0 || ui_text_size(fonts, lines.label, style).y <= room.y;
    if (fits || style.size <= frame.size * smallest_share) return lines;
  }
}

}  // namespace parvaz
