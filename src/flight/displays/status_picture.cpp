/*
 * Draws one frame of the status display from readings that were smoothed beforehand, and changes
 * none of them. `StatusPicture` builds the pause plate once; each draw then makes a `StatusFrame`,
 * which gathers the battle's state, rules, layout and aircraft and decides which panels show. The
 * free functions draw one panel each. The top row and the left edge slide in from their own sides,
 * and the banner is drawn last, over both.
 */
#include "flight/displays/status_picture.hpp"

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/text/strings.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/hud_panels.hpp"
#include "flight/displays/status_layout.hpp"
#include "flight/key_controls.hpp"

namespace parvaz {
namespace {

constexpr double pulse_rate = 7;  // radians a second
constexpr double banner_corner = 16;
constexpr double low_health = 0.25;
constexpr int urgent_seconds = 30;
constexpr double highest_altitude = 2000;  // at the top of the room
constexpr double unavailable_veil = 0.55;  // the opacity of the black over a button out of use

// Whether something that blinks `rate` times a second is lit.
bool blink(double seconds, double rate) {
  // At a rate of 3 it is lit for a sixth of a second, then dark for a sixth.
  return std::fmod(seconds * rate, 1) < 0.5;
}

// A gauge's bar, `inset` from the left end of its panel.
Rect bar_in(const Rect& panel, double inset, Vec2 size) {
  // Centred on the panel's height. The health bar, 286 wide at inset 72 in a panel of 380, leaves
  // 22 free at the right.
  return Rect::at({panel.left + inset, panel.centre().y - size.y / 2}, size);
}

void draw_health(Canvas& canvas, const Rect& box, const HealthBar& health, double pulse) {
  const double value = health.hp_val;
  // Runs from bad at 0 through warning at 0.5 to good at 1. Both branches give pure warning at
  // 0.5, so the colour does not jump there; 0.75 is halfway from warning to good.
  const Color color = value > 0.5 ? mix(HudColors::warning, HudColors::good, 2 * value - 1)
                                  : mix(HudColors::bad, HudColors::warning, 2 * value);
  const bool low = value < low_health;
  // The stronger of the two wins. The low-health pulse is held to 0.8 of its strength, so that a
  // fresh hit still stands out from it.
  const double glow = std::max(health.hit_fx, low ? 0.8 * pulse : 0);
  const Rect bar = bar_in(box, 72, {286, 24});

  hud_panel(canvas, box, {low || health.hit_fx > 0 ? HudColors::bad : HudColors::accent, glow});
  ui_symbol(canvas, Symbol::plus, hud_icon_place(box), 32, color);
  hud_bar(canvas, bar, value, health.hp_trail, {color, glow});
  // The flash lies over the finished bar, so it whitens fill, trail and dividers together.
  if (health.hit_fx > 0) canvas.rounded_rect(bar, 6, white.faded(0.35 * health.hit_fx));
}

void draw_fuel(Canvas& canvas, const Rect& box, const StatusReadings& shown, bool dry) {
  const Color color = mix(HudColors::bad, HudColors::warning, ui_ramp(shown.fuel_val, 0.3, 0.3));
  // A dry tank's border blinks three times a second between full glow and 0.2; otherwise the panel
  // has the plain default edge.
  const HudEdge edge = dry ? HudEdge{HudColors::bad, blink(shown.t_hud, 3) ? 1 : 0.2} : HudEdge{};
  hud_panel(canvas, box, edge);
  ui_symbol(canvas, Symbol::drop, hud_icon_place(box, 36), 34, dry ? HudColors::bad : color);
  // Fuel has no trail: 0 is never ahead of the value.
  hud_bar(canvas, bar_in(box, 68, {154, 20}), shown.fuel_val, 0, {color, edge.glow});
}

void draw_clock(Canvas& canvas, const Rect& box, int seconds_left, double pulse) {
  HudStat style{.icon = Symbol::clock};
  // From 30 seconds down, icon, border and figure turn red together and the border pulses.
  if (seconds_left <= urgent_seconds)
    style = {Symbol::clock, HudColors::bad, {HudColors::bad, pulse}, HudColors::bad};
  hud_stat(canvas, box, clock_text(seconds_left), style);
}

void draw_reward(Canvas& canvas, const Rect& box, const PoppingNumber& reward) {
  hud_stat(canvas, box, reward.value,
           {.text_color = reward.value < 0 ? HudColors::bad : HudColors::text, .pop = reward.pop});
  // The panel above is given no symbol, which leaves the icon's place free for the coin.
  ui_coin(canvas, hud_icon_place(box), 16);
}

HudStat warning_stat(double glow, double pop) {
  return {.icon = Symbol::alert,
          .icon_color = HudColors::warning,
          .edge = {HudColors::warning, glow},
          .pop = pop};
}

void draw_altitude_readout(Canvas& canvas, const Rect& box, double altitude, const HudEdge& edge,
                           bool warned) {
  hud_panel(canvas, box, edge, 12);
  const Vec2 arrow = hud_icon_place(box, 20);
  canvas.triangle(arrow + Vec2{0, -10}, arrow + Vec2{-8, 0}, arrow + Vec2{8, 0}, edge.color);
  canvas.rect(Rect::at(arrow - Vec2{2.5, 0}, {5, 9}), edge.color);
  TextStyle style = hud_text;
  style.size = font_sample_2;
  style.max_width = 76;
  if (warned) style.color = HudColors::bad;
  // The cast drops the fraction. The figure sits 12 right of the middle to make room for the
  // arrow.
  ui_text(canvas, static_cast<int>(altitude), box.centre() + Vec2{12, 0}, style);
}

void draw_altitude_scale(Canvas& canvas, const Rect& track, double share, Color color, double flash) {
  const double x = track.left + 22;
  const Rect rail{x - 5, track.top + 10, x + 5, track.bottom - 10};
  // Share 0 is the rail's bottom and 1 its top, with y growing downward. On the usual track the
  // rail runs from 378 to 570, so a share of 0.25 puts the level at 522.
  const double level = mix(rail.bottom, rail.top, share);

  canvas.rounded_rect(track, 12, HudColors::panel.faded(0.144));
  canvas.rounded_rect_outline(track, 12, 1.5, color.faded(0.45));
  canvas.rect(rail, black.faded(0.38));
  for (int tenth = 0; tenth <= 10; ++tenth) {
    // The longer, brighter ticks fall at the bottom, the middle and the top.
    const bool major = tenth % 5 == 0;
    const Vec2 start{x - 7, mix(rail.bottom, rail.top, tenth / 10.0)};
    canvas.line(start, start - Vec2{major ? 12.0 : 6.0, 0}, 2, HudColors::text.faded(major ? 0.7 : 0.35));
  }
  // Set after the rail and ticks, so that these stay steady while the fill and the pointer blink.
  const auto flashing = canvas.faded(flash);
  if (share > 0) canvas.rect({rail.left, level, rail.right, rail.bottom}, hud_fill(color, 0.3));
  canvas.triangle({x + 9, level}, {x + 22, level - 7}, {x + 22, level + 7}, color);
}

void draw_altitude(Canvas& canvas, const StatusLayout& layout, double y, bool warned, double seconds) {
  // World y grows downward, so y 500 is an altitude of 1500 and a share of 0.75. Below y 2000 it
  // stays at 0. Above the top of the room the readout goes on past 2000, while the scale stays
  // full.
  const double altitude = std::max(0.0, highest_altitude - y);
  const Color color = warned ? HudColors::bad : HudColors::accent;
  // Without a warning this is a steady 1; with one it switches between 1 and 0.35, four times a
  // second.
  const double flash = !warned || blink(seconds, 4) ? 1 : 0.35;
  draw_altitude_readout(canvas, layout.altitude_readout, altitude, {color, warned ? flash : 0}, warned);
  draw_altitude_scale(canvas, layout.altitude_track, clamp01(altitude / highest_altitude), color, flash);
}

void draw_banner(Canvas& canvas, const StatusLayout& layout, const StatusBanner& banner, double pulse) {
  // The text is measured before `max_width` is set, so the box is sized for its full width; the
  // limit then comes from the box that the layout could grant. The banner also drops its last 24
  // units into place as `msg_a` goes to 1.
  TextStyle style{.color = banner.msg_col, .shadow = hud_text.shadow};
  const Rect box =
      layout.banner(ui_text_width(canvas, banner.msg_txt, style)).moved({0, -24 * (1 - banner.msg_a)});
  style.max_width = box.width() - StatusLayout::banner_padding;

  const auto fading = canvas.faded(banner.msg_a);
  // Smoked, since neither of its colours can be read on the open sky.
  canvas.rounded_rect(box, banner_corner, HudColors::panel.faded(0.7));
  hud_panel(canvas, box, {banner.msg_col, 0.3 + 0.4 * pulse}, banner_corner);
  ui_symbol(canvas, Symbol::alert, hud_icon_place(box, 34), 30, banner.msg_col);
  // Moved right by 24, clear of the alert symbol.
  ui_text(canvas, banner.msg_txt, box.centre() + Vec2{24, 0}, style);
}

// One frame's drawing: which panels show, in which battle.
struct StatusFrame {
  void draw_top_row(const Mesh& pause_plate) const {
    // `flying` covers the battle's state alone, so the aircraft is tested as well.
    if (flying && aircraft) {
      draw_pause_button(pause_plate);
      draw_health(canvas, layout.health, shown.health, pulse);
      hud_stat(canvas, layout.targets, shown.targets.value,
               {.icon = Symbol::target, .icon_color = HudColors::bad, .pop = shown.targets.pop});
    }
    // Three cases share the row: a timed battle has its clock and stakes, an endless one puts the
    // score in the fuel gauge's place, and the others show fuel.
    if (rules.is_timed()) {
      if (aircraft) draw_clock_and_stakes();
    } else if (flying && shown.is_endless) {
      hud_stat(canvas, layout.fuel, shown.score.value,
               {.icon = Symbol::trophy,
                .icon_color = HudColors::gold,
                .edge = {HudColors::gold},
                .pop = shown.score.pop});
    } else if (flying) {
      draw_fuel(canvas, layout.fuel, shown, battle.sokht <= 0);
    }
  }

