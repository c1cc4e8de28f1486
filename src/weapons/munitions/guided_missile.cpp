/*
 * Drops a missile from the jet, lights its motor after a delay and steers it to a target. A
 * repeating timer picks the steering mode, the point or instance to go for and the turn rate; the
 * step only follows that choice, so target search and flight run at separate paces. Missiles of a
 * salvo add a fan and a weave to the aim and read each other's locks to spread over the targets.
 * The end step measures the target's motion, which the next step uses for its lead.
 */
#include "weapons/munitions/guided_missile.hpp"

#include "battle/actor_look.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/loadout.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/missile_inset.hpp"
#include "weapons/munitions/register_munitions.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int life_frames = 300;
constexpr int targeting_period = 3;
constexpr int distraction_period = 5;
constexpr int flash_frames = 8;
constexpr double authority_frames = 12;  // until it turns at its full rate
constexpr double boost_frames = 30;      // until its acceleration has fallen from double
constexpr double fan_frames = 40;
constexpr double wobble_frames = 45;
constexpr double longest_lead = 40;

constexpr double max_spd = 30;
constexpr double accel = 0.17;
constexpr double lead_factor = 0.5;

// Degrees a frame.
constexpr double flare_turn = 2;
constexpr double pull_up_turn = 10;
constexpr double single_turn = 20.0 / 3;
constexpr double salvo_turn = 7.5;

constexpr double fan_angle = 28;
constexpr double wobble_amp = 7;
// A salvo's weave dies away between these distances from its target.
constexpr double weave_full_range = 500;
constexpr double weave_end_range = 120;

constexpr Color flame_orange = rgb(255, 160, 64);

}  // namespace

// The order decides: a free target of an earlier kind wins over a nearer one of a later kind.
std::span<const Kind> GuidedMissile::target_priority_list() {
  using enum Kind;
  static constexpr Kind list[] = {
      M_1,         mig21_obj2,        mig23_obj,        raket_andaz_small_obj, us_raket1,     hilicopter_obj,
      kshte_1_obj, kshte_2_obj,       tank_raket_1_obj, ter_bar_tank1_obj,     tank_top1_obj, abrams_obj1,
      magar1_obj,  character_ract_obj};
  return list;
}

GuidedMissile::GuidedMissile(const Spawn& spawn, SalvoPlace salvo_place)
    : Missile(spawn, "guided_missile"_sprite), place(salvo_place), steer_point(position) {
  // A single missile takes itself off the stock here; the missiles of a salvo do not.
  if (!in_salvo()) --game.state<Loadout>().number_hdraket;
  drop_from_jet();
  trail.fill(position);
  play_launch_sound();
  show_missile_inset(*this);
  targeting.start(1);
  life.start(life_frames);

  end_on_flares(Kind::palse_anime_obj);
  on_contact(Kind::abrams_obj1, [this](Instance& vehicle) {
    if (Health* health = health_of(vehicle)) health->killed = true;
    wreck(vehicle);
  });
}

void GuidedMissile::on_destroy() {
  hide_missile_inset(world);
  burst();
}

// ---- Choosing where to go ----

void GuidedMissile::update_targeting() {
  // The timer is restarted before the freeze check, so targeting resumes by itself once play does.
  // Flares come first, then a pull-up, then targets; the first two restart the timer with 5 frames
  // and so hold their choice longer.
  targeting.start(targeting_period);
  if (inactive(game)) return;

  if (Instance* flare = world.first(Kind::palse_anime_obj)) {
    steer_at(SteerMode::chase, flare, flare_turn);
    targeting.start(distraction_period);
  } else if (const std::optional<Vec2> above = pull_up_point()) {
    steer_at(SteerMode::fixed_point, nullptr, pull_up_turn);
    // steer_at() leaves steer_point alone when it gets no instance, so the point is set here.
    steer_point = *above;
    targeting.start(distraction_period);
  } else {
    // A lock is kept until its handle comes up empty, even if a better target appears meanwhile.
    if (!locked_target) locked_target = choose_target();
    const double rate = in_salvo() ? salvo_turn : single_turn;
    if (locked_target) return steer_at(SteerMode::lead, locked_target.get(), rate);
    Instance* ground = world.first(Kind::t2_obj);
    steer_at(ground ? SteerMode::chase : SteerMode::straight, ground, rate);
  }
}

