// The convoy: a stream of vehicles and soldiers on a road across the field, from west to east. Some of them
// cost the player a life when they get past the line; none is a target or pays for its end. The convoy does
// not wait while play is frozen: it drives on behind the continue offer and the defeat screen, and what
// passes the line then still takes its life. Only the pause overlay holds it.
#include "battle/actor_look.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/legacy/register_legacy.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/fx_parts.hpp"
#include "weapons/effects/fx_tracking.hpp"
#include "weapons/effects/wreck_fire.hpp"
#include "weapons/munitions/praise.hpp"

namespace parvaz {
namespace {

// The road: its lanes, the line that costs a life and the end of it, in pixels.
constexpr Spread lanes{1874, 1908};
constexpr double life_line = 5360;
constexpr double road_end = 6520;

// How a convoy unit goes.
enum class ConvoyEnd {
  blast,           // one of four blasts, and a wreck fire
  launcher_blast,  // one of three blasts that leave no blast zone, and a wreck fire
  truck_blast,     // a burst of fire and debris, and a wreck fire
  soldier,         // a spark
};

struct ConvoyRow {
  Kind kind;
  SpriteName sprite;
  Spread speed;  // pixels a frame, east
  double joon;
  bool takes_life = false;
  double disabled_below = 0;  // health at which it stops and smokes; 0 for never
  double dies_at = 1;         // health
  ConvoyEnd end = ConvoyEnd::blast;
  bool shot_at = false;          // it takes the convoy rocket and gun rounds by hand
  bool missile_ends_it = false;  // the convoy's guided missile takes it away whole, leaving no wreck
  bool rockets = false;          // homing ones, at the jet
  bool launcher = false;         // anti-aircraft rockets, in an attack cycle
  int walk_frames = 0;           // its picture's walking cycle; wheels otherwise
};

// clang-format off
constexpr ConvoyRow convoy[]{
    {.kind = Kind::motor_new_obj,  .sprite = "motorcycle"_sprite,       .speed = {3, 5},   .joon = 20,  .takes_life = true,
     .disabled_below = 10, .shot_at = true},
    {.kind = Kind::soljer_new_obj, .sprite = "convoy_rifleman"_sprite,  .speed = {1.2, 2}, .joon = 100, .takes_life = true,
     .dies_at = 90, .end = ConvoyEnd::soldier, .walk_frames = 8},
    {.kind = Kind::jeep_new_obj,   .sprite = "raider_jeep"_sprite,      .speed = {3, 4},   .joon = 80,  .disabled_below = 20,
     .shot_at = true},
    {.kind = Kind::jeep_new_obj1,  .sprite = "rocket_jeep"_sprite,      .speed = {3, 4},   .joon = 100, .disabled_below = 20,
     .shot_at = true, .rockets = true},
    {.kind = Kind::nafar_new_obj1, .sprite = "tracked_carrier"_sprite,  .speed = {2, 3},   .joon = 150, .disabled_below = 30,
     .shot_at = true},
    {.kind = Kind::tank_new_obj1,  .sprite = "heavy_tank"_sprite,       .speed = {1, 2},   .joon = 200, .disabled_below = 30,
     .shot_at = true},
    {.kind = Kind::car_new_obj1,   .sprite = "convoy_truck"_sprite,     .speed = {3, 4.5}, .joon = 100, .takes_life = true,
     .disabled_below = 30, .end = ConvoyEnd::truck_blast, .shot_at = true, .missile_ends_it = true},
    {.kind = Kind::car_new_obj11,  .sprite = "convoy_truck_olive"_sprite, .speed = {3, 4.5}, .joon = 100,
     .disabled_below = 30, .end = ConvoyEnd::truck_blast, .shot_at = true},
    {.kind = Kind::anti_new_obj2,  .sprite = "convoy_launcher"_sprite,  .speed = {1, 2},   .joon = 80,  .takes_life = true,
     .disabled_below = 30, .end = ConvoyEnd::launcher_blast, .shot_at = true, .launcher = true, .walk_frames = 10},
    {.kind = Kind::anti_new_obj1,  .sprite = "convoy_launcher"_sprite,  .speed = {1, 2},   .joon = 80,
     .disabled_below = 30, .end = ConvoyEnd::launcher_blast, .shot_at = true, .launcher = true, .walk_frames = 10},
};
// clang-format on

constexpr double rocket_hit = 40;
constexpr double zone_hit = 20;  // each frame
constexpr double bullet_hit = 1;
constexpr double bullet_kills_soldier = 100;

constexpr Spread rocket_reload{20, 85};  // frames
constexpr double rockets_within = 510;   // pixels
constexpr double rockets_least_joon = 40;
constexpr Vec2 rocket_exit{0, -10};

constexpr int first_attack = 400;  // frames
constexpr Spread between_attacks{500, 2000};
constexpr int attack_frames = 300;
constexpr int second_launch = 200;
constexpr double launches_above_joon = 31;
constexpr Vec2 launcher_exit{0, -30};
constexpr int aiming_frame = 11;

constexpr double missile_cheer_chance = 0.25;

// The truck's end: thirty particles in all, into the shared system.
constexpr std::array truck_burst{fx_parts::debris(9, 20, 11, fx_parts::upward),
                                 fx_parts::fireballs(4, 60, 130, 34, {80, 100}),
                                 fx_parts::sparks(16, 16, fx_parts::upward), fx_parts::starburst(130)};

// The launcher's trail: a light smoke that it leaves just behind itself, 10 to 20 pixels above its feet.
constexpr Emitter launcher_trail{.type = {.sprite = "smoke_wisp"_sprite,
                                          .random_frame = true,
                                          .size = fx_parts::swelling(5, 16, 40),
                                          .speed = {0.2, 0.6},
                                          .direction = {95, 150},
                                          .orientation = {0, 360, 0.8},
                                          .colors = fx_parts::colors(0xD8D2C8, 0xC4BDB2, 0xB4B0AA),
                                          .alphas = {0.55, 0.3, 0},
                                          .life = fx_parts::about(40)},
                                 .region = {-10, -20, 0, -10},
                                 .burst = 1};
constexpr Vec2 smoke_reach{10, 5};
constexpr double wheel_pixels = 9;
constexpr double step_pixels = 5;  // walked in a frame of the picture
constexpr int wheel_frames = 4;

// One unit of the convoy. It keeps to its lane and its pace.
class ConvoyUnit final : public Instance, public Health {
 public:
  ConvoyUnit(const Spawn& spawn, const ConvoyRow& convoy_row)
      : Instance(spawn), Health{convoy_row.joon}, row(convoy_row) {
    sprite = row.sprite;
    position.y = lanes.draw(random);
    pace = row.speed.draw(random);
    if (row.rockets) rocket_reload_timer.start(2);
    if (row.launcher) {
      attack.start(first_attack);
      trail = fx_track_room(game, game.particles.create({.depth = -position.y + 1}));
    }
    if (row.end == ConvoyEnd::soldier) {
      on_contact(Kind::ter_air, [this](Instance&) { joon -= bullet_kills_soldier; });
    }
    if (row.shot_at) {
      on_contact(Kind::racket_obj2, [this](Instance& rocket) {
        joon -= rocket_hit;
        rocket.destroy();
      });
      on_contact(Kind::ter_air, [this](Instance& bullet) { take_bullet(bullet); });
    }
    // The blast zones of the player's rockets and bombs reach every unit of the convoy, the soldiers too.
    on_contact(Kind::ex5_obj, [this](Instance&) { joon -= zone_hit; });
    if (row.missile_ends_it) {
      on_contact(Kind::racket_hdaet_obj_grap, [this](Instance& missile) {
        play_impact_sound(game);
        missile.destroy();
        destroy();
        praise_shot(game, {.chance = missile_cheer_chance});
      });
    }
  }

