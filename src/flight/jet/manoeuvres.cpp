/*
 * Turns quick lever movements, together with the stick's direction, into aerobatic manoeuvres and
 * plays them frame by frame. `step` compares the lever with its recent history, starts at most one
 * manoeuvre, advances it and counts down the shared cooldown. Loop and immelmann steer the jet
 * along an arc, cobra and kulbit set an extra pitch and a speed factor, and the roll is only
 * drawn. Every ending goes through `end`, which sets the cooldown and clears the pose.
 */
#include "flight/jet/manoeuvres.hpp"

#include "core/kinds.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/lever_position.hpp"
#include "flight/jet/jet.hpp"
#include "flight/stick/stick.hpp"

namespace parvaz {
namespace {

// In lever positions, of which there are 0 to 16.
struct LeverLimits {
  double least_drop;
  double highest_after_drop;
  double least_rise;
  double lowest_after_rise;
};
// A drop from 8 to 2 passes the calm limits: it is 6 long and ends at 2. A drop from 7 to 4 passes
// only the panic limits, as does a rise from 4 to 10.
constexpr LeverLimits calm_limits{5, 2, 6, 12};
constexpr LeverLimits panic_limits{3, 4, 4, 10};

constexpr double evade_panic_range = 900;  // px
constexpr double mnv_stick_dead = 0.5;     // of the stick's radius
constexpr double cobra_max_climb = 0.8;    // sine of the attitude
constexpr double cobra_peak = 110;         // degrees
constexpr double cobra_speed_min = 0.4;    // factor

// Frames.
constexpr int cobra_up_frames = 22;
constexpr int cobra_hold_frames = 18;
constexpr int cobra_down_frames = 32;
constexpr int cobra_down_start = cobra_up_frames + cobra_hold_frames;
constexpr int kulbit_frames = 48;
constexpr int roll_frames = 36;
constexpr int cobra_cooldown = 720;
constexpr int mnv_cooldown = 600;

// The path of a manoeuvre that flies the jet.
struct Arc {
  double radius;  // px
  double sweep;   // degrees
  int fewest_frames;
  int most_frames;
};

// Meaningful only for the loop and the immelmann, since whatever isn't a loop gets the second arc.
constexpr Arc arc_of(Manoeuvre manoeuvre) {
  return manoeuvre == Manoeuvre::loop ? Arc{210, 360, 40, 120} : Arc{190, 180, 24, 80};
}

int frames_of(Manoeuvre manoeuvre, double speed) {
  if (manoeuvre == Manoeuvre::cobra) return cobra_down_start + cobra_down_frames;
  if (manoeuvre == Manoeuvre::kulbit) return kulbit_frames;
  if (manoeuvre == Manoeuvre::roll) return roll_frames;
  const Arc arc = arc_of(manoeuvre);
  // The loop's circle is about 1319 px long, so at speed 12 it takes 110 frames. At speed 8 it
  // would take 165 and is cut to 120; the whole sweep is still flown, on a tighter circle. The
  // speed must be above zero.
  const auto frames = static_cast<int>(std::lround(radians(arc.sweep) * arc.radius / speed));
  return std::clamp(frames, arc.fewest_frames, arc.most_frames);
}

bool is_threatened_by(const Jet& jet, Kind missiles) {
  const Instance* nearest = jet.world.nearest(missiles, jet.position);
  if (!nearest || team_of(*nearest) == jet.team) return false;
  const auto* missile = dynamic_cast<const Evadable*>(nearest);
  // A missile that can't be evaded is never fooled, so in range it is a threat. Only the nearest
  // of the kind is judged.
  return !(missile && missile->fooled) && distance(jet.position, nearest->position) <= evade_panic_range;
}

bool edge_turn_active(World& world) {
  const Stick* stick = find_stick(world);
  return stick && stick->edge_turn_active();
}

}  // namespace

LeverHistory::Gesture LeverHistory::gesture(double position, bool threatened) const {
  if (recorded == 0) return {};
  const LeverLimits& limits = threatened ? panic_limits : calm_limits;
  // Only the extremes of the history count, not when they occurred, so the ring needs no sorting.
  const auto [lowest, highest] = std::minmax_element(positions.begin(), positions.end());
  return {.drop = *highest - position >= limits.least_drop && position <= limits.highest_after_drop,
          .surge = position - *lowest >= limits.least_rise && position >= limits.lowest_after_rise};
}

void LeverHistory::record(double position) {
  // The first position fills the whole ring. Otherwise unused slots would pass for real lever
  // positions and could fake a gesture.
  if (recorded == 0) positions.fill(position);
  positions[recorded++ % positions.size()] = position;
}

void Manoeuvres::step() {
  // This stands before the inactive test, so these manoeuvres can be cut short even while the
  // battle is inactive. Everything below, the cooldown included, then stands still.
  if (running != Manoeuvre::cobra && must_abort()) end();
  if (jet.battle.inactive()) return;

  const bool threatened = is_threatened_by(jet, Kind::character_ract_obj) ||
                          is_threatened_by(jet, Kind::racket_hdaet_obj_Online_anime);
  // Read before this frame's position is recorded, so the lever is compared with earlier frames
  // only.
  const LeverHistory::Gesture gesture = lever.gesture(lever_position(jet.game), threatened);

  if (may_start()) {
    const Manoeuvre chosen = stick_manoeuvre(gesture);
    if (chosen != Manoeuvre::none && has_room_for(chosen)) begin(chosen);
  }
  if (running != Manoeuvre::none && running != Manoeuvre::cobra) advance();

  // The cobra is tested after the countdown: it may start on the frame the cooldown runs out, one frame
  // before the others, and its own cooldown starts whole on the frame it ends.
  if (cooldown > 0) --cooldown;
  // A sine of 0.8 is about 53 degrees from level. Under threat the cobra may start from any
  // attitude.
  const bool may_rear = threatened || std::abs(sin_deg(jet.angle)) <= cobra_max_climb;
  if (may_start() && gesture.drop && may_rear) begin(Manoeuvre::cobra);
  lever.record(lever_position(jet.game));
  if (running == Manoeuvre::cobra && must_abort()) end();
  if (running == Manoeuvre::cobra) advance();
}

bool Manoeuvres::may_start() const {
  return running == Manoeuvre::none && cooldown == 0 && jet.airworthy() && !jet.fuel.exhausted() &&
         !jet.landing_aid.auto_land() && !jet.near_airport();
}

bool Manoeuvres::must_abort() const {
  if (running == Manoeuvre::none) return false;
  // An empty tank stops a cobra from starting but doesn't break off one that is under way.
  if (running == Manoeuvre::cobra) return !jet.airworthy() || jet.near_airport();
  return !jet.airworthy() || jet.fuel.exhausted() || (flies_the_jet() && edge_turn_active(jet.world));
}

Manoeuvre Manoeuvres::stick_manoeuvre(LeverHistory::Gesture gesture) const {
  const Stick* stick = find_stick(jet.world);
  const Vec2 deflection = stick ? stick->deflection() : Vec2{};
  const bool up = deflection.y <= -mnv_stick_dead;
  // Mirrored for a jet that faces left, so that positive is the way it faces. There a stick at x
  // 0.7 gives -0.7, and with a surge that is an immelmann.
  const double ahead = jet.faces_left() ? -deflection.x : deflection.x;
  if (gesture.drop && up) return Manoeuvre::kulbit;
  if (!gesture.surge) return Manoeuvre::none;
  if (up) return Manoeuvre::loop;
  if (ahead <= -mnv_stick_dead) return Manoeuvre::immelmann;
  return ahead >= mnv_stick_dead ? Manoeuvre::roll : Manoeuvre::none;
}

bool Manoeuvres::has_room_for(Manoeuvre manoeuvre) const {
  constexpr double headroom = 220;  // px beyond the circle
  constexpr double side_room = 320;
  if (manoeuvre != Manoeuvre::loop && manoeuvre != Manoeuvre::immelmann) return true;
  const double radius = arc_of(manoeuvre).radius;
  const double to_nearer_side = std::min(jet.position.x, jet.world.room_size().x - jet.position.x);
  // A loop needs more than 2 * 210 + 220 = 640 px from the top and 530 from the nearer side; an
  // immelmann needs 600 and 510.
  return jet.position.y > 2 * radius + headroom && to_nearer_side > radius + side_room &&
         !edge_turn_active(jet.world);
}

void Manoeuvres::begin(Manoeuvre manoeuvre) {
  running = manoeuvre;
  // Fixed for the whole manoeuvre, because the arc itself turns the jet round and would flip the
  // sign midway.
  face = jet.faces_left() ? -1 : 1;
  // The floor of 1 keeps the division in `frames_of` from meeting zero.
  held_speed = std::max(1.0, jet.loadout.speed_p);
  frames_done = 0;
  frames_in_all = frames_of(manoeuvre, held_speed);
}

void Manoeuvres::advance() {
  ++frames_done;
  if (running == Manoeuvre::cobra) {
    pose_cobra();
  } else if (running == Manoeuvre::kulbit) {
    cobra_pitch = 360 * smoothstep(progress());
    // The factor falls from 1 to 0.4 at the halfway point and is back at 1 by the end.
    cobra_mult = mix(1, cobra_speed_min, sin_deg(180 * progress()));
  } else if (flies_the_jet()) {
    // Equal steps add up to the full sweep: 360 degrees over 110 frames is about 3.3 a frame.
    jet.set_motion(jet.heading() + face * arc_of(running).sweep / frames_in_all, held_speed);
    jet.angle = jet.heading();
  }
  if (frames_done < frames_in_all) return;

  // These checks must come before `end`, which clears `running`. The aim point is brought round
  // because the jet now heads elsewhere than at the start.
  if (flies_the_jet()) jet.bring_aim_point_ahead();
  if (running == Manoeuvre::immelmann) jet.steer_to(jet.heading());
  end();
}

void Manoeuvres::pose_cobra() {
  if (frames_done <= cobra_up_frames) {
    // At frame 11 of 22 the pitch is 110 * sin 45, about 78 degrees, and the speed factor is 0.7.
    const double risen = static_cast<double>(frames_done) / cobra_up_frames;
    cobra_pitch = cobra_peak * sin_deg(90 * risen);
    cobra_mult = mix(1, cobra_speed_min, risen);
  } else if (frames_done <= cobra_down_start) {
    // Sways by 3 degrees about the peak. The speed factor isn't set here and stays at the 0.4 that
    // the rise ended on.
    cobra_pitch = cobra_peak + 3 * std::sin(0.45 * (frames_done - cobra_up_frames));
  } else {
    const double lowered =
        smoothstep(static_cast<double>(frames_done - cobra_down_start) / cobra_down_frames);
    // Halfway down, at frame 56, the pitch is 55 degrees and the factor 0.7.
    cobra_pitch = cobra_peak * (1 - lowered);
    cobra_mult = mix(cobra_speed_min, 1, lowered);
  }
}

void Manoeuvres::end() {
  // Has to read `running` before the next line clears it.
  cooldown = running == Manoeuvre::cobra ? cobra_cooldown : mnv_cooldown;
  running = Manoeuvre::none;
  cobra_pitch = 0;
  cobra_mult = 1;
}

bool Manoeuvres::shakes_off_missiles() const {
  if (running == Manoeuvre::cobra) {
    // Frames 9 to 56 of the cobra's 72, from well into the rise to halfway through the lowering.
    return frames_done >= 0.4 * cobra_up_frames && frames_done <= cobra_down_start + cobra_down_frames / 2;
  }
  return running != Manoeuvre::none && progress() >= 0.12 && progress() <= 0.92;
}

double Manoeuvres::drawn_roll() const {
  // Eased at both ends, and a full turn, so the drop back to 0 afterwards doesn't show.
  return running == Manoeuvre::roll ? 360 * smoothstep(progress()) : 0;
}

}  // namespace parvaz
