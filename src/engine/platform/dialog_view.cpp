/*
 * Lays out one dialog and paints it from back to front: shade, panel, prompt, field and buttons,
 * all under one fade. DialogLayout places the boxes, and its optional ones decide whether a field
 * and a cancel button are drawn. The prompt is wrapped by the width of its shaped text, since
 * shaping may change how wide a line is.
 */
#include "engine/platform/dialog_view.hpp"

#include <array>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/fonts.hpp"

namespace parvaz {
namespace {

constexpr Color steel_light = rgb(0x33435A);
constexpr Color steel = rgb(0x1D2838);
constexpr Color steel_dark = rgb(0x0C121C);
constexpr Color steel_edge = rgb(0x7489A6);
constexpr Color gold_light = rgb(0xFFDB7A);
constexpr Color gold = rgb(0xE0A02C);
constexpr Color ink = rgb(0x241703);
constexpr Color paper = rgb(0xEEF3FA);

constexpr double margin = 56;
constexpr Vec2 button_size{330, 96};
constexpr double largest_text = 58;
constexpr double smallest_text = 22;
constexpr double fade_frames = 8;
constexpr int caret_blink_frames = 32;

// Six points, clockwise from the top: only the top-left and bottom-right corners are cut.
std::array<Vec2, 6> cut_corners(const Rect& box, double cut) {
  return {{{box.left + cut, box.top},
           {box.right, box.top},
           {box.right, box.bottom - cut},
           {box.right - cut, box.bottom},
           {box.left, box.bottom},
           {box.left, box.top + cut}}};
}

// Lines are broken in reading order and shaped one by one, so that right-to-left text still reads downward.
std::string wrap_and_shape(std::string_view text, double size, double width, const Fonts& fonts,
                           const Dialogs::Shaper& shaper) {
  std::string block;
  std::string line;
  const auto end_line = [&] {
    block += shaper(line) + '\n';
    line.clear();
  };
  while (!text.empty()) {
    // For the last word the search finds nothing, and the minimum turns npos into the length of
    // the text.
    const std::size_t gap = std::min(text.find_first_of(" \n"), text.size());
    const std::string word(text.substr(0, gap));
    // A word moves down only when the line already holds something, so a word wider than the box
    // gets a line of its own and is not split. If "one two" fits but "one two three" does not,
    // "one two" is ended and "three" starts the next line.
    if (!line.empty() && fonts.width(shaper(line + ' ' + word), size) > width) end_line();
    line += line.empty() ? word : ' ' + word;
    // This ends the line even when it is empty, so blank lines in the text are kept.
    if (text.substr(gap).starts_with('\n')) end_line();
    text.remove_prefix(std::min(gap + 1, text.size()));
  }
  return block + shaper(line);
}

void draw_fitted_text(Canvas& canvas, std::string_view text, const Rect& box, const Dialogs::Shaper& shaper) {
  double size = largest_text;
  std::string block = wrap_and_shape(text, size, box.width(), canvas.fonts(), shaper);
  // Tries 58, 52, 46 and so on down to 22, wrapping anew each time because smaller letters fit
  // more words on a line. At 22 the text is drawn even if it is still too high, and the clip below
  // cuts it.
  while (size > smallest_text && canvas.fonts().measure(block, size).y > box.height()) {
    size -= 6;
    block = wrap_and_shape(text, size, box.width(), canvas.fonts(), shaper);
  }
  const auto inside = canvas.clipped(box.grown(12));
  canvas.text(block, box.centre(),
              {.size = size,
               .color = paper,
               .align = Align::centre,
               .anchor = Anchor::middle,
               .max_width = box.width()});
}

void draw_panel(Canvas& canvas, const Rect& panel) {
  constexpr double cut = 40;
  constexpr double trim = 150;
  canvas.polygon(cut_corners(panel.moved({0, 14}), cut), black.faded(0.4));
  canvas.polygon(cut_corners(panel, cut), Paint::vertical(steel, steel_dark));
  canvas.polygon_outline(cut_corners(panel, cut), 3, steel_edge);
  // For an outline 12 further in, the cut must shrink by 12 × (2 − √2), about 7, to keep the same
  // distance along the slanted edges.
  canvas.polygon_outline(cut_corners(panel.grown(-12), cut - 7), 1.5, steel_light);
  // Side -1 is the top-left corner and 1 the bottom-right, the two that are cut. The factor also
  // turns the offsets inward: (150, 0) goes right from the first corner and left from the second.
  for (const int side : {-1, 1}) {
    const Vec2 corner = panel.centre() + panel.size() * (side / 2.0);
    const auto inward = [&](double x, double y) { return corner - Vec2{x, y} * side; };
    canvas.polyline({inward(trim, 0), inward(cut, 0), inward(0, cut), inward(0, trim * 0.7)}, 6, gold);
  }
}

void draw_button(Canvas& canvas, const Rect& place, std::string_view label, bool golden,
                 const DialogLook& look) {
  // Tested against the full place and not the shrunken box, so that pressing near the edge does
  // not move the button out from under the pointer.
  const bool pointed_at = look.pointer && place.contains(*look.pointer);
  const Rect box = place.grown(pointed_at && look.pointer_down ? -4 : 0);
  const auto lit = [&](Color color) { return mix(color, white, pointed_at ? 0.14 : 0); };
  const auto outline = cut_corners(box, 20);
  canvas.polygon(outline,
                 Paint::vertical(lit(golden ? gold_light : steel_light), lit(golden ? gold : steel)));
  canvas.polygon_outline(outline, 2.5, golden ? gold_light : steel_edge);
  canvas.text(label, box.centre(),
              {.size = 54,
               .color = golden ? ink : paper,
               .align = Align::centre,
               .anchor = Anchor::middle,
               .bold = true,
               .max_width = box.width() - 48});
}

void draw_field(Canvas& canvas, const Rect& box, const DialogLook& look, const Dialogs::Shaper& shaper) {
  constexpr double size = 56;
  canvas.rounded_rect(box, 10, black.faded(0.55));
  canvas.rounded_rect_outline(box, 10, 2.5, gold);

  // One byte from 0x80 up sends the whole text through the shaper; empty text counts as latin,
  // which puts the caret on the right.
  const bool latin = std::ranges::all_of(look.entered, [](unsigned char c) { return c < 0x80; });
  const std::string shown = latin ? look.entered : shaper(look.entered);
  const double room = box.width() - margin;
  canvas.text(shown, box.centre(),
              {.size = size, .align = Align::centre, .anchor = Anchor::middle, .max_width = room});
  // The caret shows up to frame 31, is gone from 32 to 63, and so on.
  if (look.frames_shown / caret_blink_frames % 2 != 0) return;
  // Centred text ends half its width from the middle: at a width of 200 the caret stands 105 away,
  // to the right for ASCII and to the left for shaped text. The width is capped at the limit that
  // the text is drawn with.
  const double to_end = std::min(canvas.fonts().width(shown, size), room) / 2 + 5;
  canvas.rect(Rect::around(box.centre() + Vec2{latin ? to_end : -to_end, 0}, {3, size}), gold_light);
}

}  // namespace

DialogLayout::DialogLayout(Vec2 gui_size, bool has_field)
    : screen(Rect::at({}, gui_size)), panel(Rect::around(gui_size / 2, {1040, has_field ? 520.0 : 480.0})) {
  // Placed from the bottom up: the buttons, the field above them, and the prompt in the height
  // that is left.
  const Rect inside = panel.grown(-margin);
  const Vec2 buttons{inside.centre().x, inside.bottom - button_size.y / 2};
  // With two buttons their centres lie 330 / 2 + 24 = 189 to either side of the middle, which
  // leaves 48 between them; a lone OK is centred.
  const Vec2 apart{has_field ? button_size.x / 2 + 24 : 0, 0};
  ok = Rect::around(buttons + apart, button_size);
  if (has_field) {
    cancel = Rect::around(buttons - apart, button_size);
    field = Rect{inside.left + 40, ok.top - 144, inside.right - 40, ok.top - 44};
  }
  text = {inside.left, inside.top - 12, inside.right, field.value_or(ok).top - 24};
}

void draw_dialog(Canvas& canvas, const DialogLayout& layout, const TextQuestion& texts,
                 const DialogLook& look, const Dialogs::Shaper& shaper) {
  // The fade lasts eight frames: frame 2 gives 0.25 before smoothing, and from frame 8 on the
  // value stays at 1.
  const auto fading_in = canvas.faded(smoothstep(clamp01(look.frames_shown / fade_frames)));
  canvas.rect(layout.screen.grown(2), black.faded(0.62));
  draw_panel(canvas, layout.panel);
  draw_fitted_text(canvas, texts.prompt, layout.text, shaper);
  if (layout.field) draw_field(canvas, *layout.field, look, shaper);
  if (layout.cancel) draw_button(canvas, *layout.cancel, shaper(texts.cancel_label), false, look);
  draw_button(canvas, layout.ok, shaper(texts.ok_label), true, look);
}

}  // namespace parvaz
