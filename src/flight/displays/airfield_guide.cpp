/*
 * Shows the way to the airfield with marching pointers, an arrow beside the aircraft and marks
 * over the field itself. `on_step` refreshes the distance, the heading and the airfield's box, and
 * `draw` only reads them. The guide destroys itself once the aircraft or the airfield is gone, or
 * a helicopter is no longer airborne.
 */
#include "flight/displays/airfield_guide.hpp"

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/pointer_shapes.hpp"
#include "flight/displays/status_readings.hpp"

namespace parvaz {
namespace {

constexpr double guide_depth = -500;
constexpr Color guide_color = HudColors::good;
constexpr double fade_in_seconds = 0.5;
constexpr double swing_rate = 10;  // of the remaining turn, each second

// In pixels.
constexpr double orbit_r = 150;
constexpr double orbit_size = 26;
constexpr double hide_near = 260;
constexpr double guide_start = 190;
constexpr double guide_step = 85;
constexpr double guide_max = 900;
constexpr double guide_min = 40;
constexpr double stops_short = 140;  // of the airfield
constexpr double march_speed = 110;  // a second

constexpr double down = 270;

}  // namespace

Instance* guided_airfield(Game& game) {
  return game.world.first(battle_state(game).hilecopter_truee ? Kind::frod_hil : Kind::frod_obj);
}

bool helicopter_set_down(Game& game) {
  const PlayerAircraft* aircraft = player_aircraft(game);
  // False for any aircraft but the helicopter, so a jet's guide does not end by this test.
  return battle_state(game).hilecopter_truee && aircraft && aircraft->up_t() != FlightPhase::airborne;
}

AirfieldGuide::AirfieldGuide(const Spawn& spawn) : Instance(spawn) {
  depth = guide_depth;
}

void AirfieldGuide::on_step() {
  const PlayerAircraft* aircraft = player_aircraft(game);
  const Instance* zone = guided_airfield(game);
  if (!aircraft || !zone || helicopter_set_down(game)) return destroy();

  seconds += seconds_per_frame;
  airfield = zone->box();
  dist = distance(aircraft->position, airfield.centre());
  const double now = heading_to(aircraft->position, airfield.centre());
  // The first step takes the heading as it is; later ones turn by a part of the remaining
  // difference. Easing the difference, not the angle, avoids a jump where the circle closes.
  ang = ang ? wrap_degrees(*ang + eased(0, angle_difference(now, *ang), swing_rate)) : now;
}

void AirfieldGuide::draw(Canvas& canvas) const {
  const PlayerAircraft* aircraft = player_aircraft(game);
  // No heading exists until the first step has run.
  if (!ang || !aircraft) return;
  const auto fading_in = canvas.faded(clamp01(seconds / fade_in_seconds));
  {
    // Within this block the x axis points from the aircraft to the airfield, so path and arrow are
    // laid out along x alone. The airfield's marks use world coordinates and must stay outside it.
    const auto toward_airfield = canvas.transformed({.at = aircraft->position, .angle = *ang});
    draw_path(canvas);
    draw_circling_arrow(canvas);
  }
  draw_airfield_marks(canvas);
}

void AirfieldGuide::draw_path(Canvas& canvas) const {
  // At a distance of 600 the path is 600 - 140 - 190 = 270 long. At 370 or less it would be 40 or
  // shorter and is left out.
  const double path = std::min(dist - stops_short - guide_start, guide_max);
  if (path <= guide_min) return;
  canvas.line({guide_start, 0}, {guide_start + path, 0}, 3, guide_color.faded(0.1));
  // The remainder wraps the first pointer back by one step, so the row seems to march on without
  // end.
  for (double along = std::fmod(march_speed * seconds, guide_step); along <= path; along += guide_step) {
    // The sine is 0 at both ends of the path, so pointers fade in and out instead of popping.
    const double opacity = 0.85 * sin_deg(180 * along / path);
    draw_pointer(canvas, {guide_start + along, 0}, 12, 0, black.faded(0.4 * opacity));
    draw_pointer(canvas, {guide_start + along, 0}, 9, 0, guide_color.faded(opacity));
  }
}

void AirfieldGuide::draw_circling_arrow(Canvas& canvas) const {
  const double strength = ui_ramp(dist, hide_near, hide_near);
  if (strength <= 0.01) return;
  const auto fading = canvas.faded(strength);
  // The arrow sways between 143 and 157 pixels from the aircraft.
  const Vec2 at{orbit_r + 7 * std::sin(4 * seconds), 0};
  canvas.arc({}, orbit_r, 3, -36, 36, guide_color.faded(0.55));
  canvas.disc(at, 1.7 * orbit_size, guide_color.faded(0.12 + 0.12 * ui_pulse(seconds, 5)));
  draw_pointer(canvas, at, 1.3 * orbit_size, 0, black.faded(0.45));
  draw_pointer(canvas, at, orbit_size, 0, guide_color);
}

void AirfieldGuide::draw_airfield_marks(Canvas& canvas) const {
  // Two rings half a cycle apart, each growing from 50 to 240 while it fades to nothing, so one is
  // already spreading when the other vanishes.
  for (const double lead : {0.0, 0.5}) {
    const double phase = std::fmod(0.6 * seconds + lead, 1);
    canvas.ring(airfield.centre(), 50 + 190 * phase, 6, guide_color.faded(0.5 * (1 - phase)));
  }
  const Vec2 arrow{airfield.centre().x, airfield.top - 70 + 10 * std::sin(5 * seconds)};
  // The larger dark pointer goes first and shows as a shadowy edge round the coloured one.
  draw_pointer(canvas, arrow, 30, down, black.faded(0.45));
  draw_pointer(canvas, arrow, 24, down, guide_color);
  draw_pointer(canvas, arrow - Vec2{0, 38}, 24, down, guide_color.faded(0.45));
}

}  // namespace parvaz