void GuidedMissile::steer_at(SteerMode mode, Instance* chased, double rate) {
  steer_mode = mode;
  steer_inst = chased;
  steer_rate = rate;
  // Remembers the place, so that steer() still has somewhere to go if the instance vanishes before
  // the next targeting.
  if (chased) steer_point = chased->position;
}

// It shares a target with another missile only when there is no free one of any kind.
Instance* GuidedMissile::choose_target() const {
  for (const Kind family : target_priority_list()) {
    if (Instance* target = nearest_free(family)) return target;
  }
  for (const Kind family : target_priority_list()) {
    Instance* target = world.nearest(family, position);
    if (target && distance(position, target->position) < seeker_range) return target;
  }
  return nullptr;
}

Instance* GuidedMissile::nearest_free(Kind family) const {
  Instance* nearest = nullptr;
  // Starting from seeker_range makes one comparison do for both limits: out of range, and farther
  // than the best so far.
  double shortest = seeker_range;
  for (Instance& target : world.each(family)) {
    const double range = distance(position, target.position);
    if (range >= shortest || is_locked_by_another(target)) continue;
    nearest = &target;
    shortest = range;
  }
  return nearest;
}

bool GuidedMissile::is_locked_by_another(const Instance& target) const {
  for (const GuidedMissile& other : world.each<GuidedMissile>(kind)) {
    if (&other != this && other.locked_target.get() == &target) return true;
  }
  return false;
}

// ---- Flying ----

void GuidedMissile::on_step() {
  if (++life_t == 1 && in_salvo()) fan_out();
  // life_t still counts during a freeze, so a missile whose delay has passed lights on the first
  // active step. It then gathers speed from 0.
  if (inactive(game)) {
    set_speed(0);
    gravity = 0;
    return;
  }
  if (!burning && life_t >= ignite_delay) ignite();
  if (burning) {
    burn(tail());
  } else {
    trail.fill(tail());
  }
  ease_drawing();
}

// In a fan of three, fan_dir is 1, 0 and -1; the vertical speed changes by 4.5, -2 and -8.5, and
// ignition comes at frame 26, 28 and 30. The fan needs at least two missiles, or `middle` would be
// a zero divisor.
void GuidedMissile::fan_out() {
  const double middle = (place.fan_count - 1) / 2.0;
  fan_dir = (middle - place.fan_idx) / middle;
  set_speed_y(speed_y() + 6.5 * fan_dir - 2);
  ignite_delay = 20 + static_cast<int>(std::lround(6 * fan_dir)) + 8 * place.fan_idx;
}

void GuidedMissile::ignite() {
  burning = true;
  gravity = 0;
  flash_t = flash_frames;
}

void GuidedMissile::burn(Vec2 nozzle) {
  ++burn_t;
  flash_t = std::max(0, flash_t - 1);
  flick = game.cosmetic_random.real(0.8, 1);
  if (steer_mode != SteerMode::straight) steer();
  // The factor runs from 2 down to 1: after 15 burning frames the acceleration is 0.17 * 1.5 =
  // 0.255, and from frame 30 on it is 0.17.
  if (speed() < max_spd) accelerate(*this, accel * (2 - clamp01(burn_t / boost_frames)), max_spd);

  leave_trail(Fx::rocket_trail);
  // The newest point is at the front; the shift drops the oldest, and the flame is drawn in this
  // order.
  std::shift_right(trail.begin(), trail.end(), 1);
  trail.front() = nozzle;
}

void GuidedMissile::steer() {
  const Instance* chased = steer_inst.get();
  Vec2 aim = chased ? chased->position : steer_point;
  const double range = distance(position, aim);
  const bool leads = steer_mode == SteerMode::lead;
  if (leads && chased) {
    // At range 600 and speed 20 the target is 30 frames away; if it moves 8 pixels a frame, the
    // aim goes 8 * 30 * 0.5 = 120 pixels ahead. The floor of 1 avoids a division by zero after a
    // freeze.
    const double frames_away = std::min(range / std::max(speed(), 1.0), longest_lead);
    aim += chased_motion * (frames_away * lead_factor);
  }
  double aim_heading = heading_to(position, aim);
  if (leads && in_salvo()) aim_heading += salvo_sway(aim_heading, range);
  set_heading(angle_rotate(heading(), aim_heading, steer_rate * clamp01(burn_t / authority_frames)));
}

// Only now is the frame's whole displacement known, whether the target moves by its velocity or by itself.
void GuidedMissile::on_end_step() {
  chased_motion = steer_inst ? steer_inst->position - steer_inst->previous_position : Vec2{};
}

