// The enemy rockets that fly a program: two stages, or a vertical launch.
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/particle_effect.hpp"
#include "weapons/enemy_missiles/enemy_missile.hpp"
#include "weapons/pursuit.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

// `pantrs_miss1`: boosts toward where the jet was at its launch, drops its first stage and tumbles down.
class StagedMissile final : public EnemyMissile {
 public:
  // Nothing in this class calls `aim_at` again, so `aim` stays where the base constructor found
  // the jet. The `boost` timer ends the powered phase after 100 frames.
  explicit StagedMissile(const Spawn& spawn)
      : EnemyMissile(spawn, "staged_missile"_sprite, Kind::obj_airplane) {
    launch_cue(game, position);
    set_speed(random.real(1, 3));
    boost.start(boost_frames);

    on_contact(Kind::obj_airplane, [this](Instance& jet) {
      play_impact_sound(game);
      strike(jet);
    });
    on_contact(Kind::t2_obj, [this](Instance&) { destroy(); });
    end_on_terrain_once_armed(Kind::ko10_obj);
    end_on_obstacles();
  }

 private:
  static constexpr int boost_frames = 100;
  static constexpr double fall_gravity = 0.3;
  static constexpr double tumble = 5;  // degrees a frame

  // `motor_burning` selects the phase: steering under power, or tumbling after it, when a freeze
  // is no longer asked about. The sparkle shrinks with the boost: 60 frames left give 60 / 100 =
  // 0.6.
  void on_step() override {
    if (!motor_burning) {
      angle += tumble;
    } else if (!held_by_freeze()) {
      leave_sparkle(static_cast<double>(boost.remaining()) / boost_frames);
      pursuit.step(*this, aim);
    }
  }

  void drop_stage() {
    // A boost that runs out during a freeze tries again a frame later, until play resumes.
    if (inactive(game)) return boost.start(1);
    game.particles.effect(Effect::explosion, position, effect_size::small, white);
    world.spawn(Kind::pantrs_miss2, position);
    frame = 1;
    // Switches `on_step` to tumbling and stops the flame in `draw`.
    motor_burning = false;
    gravity = fall_gravity;
  }

  void on_destroy() override {
    shatter();
    game.particles.clear_effects();
  }

  Pursuit pursuit{.turn = 5, .cap_growth = 0.05, .cap_limit = 18, .acceleration = 0.5};
  Timer boost{*this, [this] { drop_stage(); }};
};

// The falling stage is a single particle, which `drop_stage` sets off by spawning the kind of the
// row below.
constexpr std::array falling_stage{Emitter{.type = {.sprite = "spent_stage"_sprite,
                                                    .speed = {1, 2},
                                                    .direction = {0, 180},
                                                    .gravity = 0.15,
                                                    .orientation = {0, 360, 7},
                                                    .alphas = {1, 1, 0},
                                                    .life = {70}},
                                           .burst = 1}};
constexpr ParticleEffectRow spent_stage{.kind = Kind::pantrs_miss2, .parts = falling_stage};

// Who fired a vertical rocket. The convoy's starts without a sound, smokes more, and never runs out.
enum class RocketMake { army, convoy };

// Climbs straight up, then swings toward the jet in a wide turn. A thin line shows that it is tracking.
class VerticalRocket final : public EnemyMissile {
 public:
  // The rocket points up through `angle` and rises through its y speed; the two are set apart
  // because `set_heading` joins them only after the climb. `life` is started for the army's make
  // alone, so the convoy's timer never fires.
  VerticalRocket(const Spawn& spawn, RocketMake rocket_make)
      : EnemyMissile(spawn, "vertical_rocket"_sprite, Kind::obj_airplane), make(rocket_make) {
    angle = 90;
    set_speed_y(-climb_speed);
    climb.start(climb_frames);
    puff(position);
    if (make == RocketMake::army) {
      play_launch_sound(game);
      life.start(random.real(500, 1000));
    }

    on_contact(Kind::obj_airplane, [this](Instance& jet) {
      // The lambda still uses the rocket after `destroy`, so it relies on the object lasting until
      // the callback returns.
      destroy();
      hurt(jet, damage);
      world.spawn(Kind::ex_sky_raket1, position);
    });
  }

 private:
  static constexpr int climb_frames = 100;
  static constexpr double climb_speed = 8;
  static constexpr double acceleration = 0.5;
  static constexpr double top_speed = 20;
  static constexpr double sharpest_turn = 3;  // degrees a frame, with the jet square to its nose
  static constexpr double ground_band = 135;  // pixels above the room's bottom: y 1865 in a tall room
  static constexpr double damage = 50;

  void puff(Vec2 at) { game.particles.effect(Effect::explosion, at, effect_size::medium, launch_smoke); }

  void on_step() override {
    // `inactive` only asks, where `held_by_freeze` would also zero the speed, so this return
    // leaves the rocket's velocity as it was.
    if (inactive(game) || !aim_at(Kind::obj_airplane)) return;
    make == RocketMake::army ? leave_trail(Fx::vertical_rocket_trail) : puff(tail());
    // The ground test lies beyond this return so that a rocket launched from within the bottom 135
    // pixels is not ended while it climbs.
    if (climb.running()) return;
    if (position.y > world.room_size().y - ground_band) return destroy();
    accelerate(*this, acceleration, top_speed);
    // The sine makes the turn grow with the angle off the nose: 30 degrees give 3 * 0.5 = 1.5, and
    // 90 give the full 3. It also spares wrapping the difference, since 330 gives -1.5 just as -30
    // does.
    angle += sharpest_turn * sin_deg(heading_to(position, aim) - angle);
    set_heading(angle);
  }

  void on_destroy() override {
    shatter();
    sky_explosion(game, position);
  }

  void draw(Canvas& canvas) const override {
    EnemyMissile::draw(canvas);
    if (const Instance* jet = world.first(Kind::obj_airplane)) {
      canvas.shaded_line({position, rgb(0xFF0000).faded(0.5)}, {jet->position, rgb(0xFFFF00).faded(0.5)}, 1);
    }
  }

  RocketMake make;
  Timer climb{*this};
  Timer life{*this, [this] { destroy(); }};
};

}  // namespace

void register_enemy_rockets(Registry& registry) {
  registry.add<StagedMissile>(Kind::pantrs_miss1);
  // `std::cref` passes the row by reference, so it must outlive the registry's use of it; at
  // namespace scope it does.
  registry.add<ParticleEffect>(spent_stage.kind, std::cref(spent_stage));
  registry.add<VerticalRocket>(Kind::roct_air_n, RocketMake::army);
  registry.add<VerticalRocket>(Kind::roct_air, RocketMake::convoy);
}

}  // namespace parvaz
