// Our own soldiers on the ground, their rifle bullet and the light rocket that they sometimes fire. They walk
// between turn markers and shoot westward at the enemy's soldiers and vehicles. Nobody counts them as
// targets, and they pay nothing.
#include <algorithm>

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/allies/allied_fire.hpp"
#include "ground/common/ground_map.hpp"
#include "ground/common/spread.hpp"
#include "ground/fire/shots.hpp"
#include "ground/infantry/foot_soldier.hpp"
#include "ground/register_ground.hpp"
#include "ground/terrain/depths.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr Color blood_red = rgb(0xFF0000);
constexpr double crushing_damage = 100;
constexpr double shock_ring_damage = 20;   // a frame
constexpr double blast_zone_damage = 0.2;  // a frame
constexpr double marching_speed = 3;       // pixels a frame
constexpr double rocket_roll = 100;        // a rocket goes with the bullet on a roll of 97 or more
constexpr double rocket_at = 97;

// ---- The soldier ----

// `iranian_soljer`: stands until a turn marker sends it on its way, and fires whenever an enemy is near.
// It looks at its health only when it looks out, so a fatal wound takes up to half a second.
class AlliedSoldier final : public Instance, public Health {
 public:
  explicit AlliedSoldier(const Spawn& spawn) : Instance(spawn), Health{100} {
    sprite = random.pick(running_looks);
    animation_speed = stride_speed;
    scale = {-1, 1};
    depth = ground_unit_depth;
    look_out.start(first_look_out);

    const auto stop_and_lose = [this](double damage) {
      return [this, damage](Instance&) {
        joon -= damage;
        set_velocity({});
      };
    };
    on_contact(Kind::bomb, stop_and_lose(crushing_damage));
    on_contact(Kind::obj_airplane, [this, crushed = stop_and_lose(crushing_damage)](Instance& jet) {
      crushed(jet);
      frame = 1;
    });
    on_contact(Kind::moj_obj, stop_and_lose(shock_ring_damage));
    on_contact(Kind::ex5_obj, [this](Instance&) { joon -= blast_zone_damage; });
    on_contact(Kind::zed_have_obj, [this](Instance&) { joon -= crushing_damage; });
    on_contact({Kind::ter12_hile_human_iran, Kind::ter_tr_hile_human1}, [this](Instance& shot) {
      shot.destroy();
      show_soldier_hit(*this, Effect::explosion);
      destroy();
    });
    on_contact(Kind::com_obj, [this](Instance&) { march(1); });
    on_contact(Kind::back_obj, [this](Instance&) { march(-1); });
  }

 private:
  static constexpr SpriteName running_looks[]{"soljer_run_kh_sp"_sprite, "soljer_run_kh_sp2"_sprite,
                                              "soljer_run_kh_sp3"_sprite};
  static constexpr double sight = 1000;  // pixels
  static constexpr double stride_speed = 0.25;
  static constexpr int first_look_out = 10;  // frames
  static constexpr Spread look_out_period{3, 30};
  static constexpr Vec2 muzzle{0, -12};  // above its feet
  static constexpr double muzzle_spread = 20;
  static constexpr Vec2 launcher{0, -22};

  // A turn marker sets it marching its way, and facing it.
  void march(int direction) {
    set_speed_x(marching_speed * direction);
    scale.x = direction;
  }

  void on_step() override {
    animation_speed = speed_x() == 0 ? 0 : stride_speed;
    if (speed_x() == 0) return;
    const double floor = game.state<GroundMap>().floor_at(position);
    if (floor != GroundMap::bottomless) position.y = floor;
  }

  void look_around() {
    look_out.start(look_out_period.draw_whole(random));
    sprite = random.pick(running_looks);
    if (enemy_within(*this, sight)) {
      world.spawn(Kind::iran_ter, position + muzzle - Vec2{0, random.real(muzzle_spread)});
      if (random.real(rocket_roll) >= rocket_at) world.spawn(Kind::iran_ract_obj, position + launcher);
    }
    if (joon <= 0) destroy();
  }

  void on_destroy() override {
    game.audio.stop("man_war_sound"_sound);
    count_fallen_soldier(game);
    show_soldier_sparks(*this);
  }

  Timer look_out{*this, [this] { look_around(); }};
};

// ---- The bullet ----

constexpr double slowest_bullet = 30;  // pixels a frame
constexpr Spread rifle_pitch{0.7, 1.2};
constexpr Spread bullet_lead{10, 50};  // pixels west
constexpr double bullet_rise = 10;
constexpr double bullet_dip = 5;

// Its speed is drawn up to the helicopter's, and is the slowest when there is no helicopter.
void launch_westward(Instance& bullet) {
  Random& random = bullet.random;
  const double fastest = std::max(slowest_bullet, battle_state(bullet.game).speed_p_h_speed);
  const double speed = random.real(slowest_bullet, fastest);
  const double drop = random.chance(0.5) ? random.real(bullet_dip) : -random.real(bullet_rise);
  bullet.head_for(bullet.position + Vec2{-bullet_lead.draw(random), drop}, speed);
  if (!near_helicopter(bullet)) return;
  Random& chance = bullet.game.cosmetic_random;
  const Voice voice = play_sfx(bullet.game, chance.pick({"ak47_sound"_sound, "ak47_sound2"_sound}),
                               allied_shot_priority, 1 - chance.real());
  bullet.game.audio.set_pitch(voice, rifle_pitch.draw(chance));
}

