/*
 * Hangs a refuelling boom under the tanker and fills the player's jet through it. Each step the
 * boom first takes its place from the tanker, then either rests, holds a jet already joined, or
 * watches for one that comes near. `tekup` in the shared battle state carries the joining: contact
 * sets it to refuelling, `hold_jet` then moves the jet and adds fuel step by step, and `finish`
 * gives it back to the player. Two marker instances, kept by handle, show the tip and the
 * receptacle on the approach.
 */
#include "air_ai/allied/refuelling_boom.hpp"

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "flight/stick/stick.hpp"

namespace parvaz {
namespace {

constexpr SoundName approach_sound = "sokht_rsan_sound"_sound;
constexpr double sound_priority = 60;

// Degrees. The boom trails behind the tanker, 20 below the level either way.
constexpr double trailing_west = 340;  // behind a tanker that faces west
constexpr double trailing_east = 200;
constexpr double marker_turn = 10;  // a frame, while they are shown
constexpr double rested_length = 0.9;

// From the tanker's origin to the hinge under its tail, for a tanker that faces east.
constexpr Vec2 hinge_offset{-70, 4};
// From the jet's origin to its receptacle, along its heading and then up.
constexpr double receptacle_ahead = 40;
constexpr double receptacle_up = 10;
constexpr Vec2 parked{-5000, -5000};  // off the field
constexpr double jet_size = 0.4;      // the scale at which the jet is drawn

constexpr Color boom_grey = rgb(0x9AA3AC);
constexpr Color boom_dark = rgb(0x3C434C);
constexpr Color nozzle_steel = rgb(0xC8CED4);

}  // namespace

RefuellingBoom::RefuellingBoom(const Spawn& spawn) : Instance(spawn) {
  if (const Instance* tanker = world.first(Kind::air_747)) {
    westward = tanker->scale.x < 0;
    follow_tanker(*tanker);
  }
  angle = westward ? trailing_west : trailing_east;
  // The markers copy the boom's position and depth, so the tanker has to be followed first. With a
  // tanker at depth 10 the boom gets 11 and the markers 9.
  tip_marker = world.spawn(Kind::targ_ful1, position, {.depth = depth - 2});
  receptacle_marker = world.spawn(Kind::targ_ful11, position, {.depth = depth - 2});
  show_markers(false);
}

Vec2 RefuellingBoom::tip() const {
  return position + polar(length, angle);
}

Vec2 RefuellingBoom::receptacle_of(Vec2 jet_at, double heading) {
  return jet_at + polar(receptacle_ahead, heading) + Vec2{0, -receptacle_up};
}

void RefuellingBoom::follow_tanker(const Instance& tanker) {
  westward = tanker.scale.x < 0;
  // The offset is mirrored with the tanker: at x = 1000 the hinge lies at 930 when it faces east
  // and at 1070 when it faces west.
  position = tanker.position + Vec2{westward ? -hinge_offset.x : hinge_offset.x, hinge_offset.y};
  angle = westward ? trailing_west : trailing_east;
  depth = tanker.depth + 1;
}

void RefuellingBoom::on_step() {
  BattleState& battle = battle_state(game);
  const Instance* tanker = world.first(Kind::air_747);
  if (!tanker) {
    show_markers(false);
    visible = false;
    return;
  }
  visible = true;
  follow_tanker(*tanker);
  drawn_length = resting > 0 && westward ? length * rested_length : length;
  if (resting > 0) {
    --resting;
    show_markers(false);
    for (const Handle<>& marker : {tip_marker, receptacle_marker}) {
      if (Instance* shown = marker.get()) {
        shown->frame = 1;
        shown->position = parked;
      }
    }
    return;
  }

  PlayerAircraft* jet = player_jet(world);
  if (!jet) return show_markers(false);
  // From here on `show_markers` is no longer called, so the markers stay visible but stop turning
  // and flickering while the jet is held.
  if (battle.tekup == FlightState::refuelling) return hold_jet(*jet, *tanker);

  // Nearness is measured from the jet to the hinge, contact further down from the receptacle to
  // the tip.
  const bool in_reach = distance(jet->position, position) < within_reach && battle.sokht < 100;
  show_markers(in_reach);
  if (!in_reach) {
    sounded = false;
    return;
  }
  // Plays once for each approach: the flag is cleared when the jet leaves reach or is full.
  if (!std::exchange(sounded, true)) play_sfx(game, approach_sound, sound_priority);
  const Vec2 receptacle = receptacle_of(jet->position, jet->heading());
  place_markers(tip(), receptacle);
  if (battle.tekup == FlightState::airborne && !battle.inactive() && jet->joon >= 1 &&
      distance(receptacle, tip()) < contact_reach) {
    battle.tekup = FlightState::refuelling;
    hold_jet(*jet, *tanker);
  }
}

// Under the tanker, facing its way, at its speed, the receptacle on the tip.
void RefuellingBoom::hold_jet(Instance& jet, const Instance& tanker) {
  BattleState& battle = battle_state(game);
  const double heading = westward ? 180 : 0;
  jet.angle = heading;
  jet.scale.y = westward ? -jet_size : jet_size;
  jet.set_velocity({tanker.speed_x(), 0});
  // Solves `receptacle_of` for the jet's position. Facing west the offset is (-40, -10), so the
  // jet is put 40 px to the right of the tip and 10 below it.
  jet.position = tip() - (receptacle_of({}, heading));
  place_markers(tip(), tip());
  if (Instance* shown = tip_marker.get()) shown->frame = 1;
  // While play is frozen the jet is still held in place, but takes no fuel.
  if (battle.inactive()) return;
  battle.sokht = std::min(100.0, battle.sokht + fill_rate);
  if (battle.sokht >= full_at) finish();
}

void RefuellingBoom::finish() {
  BattleState& battle = battle_state(game);
  battle.tekup = FlightState::airborne;
  // The jet is still at the tip when it is let go; without a rest, one below 100 could be caught
  // again on the next step.
  resting = rest_frames;
  sounded = false;
  if (PlayerAircraft* jet = player_jet(world)) {
    const double heading = westward ? 180 : 0;
    jet->steer_to(heading);
    if (Stick* stick = find_stick(world)) stick->point_knob(heading);
  }
}

void RefuellingBoom::show_markers(bool shown) {
  // Counts the steps shown in a row, so each approach begins at full brightness: 1 to 3 are
  // opaque, 4 to 7 half clear, 8 to 11 opaque again.
  flicker = shown ? flicker + 1 : 0;
  for (const Handle<>& marker : {tip_marker, receptacle_marker}) {
    Instance* each = marker.get();
    if (!each) continue;
    each->visible = shown;
    if (!shown) continue;
    each->angle = wrap_degrees(each->angle + marker_turn);
    each->alpha = static_cast<int>(flicker) / 4 % 2 == 0 ? 1 : 0.5;
  }
}

void RefuellingBoom::place_markers(Vec2 tip_at, Vec2 receptacle_at) {
  if (Instance* marker = tip_marker.get()) marker->position = tip_at;
  if (Instance* marker = receptacle_marker.get()) marker->position = receptacle_at;
}

void RefuellingBoom::on_clean_up() {
  game.audio.stop(approach_sound);
}

// A telescoping tube with its two vanes near the hinge and a nozzle at the tip.
void RefuellingBoom::draw(Canvas& canvas) const {
  const Vec2 along = polar(1, angle);
  const Vec2 across = polar(1, angle + 90);
  const Vec2 end = position + along * drawn_length;
  const Vec2 sleeve_end = position + along * (drawn_length * 0.55);
  canvas.line(position, sleeve_end, 9, boom_dark);
  canvas.line(position, sleeve_end, 6, boom_grey);
  // The inner tube starts 2 px inside the sleeve, so that no gap shows at the joint. Each wide
  // dark line lies under a narrower light one and leaves an outline.
  canvas.line(sleeve_end - along * 2, end, 5, boom_dark);
  canvas.line(sleeve_end - along * 2, end, 3, nozzle_steel);
  const Vec2 vanes = position + along * (drawn_length * 0.3);
  for (const double side : {-1.0, 1.0}) {
    const Vec2 outer = vanes + across * (side * 14) - along * 6;
    canvas.triangle(vanes - along * 4, vanes + along * 6, outer, boom_dark);
  }
  canvas.disc(position, 5, boom_dark);
  canvas.disc(end, 3.2, boom_dark);
  canvas.disc(end, 2, nozzle_steel);
}

}  // namespace parvaz
