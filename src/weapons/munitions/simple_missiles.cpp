// The guided missiles of the helicopter and of the convoy challenge. They hold no lock: every few frames
// they turn toward whatever stands highest on their list.

#include "battle/actor_look.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/munitions/launch.hpp"
#include "weapons/munitions/missile.hpp"
#include "weapons/munitions/missile_inset.hpp"
#include "weapons/munitions/register_munitions.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {
namespace {

constexpr double top_speed = 30;
// The speed is tested before the gain is added. From a launch at 10 it takes about 40 updates to
// reach 30.
constexpr double speed_gain = 0.5;  // at each update
constexpr double flame_length = 40;

// How hard it turns at one update, in degrees, and the frames until the next.
struct Correction {
  double turn = 0;
  int next_update = 3;
};
// `next_update` keeps its default, so this allows 20 degrees every 3 frames.
constexpr Correction toward_target{.turn = 20};

// The row is held by reference and its targets are a view, so both must outlive the missile. The
// rows below are constants of the namespace.
struct SeekerRow {
  std::span<const Kind> targets;  // in the order in which they are tried
  int first_update = 0;           // frames
  int life = longest_flight;
};

// Two timers drive it: `update`, which `correct_course` starts again each time, and `life`, which
// destroys it. A subclass gives the launch and `take_aim`, which must set `aim_point` and return
// the turn and the wait.
class SimpleMissile : public Missile {
 protected:
  SimpleMissile(const Spawn& spawn, const SeekerRow& seeker_row)
      : Missile(spawn, "light_missile"_sprite), aim_point(position), row(seeker_row) {
    --game.state<Loadout>().number_hdraket;
    play_launch_sound();
    show_missile_inset(*this);
    // `take_aim` is pure virtual and must not be called from this constructor. The timer puts the
    // first call off until the whole object exists.
    update.start(row.first_update);
    life.start(row.life);
  }

  // Sets `aim_point`.
  virtual Correction take_aim() = 0;

  // With nothing to aim at, not even ground, it flies straight on.
  Vec2 best_target() const {
    // The first family with a member in range wins, even if one further down the list is nearer.
    // `nearest` is dereferenced unchecked, so the range test must fail for a family without
    // members.
    for (const Kind family : row.targets) {
      if (world.gap_to(*this, family) < seeker_range) return world.nearest(family, position)->position;
    }
    const Instance* ground = world.first(Kind::t2_obj);
    return ground ? ground->position : position + polar(seeker_range, heading());
  }

  // Running out of life ends here too, so a missile that hits nothing still bursts. A subclass
  // that overrides this must call it, or the inset stays on.
  void on_destroy() override {
    hide_missile_inset(world);
    blast_zone(game, position);
    world.spawn(Kind::ex_sky_raket1, position);
    shock_ring(game, position);
  }

  void draw(Canvas& canvas) const override {
    if (guided) draw_motor_flame(canvas, flame_length);
    draw_inked(canvas, *this);
  }

  Vec2 aim_point;
  // False until the first correction. Until then there is no flame, and `aim_point` is only the
  // place of launch.
  bool guided = false;

 private:
  void correct_course() {
    // This comes before the early return, so that a missile halted there hangs still instead of
    // gathering speed downward.
    gravity = 0;
    // While halted it looks again every 3 frames. Afterwards it has to build its speed up again
    // from 0.
    if (inactive(game)) {
      set_speed(0);
      return update.start(toward_target.next_update);
    }
    guided = true;
    if (speed() < top_speed) set_speed(speed() + speed_gain);
    const Correction correction = take_aim();
    steer_toward(*this, aim_point, correction.turn);
    face_motion();
    update.start(correction.next_update);
  }

