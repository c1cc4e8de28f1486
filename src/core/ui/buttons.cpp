/*
 * Draws plate buttons and decides when a touch works one. The drawing keeps no state: the caller
 * passes in whether the button is down and how strong its flash is. For buttons that act on
 * release, the caller finds the box under the finger and hands its index to the press tracker in
 * every step, because the tracker has to see where the touch began as well as where it ended.
 */
#include "core/ui/buttons.hpp"

#include <utility>

#include "core/ui/plates.hpp"
#include "engine/input/input.hpp"

namespace parvaz {
namespace {

constexpr double pressed_drop = 2;  // units

// Adds the three channels: a grey of 0.3 is dark, one of 0.4 is not.
bool is_dark(Color color) {
  return color.r + color.g + color.b < 1;
}

void draw_face(Canvas& canvas, const Rect& box, double cut, const ButtonStyle& style) {
  const Paint& face = style.colors.face;
  // Only the first colour of the face's gradient decides whether the button is treated as bright.
  const bool bright = !is_dark(face.from);
  ui_plate(canvas, box,
           {.cut = cut,
            .face = face,
            .edge = style.pressed && !bright ? Palette::amber : style.colors.edge,
            .glow = (bright ? face.from : style.colors.edge).faded(style.glow),
            .shadow = style.pressed ? 0 : 0.35,
            .highlight = bright ? 0.35 : 0.12});
  // Gloss over the upper half.
  const auto rim = octagon(box.grown(-3), std::max(0.0, cut - 2));
  const double middle = box.centre().y;
  // Relies on the order of the octagon's points: 7, 0, 1 and 2 run round the upper corners, and
  // the last two points close the shape along the middle line.
  canvas.polygon({rim[7], rim[0], rim[1], rim[2], {rim[2].x, middle}, {rim[7].x, middle}},
                 Paint::vertical(white.faded(bright ? 0.22 : 0.07), white.faded(bright ? 0.06 : 0.02)));
}

void draw_caption(Canvas& canvas, const Rect& box, const Label& label, const ButtonStyle& style) {
  // In a box of 300 by 100 the margin is 30 and the symbol 42. A label beside the symbol starts
  // 58.8 further in and has 181.2 units left.
  const double symbol_size = std::min(box.width(), box.height()) * 0.42;
  const double margin = std::min(box.height() * 0.3, box.width() * 0.1);
  Rect room{box.left + margin, box.top, box.right - margin, box.bottom};
  if (style.symbol != Symbol::none) {
    const double x = label.empty() ? box.centre().x : room.left + symbol_size * 0.6;
    ui_symbol(canvas, style.symbol, {x, box.centre().y}, symbol_size, style.colors.symbol,
              style.symbol_angle);
    room.left += symbol_size * 1.4;
  }
  ui_text(canvas, label, room.centre(),
          {.size = style.text_size > 0 ? style.text_size : std::min(box.height() * 0.58, font_sample_3),
           .color = style.colors.label,
           .max_width = room.width(),
           .shadow = is_dark(style.colors.label) ? 0 : 0.5});
}

}  // namespace

void ui_btn(Canvas& canvas, const Rect& box, const Label& label, const ButtonStyle& style) {
  const Rect face = box.moved({0, style.pressed ? pressed_drop : 0});
  // Low buttons get smaller corners: a height of 40 limits the default cut of 14 to 11.2.
  const double cut = std::min(style.cut, 0.28 * box.height());
  draw_face(canvas, face, cut, style);
  draw_caption(canvas, face, label, style);
  // The shade and the flash are drawn last, so they tint the caption along with the face.
  if (style.pressed) ui_oct(canvas, face, cut, black.faded(0.2));
  if (style.flash > 0) ui_oct(canvas, face, cut, white.faded(0.28 * style.flash));
}

void ui_close_btn(Canvas& canvas, const Rect& box, double flash) {
  ui_btn(canvas, box, {}, {.colors = steel_button, .symbol = Symbol::cross, .flash = flash});
}

bool pressed_in(const Touch& touch, const Rect& box) {
  return touch.pressed && box.contains(touch.position);
}

bool held_in(const Touch& touch, const Rect& box) {
  return touch.held && box.contains(touch.position);
}

// Margins can make neighbouring boxes overlap; the earlier one in the span then wins.
std::optional<int> box_at(std::span<const Rect> boxes, Vec2 point, double margin) {
  const auto found =
      std::ranges::find_if(boxes, [&](const Rect& box) { return box.grown(margin).contains(point); });
  return found == boxes.end() ? std::nullopt : std::optional{static_cast<int>(found - boxes.begin())};
}

std::optional<int> ButtonPress::step(const Touch& touch, std::optional<int> under) {
  // Recorded before anything else, so a touch that lands and lifts within one step still acts. A
  // touch that begins beside the buttons records none, and sliding onto one does not arm it.
  if (touch.pressed) down = under;
  if (touch.held) return std::nullopt;
  // Forgets the button whenever no finger is down, even if no release was reported, so a touch
  // that was taken away cannot act later. Landing on 1 and lifting on 2 gives nothing.
  const auto began_on = std::exchange(down, std::nullopt);
  return touch.released && began_on == under ? under : std::nullopt;
}

}  // namespace parvaz
