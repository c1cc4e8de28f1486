/*
 * Decides each frame whether the land button shows, and flies the jet to the gate once it is
 * pressed. `step` measures the jet against the nearest runway in an `Approach`, updates the offer,
 * drops an autopilot that has strayed, and only then steers. Approaches run eastwards, so x grows
 * towards the gate and the runway. Course and pace are the autopilot's own, taken from the jet at
 * the press and eased from there.
 */
#include "flight/jet/landing_aid.hpp"

#include <utility>

#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"

namespace parvaz {
namespace {

constexpr double land_btn_range = 1500;  // px from the runway
constexpr double autopilot_range = 2400;
constexpr int land_hold_fr = 150;
constexpr double land_sink_max = 20;  // degrees
constexpr double land_climb_max = 30;
constexpr double escape_climb = 40;          // from terrain in the way
constexpr double autopilot_turn_rate = 2.2;  // degrees a frame
constexpr double final_stretch = 150;        // px before the gate, in which terrain is not looked for
constexpr double aim_after_cancel = 150;     // px ahead

struct Tolerances {
  double off_east;           // degrees
  double gate_ahead;         // px
  double clearance;          // px over the touchdown height
  double clearance_in_dive;  // more px for each degree of descent
};
// A descent of 10 degrees needs 40 + 2.5 * 10 = 65 px of clearance here. The loose set asks for 10
// px at any angle, and its negative `gate_ahead` lets the jet be up to 60 px past the gate.
constexpr Tolerances strict{85, 120, 40, 2.5};
constexpr Tolerances loose{110, -60, 10, 0};

bool terrain_between(World& world, Vec2 from, Vec2 to) {
  return world.on_segment(from, to, Kind::t2_obj) || world.on_segment(from, to, Kind::ko10_obj);
}

bool terrain_ahead_or_below(const Jet& jet, double course) {
  constexpr double probe_radius = 40;
  // The circles reach from 70 to 370 px along the course. The segment afterwards looks 140 px
  // straight down, as y grows downwards.
  for (const double ahead : {110, 220, 330}) {
    const Vec2 probe = jet.position + polar(ahead, course);
    for (const Kind terrain : {Kind::t2_obj, Kind::ko10_obj}) {
      if (jet.world.in_circle(probe, probe_radius, terrain)) return true;
    }
  }
  return terrain_between(jet.world, jet.position, jet.position + Vec2{0, 140});
}

}  // namespace

Vec2 landing_gate(const Jet& jet, const Rect& runway) {
  const double level = runway.top - height_over_wheels(jet);
  const Instance* marker = jet.world.nearest(Kind::frod_obj, jet.position);
  Vec2 gate = marker ? marker->box().centre() : Vec2{runway.left - 350, level - 150};
  // A gate too close to the runway, or beyond its start, is moved back to 300 px before it. With
  // the runway's left at 2000, a marker at 1950 becomes 1700.
  if (gate.x > runway.left - 60) gate.x = runway.left - 300;
  gate.y = std::clamp(gate.y, level - 320, level - 90);
  return gate;
}

// The way in to one runway, as seen from the jet.
struct LandingAid::Approach {
  Approach(const Jet& from, const Instance& runway)
      : jet(from),
        strip(runway.box()),
        level(strip.top - height_over_wheels(jet)),
        range(gap(jet.box(), strip)) {
    gate = landing_gate(jet, strip);
  }

  double clearance() const { return level - jet.position.y; }
  bool before_final_stretch() const { return jet.position.x < gate.x - final_stretch; }

  bool within(const Tolerances& limits) const {
    // Positive when the nose is above east, negative in a descent.
    const double climb = angle_difference(jet.heading(), Jet::east);
    return std::abs(climb) <= limits.off_east && gate.x - jet.position.x >= limits.gate_ahead &&
           jet.position.x <= strip.right - 100 &&
           clearance() >= limits.clearance + limits.clearance_in_dive * std::max(0.0, -climb);
  }

  bool gate_in_sight() const {
    // The sight line ends where the final stretch begins. Inside the stretch the gate counts as
    // seen.
    return !before_final_stretch() ||
           !terrain_between(jet.world, jet.position, gate - Vec2{final_stretch, 0});
  }

  // Members are initialised in this order, and `level` and `range` are computed from `jet` and
  // `strip`, so those two must stay ahead of them.
  const Jet& jet;
  Rect strip;
  double level;  // the jet's y with its wheels on the runway
  double range;
  Vec2 gate;
};

void LandingAid::step() {
  const Instance* runway = jet.world.nearest(Kind::solite_air, jet.position);
  if (!runway || !jet.airworthy()) {
    cancel_auto_land();
    offered = false;
    offer_frames = 0;
    return;
  }
  const Approach approach{jet, *runway};
  update_button(approach);
  // The autopilot may work from farther out than the button, but the loose test binds both.
  if (approach.range > autopilot_range || !approach.within(loose)) cancel_auto_land();
  // While the battle is inactive the autopilot stays engaged without steering.
  if (engaged && !jet.battle.inactive()) fly_to_gate(approach);
}

void LandingAid::update_button(const Approach& approach) {
  const bool in_range = approach.range < land_btn_range;
  const bool lined_up = in_range && approach.within(strict) && approach.gate_in_sight();
  // Each frame that passes the strict test refills the offer to 150 frames, and each other frame
  // uses up one.
  offer_frames = lined_up ? land_hold_fr : std::max(0, offer_frames - 1);
  offered = offer_frames > 0 && in_range && approach.within(loose);
  // Once the loose test fails, the remaining frames are dropped. Otherwise the button could come
  // back on the loose test alone.
  if (!offered && !engaged) offer_frames = 0;
}

LandButton LandingAid::button() const {
  if (engaged) return LandButton::cancel;
  return offered ? LandButton::land : LandButton::hidden;
}

void LandingAid::press_button() {
  if (engaged) return cancel_auto_land();
  // Without an offer the press engages nothing.
  engaged = offered;
  course = jet.heading();
  pace = jet.speed();
}

void LandingAid::cancel_auto_land() {
  // `step` calls this on every frame without a usable runway, so the aim point moves only if the
  // autopilot was really on.
  if (std::exchange(engaged, false)) jet.bring_aim_point_ahead(aim_after_cancel);
}

void LandingAid::fly_to_gate(const Approach& approach) {
  // At 2.2 degrees a frame, a change from level to a climb of 30 takes 14 frames. The pace closes
  // a twentieth of its gap each frame.
  course = angle_rotate(course, wanted_climb(approach), autopilot_turn_rate);
  pace = mix(pace, land_spd, 0.05);
  jet.set_speed(pace);
  jet.steer_to(course);
  if (jet.position.x >= approach.gate.x - 8) jet.runway.begin_landing();
}

double LandingAid::wanted_climb(const Approach& approach) const {
  // Terrain outranks low height, and both outrank the gate. The probes follow the autopilot's
  // course.
  if (approach.before_final_stretch() && terrain_ahead_or_below(jet, course)) return escape_climb;
  if (approach.clearance() < 60) return land_climb_max;
  const Vec2 to_gate = approach.gate - jet.position;
  // The least distance of 80 px keeps the target ahead when the gate is very near or just passed.
  // A gate 20 px ahead and 80 px below is aimed at as 80 and 80, a descent of 45 degrees, which is
  // then limited to 20.
  const double climb = angle_difference(heading_to({}, {std::max(to_gate.x, 80.0), to_gate.y}), Jet::east);
  return std::clamp(climb, -land_sink_max, land_climb_max);
}

}  // namespace parvaz
