/*
 * Runs the tools around the editor's board: the bar with its tabs, the trash, the scrolling camera
 * and the radar. They meet in the shared `BaseEditor`, which the panel resets when it is made and
 * clears when the room ends; tabs write the chosen tab there, and the trash follows its `dragging`
 * flag. Scrolling takes two stages: the chevrons move the anchor in their step, then the anchor
 * pulls the view toward itself in the end step. The radar measures its blips from that same
 * anchor.
 */
#include "base/editor_tools.hpp"

#include <algorithm>
#include <cmath>

#include "base/editor_state.hpp"
#include "base/item_bar_drawing.hpp"
#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr Vec2 trash_centre{400, 128};  // GUI units, not scaled: the pieces test the same place
constexpr Vec2 trash_size{77, 70};
constexpr Rect trash_area{362, 95, 439, 165};  // where the pieces delete themselves
constexpr double lid_opening = 38;             // degrees
constexpr double chevron_inset = 46;
constexpr Vec2 chevron_reach{95, 100};  // GUI units about a chevron's centre, not scaled
constexpr double anchor_height = 1200;
constexpr double view_speed = 40;  // px a frame that the view moves toward the anchor, at most
constexpr double radar_extra_range = 8000;
constexpr Vec2 radar_centre{85, 50};
constexpr double radar_radius = 300;
constexpr Kind radar_icons[] = {Kind::M_1, Kind::t2_obj, Kind::tree2_obj, Kind::B_4};

// The index is also the value of `BarTab` and the place in the table of `tab_of`, so the three
// orders must agree.
std::string_view tab_label(int index) {
  constexpr std::string_view labels[bar_tab_count] = {"دیگر آیتم‌ها",
                                                      "آیتم‌های محیطی",
                                                      "پرچم‌ها",
                                                      "منابع اصلی",
                                                      "تجهیزات دفاعی",
                                                      "نمادها"};
  return labels[index];
}

// The kind must be in the table: for another one the search stops at the end and gives
// `bar_tab_count`, one past the last label.
int tab_of(Kind kind) {
  constexpr Kind tabs[bar_tab_count] = {Kind::ui_asset_odte_obj,   Kind::ui_asset_envor,
                                        Kind::ui_asset_parchm_obj, Kind::ui_asset_min_obj,
                                        Kind::ui_asset_def_obj,    Kind::ui_asset_nmad};
  return static_cast<int>(std::find(std::begin(tabs), std::end(tabs), kind) - std::begin(tabs));
}

// Both stand halfway between 110 design units from the top and the top of the panel. On a GUI 1920
// by 1080 that is y = (110 + 780) / 2 = 445, with x at 46 and 1874.
std::array<Vec2, 2> chevron_centres(const ItemBarLayout& bar) {
  const double y = (110 * bar.k + bar.py1) / 2;
  return {{{chevron_inset * bar.k, y}, {bar.gui.x - chevron_inset * bar.k, y}}};
}

// The reach is 5 units shorter on the right: about a centre at x = 46 it runs from -49 to 136. It
// is not scaled with the GUI, though the centres are.
bool near(Vec2 point, Vec2 centre) {
  return point.x >= centre.x - chevron_reach.x && point.x <= centre.x + chevron_reach.x - 5 &&
         std::abs(point.y - centre.y) <= chevron_reach.y;
}

}  // namespace

BarPanel::BarPanel(const Spawn& spawn) : Instance(spawn) {
  game.state<BaseEditor>().reset();
}

// Nothing of the edit is carried into the next room: placed pieces, stocks and the chosen tab all
// go back to their defaults.
void BarPanel::on_room_end() {
  game.state<BaseEditor>() = {};
}

// Lowers `open` alone and leaves the other fields as they are.
void BarPanel::on_clean_up() {
  game.state<BaseEditor>().open = false;
}

void BarPanel::draw_gui(Canvas& canvas) const {
  draw_bar_panel(canvas, item_bar_layout(game));
}

void TopBar::draw_gui(Canvas& canvas) const {
  draw_top_bar(canvas, item_bar_layout(game), editor_coins_left(game), battle_state(game).no_anim);
}

// `index` is declared before `text` in the class, so it is already set when the label is looked
// up.
BarTabButton::BarTabButton(const Spawn& spawn)
    : Instance(spawn), index(tab_of(kind)), text(tab_label(index)) {}

