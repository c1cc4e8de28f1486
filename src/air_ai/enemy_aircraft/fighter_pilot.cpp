/*
 * Turns terrain, neighbours and the jet's motion into one wanted heading, toward which the fighter
 * turns between decisions. `watch_terrain` has to run first, because it starts and counts down the
 * evasion that `choose_heading` then obeys. `stay_in_room` runs last and overwrites whatever was
 * chosen.
 */
#include "air_ai/enemy_aircraft/fighter_pilot.hpp"

#include "core/kinds.hpp"
#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int pull_up_frames = 18;
constexpr int dive_ban_frames = 60;
constexpr int jink_frames = 12;
constexpr double longest_lead = 30;

// Degrees.
constexpr double pull_up_angle = 55;
constexpr double jink_angle = 75;
constexpr double ceiling_dive = 25;

// Pixels.
constexpr double shortest_stand_off = 250;
constexpr double longest_stand_off = 550;
constexpr double hill_clearance = 300;
constexpr double spacing = 50;
constexpr double ceiling = 150;
constexpr double return_height = 300;

constexpr double look_down_share = 0.6;  // of the look ahead

}  // namespace

FighterPilot::FighterPilot(EnemyAircraft& owner, double look_ahead)
    : fighter(owner), look(look_ahead), stand_off(owner.random.real(shortest_stand_off, longest_stand_off)) {}

void FighterPilot::choose_heading(const Instance* jet, const FighterTactics& tactics, int frames) {
  watch_terrain(frames);
  if (evading()) {
    wanted = evasion_heading;
  } else if (const Instance* other = crowding_fighter()) {
    // The heading runs from the other fighter to this one, which is straight away from it.
    wanted = heading_to(other->position, fighter.position);
  } else {
    wanted = jet ? attack_heading(*jet, tactics) : fighter.heading();
  }
  stay_in_room();
}

void FighterPilot::jink() {
  evasion_left = jink_frames;
  // `wanted` is set here as well, because the choice for this decision has already been made. With
  // decisions six frames apart, 12 frames hold the break through the next decision and end it at
  // the one after.
  wanted = evasion_heading = fighter.heading() + fighter.random.pick({-jink_angle, jink_angle});
}

void FighterPilot::watch_terrain(int frames) {
  const Vec2 here = fighter.position;
  const auto blocked = [&](Vec2 probe) {
    return fighter.world.on_segment(here, here + probe, Kind::t2_obj) ||
           fighter.world.on_segment(here, here + probe, Kind::water_obj);
  };
  // One probe looks along the heading and one straight down: a look ahead of 200 reaches 120
  // pixels below. While either is blocked the pull-up starts over, and it counts down only once
  // both are clear.
  if (blocked(polar(look, fighter.heading())) || blocked({0, look_down_share * look})) {
    evasion_left = pull_up_frames;
    evasion_heading = climbing(pull_up_angle);
    dive_ban_left = dive_ban_frames;
  } else if (evading()) {
    evasion_left -= frames;
  }
  if (dive_ban_left > 0) dive_ban_left -= frames;
}

double FighterPilot::attack_heading(const Instance& jet, const FighterTactics& tactics) const {
  const Vec2 here = fighter.position;
  const double range = distance(here, jet.position);
  if (range <= stand_off * tactics.stand_off_share) return fighter.heading();

  // At a range of 800 and a speed of 10 the jet is 80 frames away, cut to 30. A lead share of 0.5
  // then aims where the jet will be in 15 frames. The floor of 1 avoids dividing by zero at a
  // standstill.
  const double frames_away = std::min(range / std::max(fighter.speed(), 1.0), longest_lead);
  Vec2 aim = jet.position + jet.velocity() * (frames_away * tactics.lead_share);
  // Y grows downward, so this aims above the hill that hides the jet.
  if (fighter.world.on_segment(here, jet.position, Kind::t2_obj)) aim.y -= hill_clearance;
  // Soon after a pull-up it flies level rather than dive back at the ground.
  return dive_ban_left > 0 && aim.y > here.y ? climbing(0) : heading_to(here, aim);
}

const Instance* FighterPilot::crowding_fighter() const {
  const Rect here = Rect::at(fighter.position, {});
  for (const Instance& other : fighter.world.each(Kind::mig23_obj)) {
    // The first fighter found within 50 pixels is taken, which need not be the nearest.
    if (&other != &fighter && gap(here, other.box()) <= spacing) return &other;
  }
  return nullptr;
}

void FighterPilot::stay_in_room() {
  const Vec2 here = fighter.position;
  const double width = fighter.world.room_size().x;
  if (here.y < ceiling) {
    wanted = climbing(-ceiling_dive);
  } else if (here.x < 0 || here.x > width) {
    wanted = heading_to(here, {width / 2, return_height});
  }
}

// A climb of 55 degrees is heading 55 to the right and 125 to the left. A negative value dives:
// -25 gives 205 on the way left.
double FighterPilot::climbing(double degrees) const {
  return fighter.heads_left() ? 180 - degrees : degrees;
}

}  // namespace parvaz