  bool life_taken = false;  // `xx`

 private:
  bool disabled() const { return joon > row.dies_at && joon < row.disabled_below; }

  void on_step() override {
    depth = -position.y;
    if (!life_taken && row.takes_life && position.x > life_line) {
      life_taken = true;
      --battle_state(game).anime_number_red;
    }
    if (position.x > road_end) return destroy();
    if (joon <= row.dies_at) return wreck();
    if (disabled()) {
      set_speed_x(0);
      const Vec2 at = position + Vec2{random.real(-smoke_reach.x, smoke_reach.x),
                                      random.real(-smoke_reach.y, smoke_reach.y)};
      game.particles.effect(Effect::smoke_up, at, effect_size::medium, black, EffectLayer::below);
      return;
    }
    set_speed_x(launching ? 0 : pace);
    if (row.launcher) {
      if (!launching) pace = row.speed.draw(random);
      game.particles.burst(trail, launcher_trail, position);
    }
    distance += std::abs(speed_x());
  }

  void take_bullet(Instance& bullet) {
    joon -= bullet_hit;
    play_sfx(game, any_strike_sound(game), blast_sound_priority);
    hit_flash(game, position + Vec2{0, -16});
    bullet.destroy();
  }

  void wreck() {
    switch (row.end) {
      case ConvoyEnd::soldier:
        game.particles.effect(Effect::spark, position, 0.1, rgb(0xFF0000), EffectLayer::below);
        return destroy();
      case ConvoyEnd::truck_blast: fx_burst(game, truck_burst, position + Vec2{0, -12}); break;
      case ConvoyEnd::launcher_blast:
        world.spawn(random.pick({Kind::moj_obj, Kind::ex_flash_bj, Kind::explozion_partic}), position);
        break;
      case ConvoyEnd::blast:
        world.spawn(
            random.pick({Kind::ex_sky_raket2, Kind::moj_obj, Kind::ex_flash_bj, Kind::explozion_partic}),
            position);
        break;
    }
    if (WreckFire* fire = get_destro(game)) fire->ignite(position, WreckFire::usual_life);
    play_wreck_sound(game);
    destroy();
  }