  void draw_pause_button(const Mesh& plate) const {
    const Vec2 centre = layout.pause.centre();
    // The plate is a mesh built round the origin beforehand, so here it only needs its place.
    canvas.still_mesh(fnv1a("pause plate"), plate, centre);
    if (shown.pause_fx > 0)
      ui_control_veil(canvas, centre, layout.pause.width() / 2,
                      HudColors::accent.faded(0.45 * shown.pause_fx));
    // A base battle cannot be paused: the button shows it as out of use, and no key is offered for it.
    if (rules.is_base_battle()) {
      ui_control_veil(canvas, centre, layout.pause.width() / 2, black.faded(unavailable_veil));
    } else {
      draw_corner_key_cap(canvas, game, Control::pause, layout.pause);
    }
  }

  void draw_clock_and_stakes() const {
    // Minutes and seconds are joined for the urgency test: 2 and 5 make 125.
    draw_clock(canvas, layout.clock, 60 * mode.m + mode.s, pulse);
    draw_reward(canvas, layout.reward, shown.reward);
    if (rules.type == BattleType::convoy)
      hud_stat(canvas, layout.lives, shown.lives.value, warning_stat(0, shown.lives.pop));
  }

  void draw_left_edge() const {
    // A timed battle has no altitude scale and no detection warning. The aircraft must be there
    // before its position is read below.
    if (rules.is_timed() || !flying || !aircraft) return;
    draw_altitude(canvas, layout, aircraft->position.y, mode.red_h, shown.t_hud);
    if (mode.alarm_show) hud_stat(canvas, layout.detection, mode.alarm_jet, warning_stat(pulse, 0));
  }