void BarTabButton::on_step() {
  ++time;
  const std::optional<Vec2> tap = game.input.tap();
  if (!tap || !item_bar_layout(game).tab_hit(*tap, index)) return;
  BaseEditor& editor = game.state<BaseEditor>();
  // The click sounds only when the tab changes; a tap on the tab already open is silent.
  if (editor.tab != static_cast<BarTab>(index)) play_sfx(game, "click_2_sfx"_sound, 3);
  editor.tab = static_cast<BarTab>(index);
}

void BarTabButton::draw_gui(Canvas& canvas) const {
  draw_bar_tab(canvas, item_bar_layout(game), index, text,
               game.state<BaseEditor>().tab == static_cast<BarTab>(index), time);
}

TrashZone::TrashZone(const Spawn& spawn)
    : Instance(spawn), text_idle("برای حذف، اینجا رها کنید"), text_active("رها کنید تا حذف شود") {}

void TrashZone::on_step() {
  ++time;
  // Cleared before `dragging` is read below, so the trash disarms and starts to fade in the very
  // frame the finger lifts.
  if (game.input.touch().released) game.state<BaseEditor>().dragging = false;
  const Touch& touch = game.input.touch();
  const bool dragging = game.state<BaseEditor>().dragging;
  // This only changes how the trash looks; the deletion itself is left to the piece.
  armed = dragging && touch.held && trash_area.contains(touch.position);
  appear = ease_toward(appear, dragging ? 1 : 0, 0.25, 0.01);
}

void TrashZone::draw_gui(Canvas& canvas) const {
  // Nearly faded out counts as hidden, which spares the drawing while no piece is dragged.
  if (appear <= 0.01) return;
  const auto fade = canvas.faded(appear);
  // The whole trash swells from 0.85 of its size to full size as it appears; at `appear` 0.5 it
  // stands at 0.925. Both guards last to the end of the function, so the caption fades and grows
  // too.
  const auto grow = canvas.transformed(scaled_about(trash_centre, 0.85 + 0.15 * appear));
  // The plate is 111 by 94, larger than the 77 by 70 area that arms it, so a finger on the plate's
  // rim does not open the lid.
  const Rect plate = Rect::around(trash_centre, trash_size + Vec2{34, 24});
  const double pulse = 0.5 + 0.5 * std::sin(time * 0.15);
  ui_oct_glow(canvas, plate, 12, 18, Palette::red.faded((armed ? 0.55 : 0.25) + 0.3 * pulse));
  ui_oct(canvas, plate, 12,
         armed ? Paint::vertical(rgb(0x8A2626).faded(0.95), rgb(0x4A1010).faded(0.95))
               : Paint::vertical(rgb(0x2A1418).faded(0.92), rgb(0x12080A).faded(0.92)));
  ui_hatch(canvas, plate, 14, 2, Palette::red.faded(0.08));
  ui_brackets(canvas, plate, 12, 16, 3, armed ? Palette::red_light : Palette::red);

  // The can: a ribbed body that narrows downward, and a lid with its handle, which opens over a piece.
  const Vec2 c = trash_centre + Vec2{armed ? 2 * std::sin(time * 1.3) : 0, 0};
  const Paint metal = Paint::vertical(rgb(0xD8DEE6), rgb(0x8C96A4));
  canvas.polygon({{c.x - 20, c.y - 14}, {c.x + 20, c.y - 14}, {c.x + 15, c.y + 26}, {c.x - 15, c.y + 26}},
                 metal);
  // The ribs lean inward with the body: one that starts 9 from the middle ends 7.2 from it.
  for (const double x : {-9.0, 0.0, 9.0})
    canvas.line({c.x + x, c.y - 8}, {c.x + x * 0.8, c.y + 21}, 2.5, rgb(0x5A6472));
  {
    // Inside this block the origin is the hinge, at the lid's right end, so the lid reaches from
    // -50 to 0 and turns about that corner. The block ends the rotation before the caption is
    // drawn.
    const Vec2 hinge{c.x + 25, c.y - 16};
    const auto open_lid = canvas.transformed({.at = hinge, .angle = armed ? -lid_opening : 0});
    canvas.rounded_rect({-50, -8, 0, 0}, 3, metal);
    canvas.rounded_rect({-32, -14, -18, -8}, 2, rgb(0xB8C0CC));
  }

  const TextStyle caption{
      .size = font_sample * 0.75, .color = armed ? white : Palette::text_soft, .max_width = 240};
  const Rect label = Rect::around(trash_centre + Vec2{0, plate.height() / 2 + 24}, {250, 34});
  ui_oct(canvas, label, 8, Paint::vertical(rgb(0x202836).faded(0.9), rgb(0x0E121A).faded(0.9)));
  ui_oct_line(canvas, label, 8, 1.5, Palette::red.faded(0.6));
  ui_text(canvas, armed ? text_active : text_idle, label.centre(), caption);
}