  // ---- Weapons ----

  void fire_rocket() {
    rocket_reload_timer.start(rocket_reload.draw(random));
    if (joon < rockets_least_joon) return rocket_reload_timer.cancel();
    // Like the rest of the convoy, it does not wait for a frozen battle.
    if (player_jet(world) && world.gap_to(*this, Kind::obj_airplane) < rockets_within) {
      world.spawn(Kind::character_ract_obj, position + rocket_exit);
    }
  }

  void begin_attack() {
    attack.start(between_attacks.draw(random));
    attack_end.start(attack_frames);
    follow_up.start(second_launch);
    launch();
  }

  void launch() {
    if (joon <= launches_above_joon) return;
    launching = true;
    set_speed_x(0);
    world.spawn(Kind::roct_air, position + launcher_exit);
  }

  void draw(Canvas& canvas) const override {
    int shown = 0;
    if (row.walk_frames > 0) {
      shown = launching ? aiming_frame : static_cast<int>(distance / step_pixels) % row.walk_frames;
    } else {
      shown = static_cast<int>(distance / wheel_pixels) % wheel_frames + (joon < 60 ? wheel_frames : 0);
    }
    draw_inked(canvas, sprite, position, {.frame = shown, .scale = scale, .color = tint}, Inking::standing);
  }

  const ConvoyRow& row;
  double pace = 0;
  double distance = 0;  // pixels driven or walked
  bool launching = false;
  ParticleSystem trail;  // the launchers' smoke, which ends with the room
  Timer rocket_reload_timer{*this, [this] { fire_rocket(); }};
  Timer attack{*this, [this] { begin_attack(); }};
  Timer attack_end{*this, [this] { launching = false; }};
  Timer follow_up{*this, [this] { launch(); }};
};

}  // namespace

void register_convoy(Registry& registry) {
  registry.add_rows<ConvoyUnit>(convoy);
}

}  // namespace parvaz