constexpr ShotRow rifle_bullet{
    Kind::iran_ter, "allied_tracer"_sprite, 30, ShotRow::Stops::ground_and_mountains, 0.5, launch_westward};

// `iran_ter`: flies a little west of level, nicks a vehicle and kills an enemy soldier outright (his rule).
class AlliedRifleBullet final : public GroundShot {
 public:
  explicit AlliedRifleBullet(const Spawn& spawn) : GroundShot(spawn, rifle_bullet) {
    on_contact(Kind::abrams_obj1, [this](Instance& vehicle) {
      hurt(vehicle, vehicle_damage);
      destroy();
    });
  }

 private:
  static constexpr double vehicle_damage = 0.5;
};

// ---- The rocket ----

// `iran_ract_obj`: flies level for a while and then curves ever more steeply to the ground. For its first
// 50 frames it passes through ground and mountains.
class AlliedRocket final : public Instance {
 public:
  explicit AlliedRocket(const Spawn& spawn) : Instance(spawn) {
    sprite = "homing_missile"_sprite;
    scale = {size, size};
    depth = shot_depth;
    munition = true;
    head_for(position + Vec2{-ahead.draw(random), -random.real(rise)}, 1);
    set_speed(flight_speed);
    angle = heading();
    game.particles.effect(Effect::explosion, position, effect_size::small, rgb(0xC0C0C0));
    // Quieter than the other effects, and never below silence.
    const double gain = offset_effects_gain(game, launch_gain_offset);
    if (near_helicopter(*this) && gain > 0) {
      game.audio.play(
          "shlek_raket1_sound"_sound,
          {.gain = gain, .pitch = launch_pitch.draw(game.cosmetic_random), .priority = allied_shot_priority});
    }
    arming.start(unarmed_frames);
    first_pull.start(level_frames);
    end_of_life.start(life_frames.draw_whole(random));
    if (game.state<Milestones>().tuto == gentle_tutorial_step) pull.start(2);

    const auto ground_hit = [this](bool heard_anywhere) {
      return [this, heard_anywhere](Instance&) {
        if (!armed) return;
        if (heard_anywhere || near_helicopter(*this)) play_impact_sound(game);
        end_with(Fx::impact);
      };
    };
    on_contact(Kind::t2_obj, ground_hit(false));
    on_contact(Kind::ko10_obj, ground_hit(true));
    on_contact(Kind::abrams_obj1, [this](Instance& vehicle) {
      hurt(vehicle, vehicle_damage.draw(random));
      play_impact_sound(game);
      end_with(Fx::impact);
    });
    on_contact(Kind::irag_soljer1, [this](Instance& soldier) {
      hurt(soldier, crushing_damage);
      if (near_helicopter(*this)) play_impact_sound(game);
      end_with(Fx::impact);
    });
    on_contact(Kind::hilecopter_obj, [this](Instance& helicopter) {
      hurt(helicopter, random.pick({30, 60, 100}));
      destroy();
    });
    on_contact(Kind::dakall_obj, [this](Instance&) {
      world.spawn(Kind::partic_ex_top, position);
      play_impact_sound(game);
      destroy();
    });
    on_contact(Kind::palse_obj, [this](Instance&) {
      world.spawn(Kind::partic_ex_top, position);
      destroy();
    });
    on_contact(Kind::ter11, [this](Instance& bullet) {
      bullet.destroy();
      world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 5});
      destroy();
    });
    on_contact(Kind::racket_hdaet_obj, [this](Instance& missile) {
      missile.destroy();
      destroy();
    });
  }

 private:
  static constexpr double size = 0.6;
  static constexpr double flight_speed = 25;  // pixels a frame
  static constexpr Spread ahead{10, 50};      // pixels west
  static constexpr double rise = 10;
  static constexpr double launch_gain_offset = -0.3;
  static constexpr Spread launch_pitch{0.5, 4};
  static constexpr Spread vehicle_damage{40, 100};
  static constexpr Spread gravity_gain{0.009, 0.08};  // pixels a frame a frame, every third frame
  static constexpr int gentle_tutorial_step = 6;
  // Frames.
  static constexpr int unarmed_frames = 50;
  static constexpr int level_frames = 10;
  static constexpr int pull_delay = 60;
  static constexpr int pull_period = 3;
  static constexpr Spread life_frames{660, 800};

  void on_step() override {
    fx_burst(game, Fx::rocket_trail, position);
    angle = heading();
  }

  void droop() {
    gravity += gravity_gain.draw(random);
    angle = heading();
    pull.start(pull_period);
  }

  void burn_out() {
    play_impact_sound(game);
    end_with(Fx::impact);
  }

  void end_with(Fx effect) {
    fx_burst(game, effect, position);
    destroy();
  }

  void on_destroy() override {
    play_explosion_sound(game);
    world.spawn(Kind::partic_ex_top, position);
    game.particles.clear_effects();
  }

  bool armed = false;  // it has left the ground behind and may strike it
  Timer arming{*this, [this] { armed = true; }};
  Timer end_of_life{*this, [this] { burn_out(); }};
  Timer first_pull{*this, [this] { pull.start(pull_delay); }};
  Timer pull{*this, [this] { droop(); }};
};

}  // namespace

void register_allied_infantry(Registry& registry) {
  registry.add<AlliedSoldier>(Kind::iranian_soljer);
  registry.add<AlliedRifleBullet>(Kind::iran_ter);
  registry.add<AlliedRocket>(Kind::iran_ract_obj);
}

}  // namespace parvaz
