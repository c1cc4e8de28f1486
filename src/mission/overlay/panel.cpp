/*
 * Draws the shared look of the battle overlays from simple canvas calls, keeping no state between
 * frames. Movement is worked out from `age` on each call, so the same age gives the same picture.
 * An overlay lays down the backdrop first, then the panel, then its rows, since each covers what
 * was drawn before it. The backdrop uses GUI coordinates, while the rows centre on x = 0 and take
 * only a y. The level, number and difficulty rows all go through `draw_row`, which gives them one
 * plate and caption.
 */
#include "mission/overlay/panel.hpp"

#include "core/ui/easing.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "mission/overlay/layouts.hpp"

namespace parvaz {
namespace {

constexpr double panel_cut = 26;
constexpr double row_half_width = 370;
constexpr double grid_pitch = 90;
constexpr double grid_drift = 0.25;  // units a frame
// In ascending order: `draw_sweep` takes the last one as its reach, so the beam ends on the
// outermost ring.
constexpr double ring_radii[]{300, 480, 660, 840};
constexpr double sweep_rate = 1.1;  // degrees a frame

const Label level_caption{"مرحله"};
const Label difficulty_caption{"سطح"};
const Label difficulty_names[]{"آسان", "سخت", "بسیار سخت"};
// Runs parallel to `difficulty_names`; `draw_difficulty_row` uses one index for both, so they must
// keep the same length and order.
constexpr Color difficulty_colors[]{Palette::green, Palette::amber, Palette::red};

void draw_grid(Canvas& canvas, const Rect& gui, int age) {
  const Color color = Palette::steel.faded(0.07);
  // The drift stays below one pitch, so the lines cover the GUI from its left and top edges. At
  // age 100 they start at 25, 115 and 205; at age 360 the drift is back at 0, where the lines
  // coincide with the previous ones and the wrap does not show.
  const double drift = std::fmod(age * grid_drift, grid_pitch);
  for (double x = drift; x < gui.right; x += grid_pitch) canvas.line({x, 0}, {x, gui.bottom}, 1.5, color);
  for (double y = drift; y < gui.bottom; y += grid_pitch) canvas.line({0, y}, {gui.right, y}, 1.5, color);
}

void draw_sweep(Canvas& canvas, Vec2 origin, int age) {
  constexpr double reach = std::end(ring_radii)[-1];
  constexpr int slices = 10;
  constexpr double slice_angle = 4;
  const double heading = -sweep_rate * age;
  // The heading falls with age and the slices lie at larger angles, so the 40-degree wedge trails
  // behind the beam. The far opacity of a slice equals the near opacity of the next (0.081 between
  // the first two), which hides the seams, and the last one ends at 0.
  for (int i = 0; i < slices; ++i) {
    const Color near = Palette::green.faded(0.09 * (slices - i) / slices);
    const Color far = Palette::green.faded(0.09 * (slices - i - 1) / slices);
    canvas.triangles({{origin, near},
                      {origin + polar(reach, heading + i * slice_angle), near},
                      {origin + polar(reach, heading + (i + 1) * slice_angle), far}});
  }
  canvas.line(origin, origin + polar(reach, heading), 2, Palette::green.faded(0.25));
}

void draw_passing_jets(Canvas& canvas, const Rect& gui, int age) {
  constexpr double speed = 2.4;  // units a frame
  constexpr double trail = 260;
  // The span is two trails wider than the GUI, so both jets and their trails have passed the right
  // edge before the position wraps.
  const double lead = std::fmod(420 + age * speed, gui.right + 2 * trail);
  for (const Vec2 at : {Vec2{lead, 52}, Vec2{lead - 84, 88}}) {
    canvas.shaded_line({at - Vec2{trail, 0}, white.faded(0)}, {at - Vec2{20, 0}, white.faded(0.16)}, 3);
    ui_symbol(canvas, Symbol::jet, at, 46, Palette::steel.faded(0.6));
  }
}

void draw_titles(Canvas& canvas, double top, const PanelLook& look) {
  // `level` is tested for presence, not value, so level 0 still gets its line. A level wins over a
  // subtitle, and with neither the title sits in the middle of the header.
  const bool two_lines = look.level || !look.subtitle.empty();
  ui_text(canvas, look.title, {0, top + (two_lines ? 35 : overlay_header_height / 2)},
          {.size = font_sample_2 * 1.36, .max_width = 700});
  const Vec2 below{0, top + 75};
  const double size = font_sample_2 * 0.85;
  if (look.level) {
    ui_pair(canvas, level_caption, *look.level, below, Palette::amber,
            {.size = size, .color = Palette::text_dim});
  } else if (two_lines) {
    ui_text(canvas, look.subtitle, below, {.size = size, .color = look.accent});
  }
}

}  // namespace

void draw_overlay_backdrop(Canvas& canvas, const Rect& gui, Vec2 origin, const PanelLook& look, int age) {
  // Grown by 2 units so that no bright seam is left along the screen edges.
  canvas.rect(gui.grown(2), rgb(0x070B12).faded(look.dim));
  draw_grid(canvas, gui, age);
  const Color faint = mix(Palette::steel, look.accent, 0.3).faded(0.13);
  for (const double radius : ring_radii) canvas.ring(origin, radius, 2, faint);
  if (look.radar_sweep) {
    draw_sweep(canvas, origin, age);
    draw_passing_jets(canvas, gui, age);
  } else {
    canvas.line({0, origin.y}, {gui.right, origin.y}, 2, faint);
    canvas.line({origin.x, 0}, {origin.x, gui.bottom}, 2, faint);
  }
}

void draw_overlay_panel(Canvas& canvas, const Rect& panel, const PanelLook& look, int age) {
  ui_plate(canvas, panel, {.cut = panel_cut, .glow = look.accent.faded(0.12), .glow_reach = 40});

  const double band_bottom = panel.top + overlay_header_height;
  const auto rim = octagon(panel.grown(-2), panel_cut - 1);
  // The four upper corners of the octagon, closed by a straight edge at `band_bottom`, so the
  // header band follows the cut corners of the plate. The rim lies 2 units inside the panel and
  // leaves the plate's own edge visible.
  canvas.polygon({rim[7], rim[0], rim[1], rim[2], {rim[2].x, band_bottom}, {rim[7].x, band_bottom}},
                 Paint::vertical(mix(rgb(0x2C3648), look.accent, 0.1), rgb(0x161C28)));
  const Rect under_band{rim[7].x, band_bottom, rim[2].x, band_bottom + 36};
  if (look.header_glow) ui_fade_v(canvas, under_band, look.accent, 0.1 + 0.12 * ui_pulse(age), 0);
  canvas.line(under_band.top_left(), {under_band.right, band_bottom}, 3, look.accent);
  ui_brackets(canvas, panel, panel_cut, 44, 4, look.accent);
  draw_titles(canvas, panel.top, look);
}

void draw_row(Canvas& canvas, double y, const Label& caption, Color tint, double height) {
  // The plate runs from -370 to 370, which leaves the value and the caption, at -346 and 346, a
  // margin of 24 on either side.
  const Rect plate = Rect::around({0, y}, {2 * row_half_width, height});
  ui_oct(canvas, plate, 8, Paint::horizontal(tint.faded(0.2), Palette::steel.faded(0.1)));
  canvas.rect({plate.right - 4, plate.top + 10, plate.right, plate.bottom - 10}, tint);
  ui_text(canvas, caption, {row_caption_x, y},
          {.size = height * 0.82, .color = Palette::text_dim, .align = Align::right});
}

// The tint is optional because the fallbacks differ: without one the plate is steel but the number
// has the normal text colour. A given tint colours both.
void draw_number_row(Canvas& canvas, double y, const Label& caption, int value, std::optional<Color> tint) {
  draw_row(canvas, y, caption, tint.value_or(Palette::steel));
  ui_text(canvas, value, {row_value_x, y}, {.color = tint.value_or(Palette::text), .align = Align::left});
}

void draw_level_row(Canvas& canvas, double y, int level) {
  draw_number_row(canvas, y, level_caption, level);
}

void draw_difficulty_row(Canvas& canvas, double y, int hard_level) {
  constexpr double chip = 16;
  // Levels count from 1 and out-of-range ones are pulled to the nearest end: 0 reads as the first
  // name, 5 as the third.
  const int index = std::clamp(hard_level - 1, 0, 2);
  const Color color = difficulty_colors[index];
  draw_row(canvas, y, difficulty_caption, color);
  canvas.rounded_rect(Rect::at({row_value_x + 4, y - chip / 2}, {chip, chip}), 3, color);
  // The chip covers -342 to -326, and the name starts at -312, clear of it.
  ui_text(canvas, difficulty_names[index], {row_value_x + 2 * chip + 2, y},
          {.color = color, .align = Align::left});
}

void draw_coins_won(Canvas& canvas, double y, int coins, double size) {
  ui_price(canvas, "+" + std::to_string(coins), {row_value_x, y},
           {.size = size, .color = Palette::amber, .align = Align::left});
}

}  // namespace parvaz
