/*
 * Alternates phases of rest and of wing rocking for an aircraft whose owner reports the passing
 * frames. `active` holds the kind of phase that comes next, not the current one.
 */
#include "air_ai/enemy_aircraft/flare_dispenser.hpp"

#include "core/kinds.hpp"
#include "engine/random.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int rest_frames = 100;
constexpr int active_frames = 90;

// One draw at the end of each phase decides both on a flare and on the next phase.
constexpr double draw_limit = 70;
constexpr double active_from = 60;
constexpr double flare_above = 45;
constexpr double flare_below = 65;

}  // namespace

FlareDispenser::FlareDispenser(Instance& owner)
    : aircraft(owner), active(owner.random.real(draw_limit) >= active_from), frames_left(rest_frames) {}

void FlareDispenser::pass(int frames) {
  frames_left -= frames;
  if (frames_left <= 0) end_phase();
}

void FlareDispenser::drop() {
  aircraft.world.spawn(Kind::palse_anime_obj, aircraft.position);
  // The count is not tested here, so callers check `flar` first.
  --flar;
}

void FlareDispenser::end_phase() {
  // When a rocking phase begins, a draw of 50 drops a flare and has a rest follow. A draw of 62
  // also drops one, but has another rocking phase follow.
  const double draw = aircraft.random.real(draw_limit);
  if (active) {
    if (flar > 0 && draw > flare_above && draw < flare_below) drop();
    aircraft.animation_speed = 1;
    frames_left = active_frames;
  } else {
    aircraft.frame = aircraft.animation_speed = 0;
    flar = std::min(flar + 1, capacity);
    frames_left = rest_frames;
  }
  active = draw >= active_from;
}

}  // namespace parvaz
