/*
 * Draws the throttle lever, the weapon buttons and the landing button from state that the caller
 * passes in, and changes none of it. The constructor records the fixed shapes as meshes round
 * their own origins. Each draw call then works out the control's place from the present screen
 * size, puts the mesh there and lays the changing parts over it, so the order of calls is the
 * order of the layers. A fade lasts as long as the object that `faded` returns, and the inner
 * blocks end it before the parts that must stay whole are drawn.
 */
#include "flight/cockpit/cockpit_picture.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/ui/easing.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/asset_name.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "flight/cockpit/button_icons.hpp"
#include "flight/cockpit/button_table.hpp"
#include "flight/cockpit/throttle_lever.hpp"

namespace parvaz {
namespace {

const Label speed_caption{"سرعت"};
const Label ctl_txt_land{"فرود"};
const Label ctl_txt_cancel{"لغو"};

constexpr double caption_size = 32;
constexpr double pulse_rate = 0.12;  // radians a frame
constexpr double plate_units = 100;  // from a plate's centre to its edge, as the icons measure it
constexpr Color veil_black = black.faded(0.5);

constexpr double track_half_width = 11;
constexpr Color held_yellow = rgb(0xFFE696);
constexpr Color dark_amber = rgb(0x96600C);

// Captions stand on the open sky, so they are outlined against its clouds.
constexpr TextStyle caption_style(double size) {
  return {.size = size, .shadow = 0, .outline = 1.5, .outline_color = Palette::ink};
}

void record_plate(Mesh& mesh, double radius, Color accent, IconPainter icon) {
  ui_control_plate(mesh, {}, radius, {.accent = accent});
  const double scale = radius / plate_units;
  const auto raised = mesh.transformed({.at = {0, -8 * scale}, .scale = scale});
  icon(mesh, accent);
}

// The track is centred on x = 0 but keeps the lever's true heights, so drawing it needs a shift
// sideways only. Every fourth position, from 0 to 16, gets the longer tick.
void record_lever_track(Mesh& mesh) {
  const Rect track{-track_half_width, LeverPlace::lev_top, track_half_width, LeverPlace::lev_bot};
  mesh.rect(track.grown(3), Palette::steel.faded(0.6));
  mesh.rect(track, Palette::night.faded(0.4));
  for (int position = 0; position <= lever_top_position; ++position) {
    const Vec2 start{track.left - 12, LeverPlace::y_of(position)};
    mesh.line(start, start - Vec2{position % 4 == 0 ? 34.0 : 20.0, 0}, 3, Palette::steel.faded(0.85));
  }
}

// The reading is drawn whole for a player on keys too, as a button's count is, and outlined once the plate
// under it lets the field show through.
void draw_handle(Canvas& canvas, const Game& game, Vec2 at, const ThrottleLever& lever) {
  const double opacity = keyed_control_opacity(game);
  {
    // The fade covers the two plates alone. The larger one lies beneath and shows as a rim, which
    // turns yellow while a finger holds the lever.
    const auto see_through = canvas.faded(opacity);
    ui_oct(canvas, Rect::around(at, {108, 52}), 11, lever.held() ? held_yellow : Palette::amber);
    ui_oct(canvas, Rect::around(at, {100, 44}), 9, Palette::ink.faded(0.75));
  }
  // The position as a whole percentage: 6 of 16 is 37.5, shown as 38. The factor 100.0 keeps the
  // division from dropping the fraction before it is rounded.
  ui_text(canvas, std::lround(100.0 * lever.position() / lever_top_position), at,
          {.size = 38, .shadow = 0, .outline = opacity < 1 ? 1.5 : 0, .outline_color = Palette::ink});
}

// One arrowhead above the handle and one below, mirrored by the sign of `away`. As `pulse` goes
// from 0 to 1 they move from 38 to 46 pixels away and their opacity rises from 0.35 to 0.95.
void draw_lever_hint(Canvas& canvas, Vec2 handle, double pulse) {
  for (const double away : {-1, 1}) {
    const Vec2 base = handle + Vec2{0, away * (38 + 8 * pulse)};
    canvas.triangle(base - Vec2{12, 0}, base + Vec2{12, 0}, base + Vec2{0, away * 16},
                    Palette::amber.faded(0.35 + 0.6 * pulse));
  }
}

// The slam keys lie at the ends of the track and the step keys between them, on the side away from the
// buttons; the take-off key beside the place to which it would lift the lever, in the middle of the gap
// between the caps around that place, so that it touches neither.
void draw_lever_caps(Canvas& canvas, const Game& game, const LeverPlace& place, std::optional<int> lift_off) {
  constexpr int step_up_cap = 10, step_down_cap = 6;
  // Takes a position as a double, because the take-off cap may stand between two whole positions.
  const auto cap = [&](Control control, double position) {
    draw_key_cap(canvas, game, control, Vec2{place.lev_cx - 90, LeverPlace::y_of(position)});
  };
  cap(Control::lever_slam_up, lever_top_position);
  cap(Control::lever_up, step_up_cap);
  cap(Control::lever_down, step_down_cap);
  cap(Control::lever_slam_down, 0);
  if (!lift_off) return;
  // The positions must stay in ascending order for the binary search. For a `lift_off` of 8 the
  // neighbours are 6 and 10, and the cap goes to 8; for 6, which is itself a cap, the next one
  // above is still 10, so the result is again 8.
  constexpr std::array caps{0, step_down_cap, step_up_cap, lever_top_position};
  const auto above = std::ranges::upper_bound(caps, *lift_off);
  // A `lift_off` at the top has no cap above it, so the end is tested before it is dereferenced.
  // Stepping back from `above` is valid because `draw_lever` passes on only a `lift_off` greater
  // than the present position, hence above 0.
  const double gap_middle = above == caps.end() ? lever_top_position : (*above + *std::prev(above)) / 2.0;
  cap(Control::take_off, gap_middle);
}

void draw_glow(Canvas& canvas, const ControlPlace& place, Color color) {
  if (color.a > 0) ui_control_veil(canvas, place.centre, 0.96 * place.radius, color);
}

// The flash fades evenly with the frames left: 0.5 at ten, 0.25 at five. At none the colour has no
// opacity and `draw_glow` draws nothing, so callers need not test for a flash.
void draw_flash(Canvas& canvas, const ControlPlace& place, Color accent, int frames_left) {
  draw_glow(canvas, place, accent.faded(0.5 * frames_left / press_flash_frames));
}

void draw_dimming(Canvas& canvas, const ControlPlace& place) {
  ui_control_veil(canvas, place.centre, 0.98 * place.radius, veil_black);
}

void draw_progress(Canvas& canvas, const ControlPlace& place, double share, Color color) {
  // The full bar runs from 0.76 radii left of the centre to 0.76 right of it. A share of 0.5 makes
  // it 0.76 radii long, ending at the middle.
  const Vec2 corner = place.centre + Vec2{-0.76, 0.8} * place.radius;
  canvas.rect(Rect::at(corner, Vec2{1.52 * share, 0.1} * place.radius), color);
}

// A count of 0 still gets its badge, with the number in red.
void ctl_draw_badge(Canvas& canvas, const ControlPlace& place, int count, Color accent) {
  const Label text{count};
  const TextStyle style{
      .size = 0.46 * place.radius, .color = count > 0 ? Palette::text : Palette::red, .shadow = 0};
  const double height = 0.38 * place.radius;
  // The width follows the text but is never less than 1.2 times the height, so a single digit does
  // not make a sliver. At a radius of 50 the height is 19 and the least width 22.8.
  const Vec2 size{std::max(1.2 * height, ui_text_width(canvas, text, style) + 0.26 * place.radius), height};
  // Subtracting the size pins the lower right corner, so a longer number widens the badge to the
  // left, over the plate.
  const Rect badge = Rect::at(place.centre + Vec2{0.9, 0.74} * place.radius - size, size);
  canvas.rect(badge, Palette::night.faded(0.7));
  canvas.rect_outline(badge, 1.5, accent);
  ui_text(canvas, text, badge.centre(), style);
}

// A small aircraft coming down to a runway.
void draw_landing_sign(Canvas& canvas, const ControlPlace& place, Color color) {
  // From here on coordinates are in radii round the button's centre, so the sign grows with the
  // button. The bar at the bottom is the runway, and the slanting line is the fuselage.
  const auto in_radii = canvas.transformed({.at = place.centre, .scale = place.radius});
  canvas.rect({-0.62, 0.4, 0.62, 0.5}, color);
  canvas.line({-0.52, -0.32}, {0.34, 0.18}, 0.13, color);
  canvas.triangle({-0.08, -0.1}, {0.14, 0.02}, {-0.2, -0.46}, color);
  canvas.triangle({-0.02, 0.02}, {0.2, 0.14}, {-0.3, 0.24}, color);
  canvas.triangle({-0.52, -0.32}, {-0.4, -0.28}, {-0.6, -0.56}, color);
}

}  // namespace

CockpitPicture::CockpitPicture() {
  // Plates are stored by button id and not by their order in the table, since `draw_button` looks
  // them up by id.
  for (const ButtonRow& row : button_table())
    record_plate(plates[static_cast<std::size_t>(row.id)], row.radius, row.accent, row.icon);
  // The return plate has the size of the `winged` button's plate, so it fits only a button of that
  // radius.
  record_plate(return_plate, button_row(CockpitButton::winged).radius, Palette::red, ctl_ic_return);
  record_lever_track(lever_track);
}

void CockpitPicture::draw_lever(const Frame& frame, const ThrottleLever& lever,
                                std::optional<int> lift_off) const {
  Canvas& canvas = frame.canvas;
  const LeverPlace place = lever_place(frame.game.screen.gui_size());
  const Vec2 handle{place.lev_cx, lever.handle_y()};

  {
    const auto see_through = canvas.faded(keyed_control_opacity(frame.game));
    canvas.still_mesh(fnv1a("lever track"), lever_track, {place.lev_cx, 0});
    // With the handle at the bottom of the track there is nothing to fill.
    if (handle.y < place.lev_bot) {
      const double half = 0.55 * track_half_width;
      canvas.rect({handle.x - half, handle.y, handle.x + half, place.lev_bot},
                  Paint::vertical(Palette::amber.faded(0.92), dark_amber.faded(0.92)));
    }
    ui_text(canvas, speed_caption, {place.lev_cx, place.lev_top - 40}, caption_style(caption_size));
  }
  // The handle comes after the block because it applies the same fade itself; inside, its plates
  // would be faded twice and its reading would not stay whole.
  draw_handle(canvas, frame.game, handle, lever);
  if (lever.shows_hint()) draw_lever_hint(canvas, handle, ui_pulse(frame.age, pulse_rate));
  // The take-off cap appears only while the lever is below the place it would be lifted to. A
  // missing `lift_off` counts as 0, which no position is below.
  draw_lever_caps(canvas, frame.game, place,
                  lever.position() < lift_off.value_or(0) ? lift_off : std::nullopt);
  if (frame.frozen) {
    // Drawn last, so the frozen veil darkens the handle as well as the track, with 30 pixels to
    // spare at each end.
    canvas.rect({place.box().left, place.lev_top - 30, place.box().right, place.lev_bot + 30},
                black.faded(0.45));
  }
}

void CockpitPicture::draw_button(const Frame& frame, const ButtonRow& row, const ButtonLook& look) const {
  Canvas& canvas = frame.canvas;
  const ControlPlace place = button_place(row.id, frame.game.screen.gui_size());

  // A plate has thousands of triangles.
  const auto index = static_cast<std::size_t>(row.id);
  const Mesh& plate = look.returns_control ? return_plate : plates[index];
  // Each button has two keys, one for each mesh it may show: index 3 uses offsets 6 and 7. Two
  // different meshes thus never share a key.
  const std::uint64_t key = fnv1a("cockpit plate") + 2 * index + (look.returns_control ? 1 : 0);
  {
    const auto see_through = canvas.faded(keyed_control_opacity(frame.game));
    canvas.still_mesh(key, plate, place.centre);
    if (!row.label.empty()) {
      // Left of the middle, where the badge leaves it room.
      ui_text(canvas, row.label, place.centre + Vec2{-0.28, 0.52} * place.radius,
              {.size = 0.4 * place.radius});
    }
    // The order matters: the dimming covers plate, label and glow, while the flash and the bar lie
    // over it. A press on an unusable button can still be seen, and a refill can be followed while
    // the button is dark.
    if (look.glowing)
      draw_glow(canvas, place, row.accent.faded(0.12 + 0.2 * ui_pulse(frame.age, pulse_rate)));
    if (!look.usable) draw_dimming(canvas, place);
    draw_flash(canvas, place, row.accent, look.flash);
    if (look.progress > 0)
      draw_progress(canvas, place, look.progress,
                    look.topping_up ? Palette::text.faded(0.55) : row.accent.faded(0.95));
  }
  // What is left, and the key, are read whole.
  if (look.count) ctl_draw_badge(canvas, place, *look.count, row.accent);
  draw_corner_key_cap(canvas, frame.game, row.key, place.box());
}

// This button is drawn afresh each time and does not take the fade for keyed controls.
// `auto_landing` switches the accent, the glow and the caption together, so that the caption names
// what a press would do now.
void CockpitPicture::draw_land_button(const Frame& frame, bool auto_landing, int flash) const {
  Canvas& canvas = frame.canvas;
  const ControlPlace place = land_button_place(frame.game.screen.gui_size());
  const Color accent = auto_landing ? Palette::amber : Palette::green;

  ui_oct(canvas, place.box(), 0.28 * place.radius, accent.faded(0.9));
  // Drawn 3 pixels smaller than the plate beneath, which leaves the accent as a rim.
  ui_oct(canvas, place.box().grown(-3), 0.26 * place.radius, Palette::ink.faded(0.82));
  draw_landing_sign(canvas, place, accent.faded(0.95));
  if (auto_landing) draw_glow(canvas, place, accent.faded(0.1 + 0.18 * ui_pulse(frame.age, pulse_rate)));
  draw_flash(canvas, place, accent, flash);
  // Unlike in `draw_button`, the dimming covers the flash too. The caption and key cap follow it
  // and stay bright.
  if (frame.frozen) draw_dimming(canvas, place);
  ui_text(canvas, auto_landing ? ctl_txt_cancel : ctl_txt_land, {place.centre.x, place.box().bottom + 16},
          caption_style(0.8 * caption_size));
  draw_key_cap(canvas, frame.game, Control::land, place.centre - Vec2{0, place.radius + 10});
}

}  // namespace parvaz
