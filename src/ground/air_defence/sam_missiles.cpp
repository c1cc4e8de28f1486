// The surface-to-air missiles of both sides.
#include <limits>

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/register_ground.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/enemy_missiles/enemy_missile.hpp"
#include "weapons/munitions/missile_inset.hpp"
#include "weapons/pursuit.hpp"

namespace parvaz {
namespace {

// `zed_have_obj`: cannot be shaken off and never burns out. A flare only keeps it busy for a while.
class HeavySam final : public EnemyMissile {
 public:
  // The launch roar's voice is kept in roar because on_clean_up needs it to stop the sound.
  explicit HeavySam(const Spawn& spawn) : EnemyMissile(spawn, "heavy_sam"_sprite, Kind::obj_airplane) {
    set_speed(random.real(5, 10));
    roar = play_launch_sound(game);
    game.particles.effect(Effect::explosion, position, effect_size::medium, launch_smoke);
    // The jet is halted and hurt before destroy(), whose on_destroy then adds the shards, the
    // explosion and the blast zone at the point of impact.
    on_contact(Kind::obj_airplane, [this](Instance& jet) {
      jet.set_velocity({});
      hurt(jet, damage);
      destroy();
    });
  }

 private:
  static constexpr double damage = 160;  // on top of what the jet's own rule takes
  static constexpr double flare_pull = 400;

  // The freeze test comes first, so a held missile neither smokes nor turns. Otherwise the target
  // is chosen afresh on each step from the missile's own distance: with a flare at 399 it goes for
  // the flare, at 400 it keeps to the jet.
  void on_step() override {
    if (held_by_freeze()) return;
    leave_trail(Fx::smoke_trail);
    aim_at(world.gap_to(*this, Kind::palse_obj) < flare_pull ? Kind::palse_obj : Kind::obj_airplane);
    pursuit.step(*this, aim);
  }

  void on_destroy() override {
    shatter();
    world.spawn(Kind::ex_sky_raket1, position);
    blast_zone(game, position);
  }

  void on_clean_up() override { game.audio.stop(roar); }

  Pursuit pursuit{.turn = 4, .cap_growth = 0.08, .cap_limit = 28, .acceleration = 0.25};
  Voice roar;
};

constexpr ParticleType glowing_puff{.sprite = particle_shape::cloud,
                                    .size = {0, 0.3},
                                    .speed = {0, 1},
                                    .direction = {0, 360},
                                    .colors = {rgb(0xFFFF00), rgb(0xFFA040), white},
                                    .alphas = {1, 1, 0},
                                    .life = {10, 40}};

// `zed_have_obj_sef`: ours. It chases fighters, or else their missiles, and falls for any flare of theirs.
class AlliedSam final : public Instance {
 public:
  explicit AlliedSam(const Spawn& spawn) : Instance(spawn) {
    sprite = "allied_sam"_sprite;
    depth = fx_depth - 10;
    munition = true;
    // This missile owns its particle system, which on_clean_up destroys. The emitter is reached
    // only through its handle.
    trail_system = game.particles.create({.depth = depth + 1});
    trail = game.particles.add_emitter(trail_system, {.type = glowing_puff, .region = nozzle(), .stream = 1});
    play_sfx(game, "miss_shot_sound"_sound, 1);
    // An enemy missile dies on contact and this one flies on, whereas hitting a fighter ends it.
    on_contact(Kind::character_ract_obj, [](Instance& missile) { missile.destroy(); });
    on_contact(Kind::mig23_obj, [this](Instance& fighter) {
      hurt(fighter, damage);
      destroy();
    });
    // Burning out goes through destroy(), so a missile that hits nothing still ends with the
    // effects of on_destroy.
    burn_out.start(life);
    next_tick.start(1);
  }

 private:
  // Frames.
  static constexpr int life = 600;
  static constexpr int usual_tick = 3;
  static constexpr int quick_tick = 2;  // after a flare, and in a freeze

  static constexpr double damage = 50;
  static constexpr double top_speed = 20;
  static constexpr double acceleration = 0.5;  // a tick
  static constexpr double turn = 10;           // degrees a tick
  static constexpr double missile_sight = 500;

  // An infinite gap means that nothing was found, and choose_quarry relies on two such gaps being
  // equal.
  struct Sighting {
    double gap = std::numeric_limits<double>::infinity();
    Vec2 at;
  };

  Rect nozzle() const { return Rect::around(position, {6, 2}); }

  // Each tick arms the next one before doing anything else, so the early return cannot stop the
  // clock. The quick delay stands in a freeze or while a flare exists; the ordinary path replaces
  // it with the usual one. Speed and turning advance per tick, not per frame: from rest, 40 ticks
  // reach 20, which is 120 frames at the usual pace and 80 at the quick one.
  void tick() {
    next_tick.start(quick_tick);
    // The speed is lost, not stored, so after a freeze the missile has to build it up again from
    // zero.
    if (inactive(game)) return set_speed(0);
    if (speed() < top_speed) set_speed(speed() + acceleration);
    // Distance plays no part here: while a flare exists, wherever it is, no quarry is chosen.
    if (const Instance* flare = world.first(Kind::palse_anime_obj)) {
      aim = flare->position;
    } else {
      choose_quarry();
      next_tick.start(usual_tick);
      if (Emitter* emitter = game.particles.emitter(trail)) emitter->region = nozzle();
    }
    steer_toward(*this, aim, turn);
  }

  void choose_quarry() {
    const Sighting first = nearest_exactly(Kind::mig23_obj);
    const Sighting second = nearest_exactly(Kind::mig23_obj1);
    // Unequal gaps mean that at least one fighter exists, and the nearer wins: 300 against 450
    // takes the first. Equal gaps, above all infinity against infinity, lead on to the missiles,
    // of which one at 499 is taken and one at 500 is not. If that fails too, aim keeps its last
    // value and the missile flies on to that point.
    if (first.gap != second.gap) {
      aim = first.gap < second.gap ? first.at : second.at;
    } else if (const Sighting missile = nearest_exactly(Kind::character_ract_obj);
               missile.gap < missile_sight) {
      aim = missile.at;
    }
  }

  // Without its descendants, or the second fighter would always tie with itself.
  Sighting nearest_exactly(Kind wanted) const {
    Sighting nearest;
    for (const Instance& other : world.each(wanted)) {
      const double its_gap = gap(box(), other.box());
      // The gap is measured between boxes, but the point kept for steering is the position. The
      // strict comparison lets the first of several equally near ones stand.
      if (other.kind == wanted && its_gap < nearest.gap) nearest = {its_gap, other.position};
    }
    return nearest;
  }

  void on_destroy() override {
    hide_missile_inset(world);
    game.particles.clear_effects();
    if (random.chance(0.2)) world.spawn(Kind::part_ex, position);
    world.spawn(Kind::ex_sky_raket1, position + Vec2{random.real(60), random.real(30)});
    world.spawn(Kind::moj_obj, position);
  }

  void on_clean_up() override { game.particles.destroy(trail_system); }

  // Before any target is found, this sends it toward height zero in the column it was launched
  // from.
  Vec2 aim{position.x, 0};
  ParticleSystem trail_system;
  EmitterHandle trail;
  Timer burn_out{*this, [this] { destroy(); }};
  Timer next_tick{*this, [this] { tick(); }};
};

}  // namespace

void register_sam_missiles(Registry& registry) {
  registry.add<HeavySam>(Kind::zed_have_obj);
  registry.add<AlliedSam>(Kind::zed_have_obj_sef);
}

}  // namespace parvaz
