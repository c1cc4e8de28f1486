/*
 * A soldier walks until a look-out finds the jet in range, then kneels and starts the timer of a
 * weapon. `firing` ties the parts together: `kneel` sets it, the end step halts the soldier and
 * changes its picture by it, and `fire_rocket` clears it and starts the rest in which look-outs
 * choose nothing. The rifle runs on its own timer and does not clear `firing`. The row of
 * `sol_cfg` for the difficulty adjusts ranges, pace, first wait and rocket limit.
 */
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/fire/shots.hpp"
#include "ground/infantry/foot_soldier.hpp"
#include "ground/register_ground.hpp"

namespace parvaz {
namespace {

constexpr SpriteName walking = "normal_soljer1"_sprite;
constexpr SpriteName kneeling = "partab_raket"_sprite;

// On easy.
constexpr Spread walking_push{0.3, 0.5};  // pixels a frame each frame
constexpr Spread rocket_ranges{200, 350};
constexpr double rifle_range = 230;
constexpr int live_rocket_limit = 2;

// Frames.
constexpr int look_out_period = 10;
constexpr int least_first_look_out = 6;
constexpr int aiming_frames = 12;
constexpr int rifle_period = 3;
constexpr Spread usual_rest{50, 500};
constexpr Spread eager_rest{10, 40};
constexpr Spread flung_life{15, 25};

constexpr double rifle_chance = 1.0 / 3;  // of a look-out; otherwise it aims a rocket
constexpr double vertical_rocket_chance = 0.2;
constexpr double bullet_speed = 35;
constexpr int eager_level = 4;  // the campaign level whose soldiers hardly rest
constexpr double full_joon = 50;
constexpr int kill_score = 2;
constexpr double spin = 14;  // degrees a frame, when flung

// `soljer_normal1`: walks until the jet is near, then kneels to fire rockets and the ten rounds of its rifle.
// Its timers run on while play is frozen.
class RocketSoldier final : public FootSoldier {
 public:
  explicit RocketSoldier(const Spawn& spawn) : FootSoldier(spawn, walking, full_joon) {
    // With a `fire_t` of 0.5 the product 5 is lifted to 6. The random part added below keeps
    // soldiers that appear together from looking out in step.
    const double wait = std::max<double>(least_first_look_out, std::round(look_out_period * tuning.fire_t));
    look_out.start(wait + random.whole(0, look_out_period - 1));
    on_contact(Kind::ter_air, [this](Instance&) { blow_up(); });
  }

 private:
  void look_for_jet() {
    // Restarted before the early returns, which would otherwise end the look-outs for good.
    look_out.start(look_out_period);
    if (cool_down.running()) return;
    const bool wants_rifle = random.chance(rifle_chance);
    const double jet_gap = world.gap_to(*this, Kind::obj_airplane);
    if (jet_gap < rifle_range * tuning.range) {
      cry_out();
      if (wants_rifle) kneel(rifle, 1);
    }
    if (jet_gap >= rocket_range) return;
    if (!wants_rifle) {
      kneel(rocket, aiming_frames);
    } else if (firing) {
      // `kneel` may have just set `firing`, so a rifle pick within rocket range also brings on
      // `fire_rocket` a frame later. It cuts short an aim under way too, which another rocket pick
      // would start over.
      rocket.start(1);
    }
  }

  void kneel(Timer& weapon, int delay) {
    firing = true;
    weapon.start(delay);
    const double to_jet = world.first(Kind::obj_airplane)->position.x - position.x;
    scale.x = std::copysign(scale.x, to_jet);
  }

  void fire_rocket() {
    // Vertical rockets are of another kind and do not count towards this limit. When no rocket may
    // leave, the soldier still gets up and rests.
    if (world.count(Kind::character_ract_obj) < live_rocket_limit + tuning.rac_add &&
        endless_fire_ok(game, ShotClass::missile, position)) {
      const bool vertical = random.chance(vertical_rocket_chance);
      world.spawn(vertical ? Kind::roct_air_n : Kind::character_ract_obj,
                  position + shoulder + Vec2{0, vertical ? -30.0 : -10.0});
    }
    firing = false;
    const BattleRules rules = battle_rules(game);
    const bool eager = rules.type == BattleType::campaign && rules.level == eager_level;
    cool_down.start((eager ? eager_rest : usual_rest).draw_whole(random));
    if (!world.exists(Kind::character_ract_obj)) fx_muzzle();
  }

  void fx_muzzle() {
    game.particles.effect(Effect::flare, position + shoulder, effect_size::small, rgb(0xFFD070));
  }

  void fire_rifle() {
    const Instance* jet = world.first(Kind::obj_airplane);
    if (!jet || rounds == 0) return;
    // Nothing refills the ten rounds: at one every 3 frames they last 27 frames from first to
    // last.
    --rounds;
    fire_bullet(world, Kind::ter1, position + shoulder, jet->position, bullet_speed);
    rifle.start(rifle_period);
  }

  void on_end_step() override {
    // Health comes before the freeze here, so a spent soldier falls even while play is frozen.
    if (joon < dying_joon) return destroy();
    if (stand_if_frozen()) return;
    sprite = firing ? kneeling : walking;
    if (stance == Stance::on_foot) return walk(firing ? 0 : walking_push.draw(random) * tuning.speed, 2);

    if (stance == Stance::caught_by_blast) {
      fling();
      // Counted down in the end step, not by a `Timer`: the return for a freeze holds this count,
      // while timers run on.
      frames_to_live = flung_life.draw_whole(random);
    }
    tumble(4);
    angle += spin * scale.x;
    if (--frames_to_live <= 0) blow_up();
  }

  void blow_up() {
    blown_up = true;
    destroy();
  }

  void on_destroy() override {
    FootSoldier::on_destroy();
    // Score and kill count come before the gate, which withholds only the effects.
    battle_state(game).score_anime += kill_score;
    if (!enemy_gate(game, Gate::sol_fx)) return;
    show_soldier_sparks(*this);
    if (blown_up) show_soldier_hit(*this, Effect::explosion);
  }

  // Must stay declared before `rocket_range`, whose initialiser reads it, as members are
  // initialised in the order of declaration.
  const SoldierTuning& tuning = sol_cfg[difficulty_column(game)];
  const double rocket_range = rocket_ranges.draw(random) * tuning.range;
  Timer look_out{*this, [this] { look_for_jet(); }};
  Timer rocket{*this, [this] { fire_rocket(); }};
  Timer cool_down{*this};
  Timer rifle{*this, [this] { fire_rifle(); }};
  int rounds = 10;
  int frames_to_live = 0;  // once it is flung
  bool firing = false;
  bool blown_up = false;
};

}  // namespace

void register_rocket_soldier(Registry& registry) {
  registry.add<RocketSoldier>(Kind::soljer_normal1);
}

}  // namespace parvaz