  // Members are set in the order they stand. `draw` passes the first four, and the rest are worked
  // out from them, so `game` and `shown` must stay above what reads them, and `battle` above
  // `flying`.
  Game& game;
  Canvas& canvas;
  const StatusReadings& shown;
  const ModeReadings& mode;
  const BattleState& battle = battle_state(game);
  const BattleRules rules = battle_rules(game);
  const StatusLayout layout{game.screen.gui_size()};
  // Null when there is no aircraft; each use of it is tested first.
  const PlayerAircraft* aircraft = player_aircraft(game);
  // On a tanker's boom the panels stay, so that the tank is seen to fill.
  const bool flying = (battle.tekup == FlightState::airborne || battle.tekup == FlightState::refuelling) &&
                      !battle.inactive();
  const double pulse = ui_pulse(shown.t_hud, pulse_rate);
};

}  // namespace

StatusPicture::StatusPicture() {
  // The pause button is 108 wide at any GUI size, so the smallest GUI serves to find the radius of
  // 54.
  const double radius = StatusLayout{Screen::smallest_gui}.pause.width() / 2;
  ui_control_plate(pause_plate, {}, radius, {.accent = HudColors::accent, .fittings = false});
  // The two bars of the pause sign, 8.5 wide and 27.2 high. On the left side the first corner has
  // the greater x, so `box_between` has to take its corners in either order.
  for (const double side : {-1, 1})
    pause_plate.rounded_rect(box_between({3.4 * side, -13.6}, {11.9 * side, 13.6}), 3, HudColors::text);
}

void StatusPicture::draw(Game& game, Canvas& canvas, const StatusReadings& shown,
                         const ModeReadings& mode) const {
  const StatusFrame frame{game, canvas, shown, mode};
  // Goes from 1 to 0 as the display enters: the top row starts 40 above its place and the left
  // edge 70 to the left. The fade below lasts to the end of the function and so takes in the
  // banner too.
  const double still_out = 1 - ease_out_cubic(shown.hud_a);
  const auto entering = canvas.faded(shown.hud_a);
  {
    // The inner blocks end each shift before the next begins; otherwise the left edge would also
    // come down from above.
    const auto from_above = canvas.transformed({.at = {0, -40 * still_out}});
    frame.draw_top_row(pause_plate);
  }
  {
    const auto from_the_left = canvas.transformed({.at = {-70 * still_out, 0}});
    frame.draw_left_edge();
  }
  // A banner that is as good as faded out is skipped, along with the measuring of its text.
  if (shown.banner.msg_a <= 0.01) return;
  // The video button of the repair offer has the banner's place.
  const auto lowered =
      canvas.transformed({.at = game.world.exists(Kind::adss_ccoin1) ? Vec2{-16, 62} : Vec2{}});
  draw_banner(canvas, frame.layout, shown.banner, frame.pulse);
}

}  // namespace parvaz