// Degrees. Each missile of a salvo weaves wider and faster than the one before, a quarter turn out of phase.
double GuidedMissile::salvo_sway(double aim_heading, double range) const {
  // The third missile, fan_idx 2, weaves 36 degrees wide with a phase of 180. At range 310 the
  // weave is at half strength, and within 120 it is gone, so the final approach is direct.
  const double weave_amp = 26 + 5 * place.fan_idx;
  const double weave_freq = 0.12 + 0.012 * place.fan_idx;
  const double weave_phase = radians(90 * place.fan_idx);
  const double weave = std::sin(burn_t * weave_freq + weave_phase) * weave_amp *
                       clamp01((range - weave_end_range) / (weave_full_range - weave_end_range));
  const double fan = fan_dir * fan_angle * clamp01(1 - burn_t / fan_frames);
  // Headings turn the other way round when flying left, so the sign flips to keep a missile's fan
  // on the same side, up or down.
  return weave + (points_left(aim_heading) ? -fan : fan);
}

// The drawing lags behind the motion: it rolls over when it turns back, and shudders after ignition.
void GuidedMissile::ease_drawing() {
  // On a turn to the left the scale goes 1, 0.6, 0.28 and on toward -1, which keeps the sprite
  // from flying upside down.
  scale.y = mix(scale.y, points_left(heading()) ? -1 : 1, 0.2);
  const double wobble =
      burning ? std::sin(life_t * 0.6) * wobble_amp * clamp01(1 - burn_t / wobble_frames) : 0;
  angle += angle_difference(heading() + wobble, angle) * 0.45;
}

// ---- Drawing ----

void GuidedMissile::draw(Canvas& canvas) const {
  if (!burning) return draw_inked(canvas, *this);
  draw_flame_trail(canvas);
  draw_inked(canvas, *this);
  draw_nozzle_glow(canvas);
  if (steer_mode == SteerMode::lead && steer_inst) draw_lock_marker(canvas);
}

void GuidedMissile::draw_flame_trail(Canvas& canvas) const {
  // Point 0 is the live tail and the rest are stored ones, so the flame stays attached to the
  // missile. Point 0 has none before it and borrows the direction of the first segment.
  const auto point = [&](std::size_t index) { return index == 0 ? tail() : trail[index - 1]; };
  std::array<ColoredPoint, 2 * (trail_len + 1)> sides;
  for (std::size_t index = 0; index <= trail_len; ++index) {
    const double along = static_cast<double>(index) / trail_len;
    const std::size_t rear = std::max<std::size_t>(index, 1);
    const Vec2 across = polar((3.5 - 3 * along) * flick, heading_to(point(rear), point(rear - 1)) + 90);
    const Color color = mix(white, flame_orange, clamp01(1.6 * along)).faded(std::pow(1 - along, 1.6) * 0.9);
    sides[2 * index] = {point(index) + across, color};
    sides[2 * index + 1] = {point(index) - across, color};
  }
  const auto light = canvas.additive();
  canvas.strip(sides);
}

void GuidedMissile::draw_nozzle_glow(Canvas& canvas) const {
  // The ignition flash swells the glow: flash_t 4 gives 1.75 times the size, and 0 the plain size.
  const double size = flick * (1 + 1.5 * flash_t / flash_frames);
  const auto light = canvas.additive();
  const auto shine = [&](double radius, Color color) {
    canvas.disc(tail(), radius * size, Paint::radial(color, color.faded(0)));
  };
  shine(18, flame_orange.faded(0.45));
  shine(9, rgb(0xFFFF00).faded(0.8));
  shine(4, white);
}

// Reads steer_inst unchecked, so the caller must have tested it, as draw() does. The four strokes
// turn 3 degrees a frame, a full circle in 120 frames.
void GuidedMissile::draw_lock_marker(Canvas& canvas) const {
  const double radius = 24 + 3 * std::sin(life_t * 0.3);
  for (const double corner : {0, 90, 180, 270}) {
    const double bearing = 3 * life_t + corner;
    const Vec2 middle = steer_inst->box().centre() + polar(radius, bearing);
    const Vec2 stroke = polar(8, bearing + 90);
    canvas.line(middle - stroke, middle + stroke, 4.5, black.faded(0.3));
    canvas.line(middle - stroke, middle + stroke, 2, rgb(0xFF0000).faded(0.85));
  }
}

void register_guided_missile(Registry& registry) {
  registry.add<GuidedMissile>(Kind::racket_hdaet_obj);
}

}  // namespace parvaz
