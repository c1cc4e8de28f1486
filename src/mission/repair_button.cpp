/*
 * Draws a repair button around the origin at its design size, and lets one canvas transform move
 * and shrink it into place. The layout is derived from the plate: the icon hangs from the right
 * edge, and the text gets what remains on the left. Layers go on in order: plate, icon, text, then
 * the dimming and the flash over them all.
 */
#include "mission/repair_button.hpp"

#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"

namespace parvaz {
namespace {

constexpr Rect plate = Rect::around({}, repair_button_size);
constexpr double cut = 26;
// The plate is centred on the origin, so `bottom` is half its height: 0.62 * 62 = 38.44.
constexpr double icon_radius = 0.62 * plate.bottom;
constexpr Vec2 icon_centre{plate.right - 30 - icon_radius, 0};

const Label coin_title{"ادامه با سکه"};
const Label video_title{"ادامه با تبلیغ"};
const Label free_note{"رایگان"};
const Label loading_note{"در حال بارگذاری"};

void draw_plate(Canvas& canvas, Color accent, double glow) {
  ui_plate(canvas, plate,
           {.cut = cut,
            .face = Paint::vertical(rgb(0x343C4A).faded(0.8), Palette::ink.faded(0.8)),
            .edge_width = 3,
            .brackets = accent.faded(0.85),
            .bracket_arm = 34,
            .bracket_width = 6,
            .glow = accent.faded(glow)});
  ui_rivets(canvas, plate.grown(-20), 3.5);
}

void draw_video_icon(Canvas& canvas, Color accent) {
  // Twice the radius wide, so the screen takes up the same width as the coin.
  const Rect screen = Rect::around(icon_centre, Vec2{2, 1.5} * icon_radius);
  canvas.rounded_rect(screen, 8, Palette::ink);
  canvas.rounded_rect_outline(screen, 8, 5, accent);
  ui_symbol(canvas, Symbol::play, icon_centre, icon_radius * 0.8, white);
}

void draw_lines(Canvas& canvas, const RepairButtonLook& look) {
  constexpr double left = plate.left + 24;
  constexpr double right = icon_centre.x - icon_radius - 14;
  // The text runs from -166 to 69.12 and is centred at -48.44, not on the plate, which keeps it
  // off the icon.
  constexpr double middle = (left + right) / 2;
  const bool by_coin = look.way == RepairBy::coin;
  ui_text(canvas, by_coin ? coin_title : video_title, {middle, -22},
          {.size = 54, .color = white, .max_width = right - left});
  if (by_coin) {
    ui_text(canvas, look.price, {middle, 28}, {.size = 48, .color = rgb(0xFFD664)});
  } else {
    ui_text(canvas, look.enabled ? free_note : loading_note, {middle, 28},
            {.size = 42, .color = rgb(look.enabled ? 0x4EDC60 : 0xAAB2BE), .max_width = right - left});
  }
}

}  // namespace

void draw_repair_button(Canvas& canvas, Vec2 centre, const RepairButtonLook& look) {
  const Color accent = look.way == RepairBy::coin ? Palette::amber : Palette::blue;
  const auto placed = canvas.transformed({.at = centre, .scale = repair_button_scale});
  // With a pulse from 0 to 1 the glow moves between 0.2 and 0.6; a disabled button has none.
  draw_plate(canvas, accent, look.enabled ? 0.2 + 0.4 * look.pulse : 0);
  if (look.way == RepairBy::coin) {
    ui_coin(canvas, icon_centre, icon_radius);
  } else {
    draw_video_icon(canvas, accent);
  }
  draw_lines(canvas, look);
  if (!look.enabled) ui_oct(canvas, plate.grown(-2), cut, black.faded(0.3));
  // Independent of `enabled`, and drawn after the dimming, so a greyed button still shows that it
  // was tapped.
  if (look.flashing) ui_oct(canvas, plate.grown(-2), cut, accent.faded(0.35));
}

}  // namespace parvaz