  const SeekerRow& row;
  Timer update{*this, [this] { correct_course(); }};
  Timer life{*this, [this] { destroy(); }};
};

constexpr Kind helicopter_targets[] = {
    Kind::mig21_obj2,        Kind::mig23_obj,     Kind::raket_andaz_small_obj, Kind::us_raket1,
    Kind::hilicopter_obj,    Kind::kshte_1_obj,   Kind::kshte_2_obj,           Kind::tank_raket_1_obj,
    Kind::ter_bar_tank1_obj, Kind::tank_top1_obj, Kind::abrams_obj1,           Kind::magar1_obj,
    Kind::character_ract_obj};
constexpr SeekerRow helicopter_row{
    .targets = helicopter_targets, .first_update = 2, .life = 4 * frames_per_second};

// `racket_hdaet_obj1`
class HelicopterMissile final : public SimpleMissile {
 public:
  explicit HelicopterMissile(const Spawn& spawn) : SimpleMissile(spawn, helicopter_row) {
    const Instance* helicopter = world.first(Kind::hilecopter_obj);
    // It leaves the way the helicopter points: 180 is left, 0 is right. Without a helicopter it
    // goes right.
    set_motion(helicopter && points_left(helicopter->heading()) ? 180 : 0, launch_speed);
    face_motion();
    end_on_flares(Kind::palse_anime_obj);
    on_contact(Kind::abrams_obj1, [this](Instance& vehicle) {
      hurt(vehicle, vehicle_damage);
      end_on_direct_hit();
    });
  }

 private:
  static constexpr double launch_speed = 10;
  static constexpr double vehicle_damage = 101;

  // The order sets the priority: a flare, then the pull-up, then the target. A flare counts at any
  // distance, and cuts the turn from 20 degrees every 3 frames to 10 every 5, from nearly 7
  // degrees a frame to 2.
  Correction take_aim() override {
    if (const Instance* flare = world.first(Kind::palse_anime_obj)) {
      aim_point = flare->position;
      return {.turn = 10, .next_update = 5};
    }
    // The pull-up gets the hardest turn, 50 degrees every 5 frames, and comes before the target so
    // that a low target cannot hold the nose down.
    if (const std::optional<Vec2> above = pull_up_point()) {
      aim_point = *above;
      return {.turn = 50, .next_update = 5};
    }
    aim_point = best_target();
    return toward_target;
  }

  void on_destroy() override {
    // The clearing comes first. After the base call it could wipe out effects of this missile's
    // own blast.
    game.particles.clear_effects();
    SimpleMissile::on_destroy();
  }
};

constexpr Kind convoy_targets[] = {Kind::mig21_obj2, Kind::mig23_obj, Kind::car_new_obj1, Kind::M_1,
                                   Kind::magar1_obj};
// It drops for 20 frames before its first correction, and keeps the default life.
constexpr SeekerRow convoy_row{.targets = convoy_targets, .first_update = 20};

// `racket_hdaet_obj_grap`: flares only slow its turning.
class ConvoyMissile final : public SimpleMissile {
 public:
  explicit ConvoyMissile(const Spawn& spawn) : SimpleMissile(spawn, convoy_row) {
    drop_from_jet();
    // Touching a flare uses up both. `destroy` then adds the usual end to the burst that is
    // spawned here.
    on_contact(Kind::palse_anime_obj, [this](Instance& flare) {
      flare.destroy();
      world.spawn(Kind::ex_sky_raket1, position);
      destroy();
    });
    on_contact(Kind::car_new_obj1, [this](Instance& truck) {
      truck.destroy();
      end_on_direct_hit();
    });
  }

 private:
  // It still aims at its target while a flare burns. A flare anywhere in the world halves the turn
  // from 20 to 10 degrees, and the wait stays 3 frames.
  Correction take_aim() override {
    aim_point = best_target();
    return world.exists(Kind::palse_anime_obj) ? Correction{.turn = 10} : toward_target;
  }

  void on_step() override {
    game.particles.effect(Effect::cloud, position, effect_size::small, white, EffectLayer::below);
  }

  void draw(Canvas& canvas) const override {
    SimpleMissile::draw(canvas);
    if (guided) draw_aim_box(canvas, aim_point, rgb(0x20C040));
  }
};

}  // namespace

// Hands out the very list that the seeker uses, so a caller's idea of the targets cannot drift
// from the missile's. The view stays valid, as the list is static.
std::span<const Kind> convoy_missile_targets() {
  return convoy_targets;
}

void register_simple_missiles(Registry& registry) {
  registry.add<HelicopterMissile>(Kind::racket_hdaet_obj1);
  registry.add<ConvoyMissile>(Kind::racket_hdaet_obj_grap);
}

}  // namespace parvaz