CameraAnchor::CameraAnchor(const Spawn& spawn) : Instance(spawn) {
  position = {world.view.left / 2, anchor_height};
}

// Centres the view on the anchor without leaving the room, moving sideways at most `view_speed` a
// frame. With a view 1920 wide, its left edge at 1000 and the anchor at 3000, the wanted edge is
// 2040 and this frame reaches 1040. The height is set at once, without a speed limit.
void CameraAnchor::on_end_step() {
  const Vec2 room = world.room_size();
  const Vec2 size = world.view.size();
  // The inner maximum keeps the upper bound from falling below 0 in a room narrower than the view,
  // since `std::clamp` needs its bounds in order.
  const double wanted = std::clamp(position.x - size.x / 2, 0.0, std::max(0.0, room.x - size.x));
  const double left = world.view.left + std::clamp(wanted - world.view.left, -view_speed, view_speed);
  const double top = std::clamp(anchor_height - size.y / 2, 0.0, std::max(0.0, room.y - size.y));
  world.view = Rect::at({left, top}, size);
}

void CameraChevrons::on_step() {
  const Touch& touch = game.input.touch();
  if (touch.held) {
    const auto centres = chevron_centres(item_bar_layout(game));
    Instance* anchor = world.first(Kind::move_camera);
    if (near(touch.position, centres[0])) {
      // The anchor goes to the room point under the finger, near the view's edge and so far from
      // its middle. As the view moves, the same finger covers a point further on, which keeps the
      // scroll going until the finger lifts or the room ends.
      if (anchor) anchor->position.x = world.gui_to_room(touch.position).x;
      im = 1;
      im2 = 0.4;
    } else if (near(touch.position, centres[1])) {
      if (anchor) anchor->position.x = world.gui_to_room(touch.position).x;
      im2 = 1;
      im = 0.4;
    }
  }
  // A finger that slides off a chevron leaves it lit; only the release dims both.
  if (touch.released) im = im2 = 0.4;
}

void CameraChevrons::draw_gui(Canvas& canvas) const {
  const ItemBarLayout& bar = item_bar_layout(game);
  const auto centres = chevron_centres(bar);
  draw_bar_chevron(canvas, bar, centres[0], -1, im);
  draw_bar_chevron(canvas, bar, centres[1], 1, im2);
}

// The range is fixed when the radar is made: a view 1920 wide gives 9920 px, so a building 4960 px
// from the anchor is drawn 150 units from the radar's centre.
BaseRadar::BaseRadar(const Spawn& spawn) : Instance(spawn), range(world.view.width() + radar_extra_range) {}

void BaseRadar::draw_gui(Canvas& canvas) const {
  const Instance* anchor = world.first(Kind::move_camera);
  if (!anchor) return;
  for (int frame = 0; const Kind icon : radar_icons) {
    for (const Instance& blip : world.each(icon)) {
      const Vec2 to = blip.position - anchor->position;
      const double r = radar_radius * length(to) / range;
      // Whatever lies beyond the range is left out, not pinned to the rim.
      if (r <= radar_radius) {
        // The lower limit on the length avoids dividing by zero for a blip exactly on the anchor,
        // which then lands on the centre.
        canvas.sprite("ground_radar_sp"_sprite, radar_centre + to * (r / std::max(1e-9, length(to))),
                      {.frame = FrameNumber{frame}});
      }
    }
    // Counted per kind, even when none of that kind stands, so the frame matches the kind's place
    // in `radar_icons`.
    ++frame;
  }
}

}  // namespace parvaz
