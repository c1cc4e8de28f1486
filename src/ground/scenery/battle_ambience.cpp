// Life round the edges of a battle: the tanker, a patrol, a boat at anchor and a fight far away.
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/world/property.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/bobbing.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/scenery/scenery.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

// `air_747`: comes down to its station. An operation gives it its facing, its drift and its boom.
class TankerAircraft final : public Scenery {
 public:
  explicit TankerAircraft(const Spawn& spawn) : Scenery(spawn, "tanker_aircraft"_sprite) {
    depth = behind_the_jet;
  }

 private:
  static constexpr double station = 345;
  static constexpr double descent = 3;  // pixels a frame
  static constexpr double behind_the_jet = 95;

  void on_step() override { set_speed_y(position.y < station ? descent : 0); }
};

// `objhgt11`: a helicopter of ours that shuttles along a fixed beat of a long room. Its picture points west.
class Patrol final : public Scenery {
 public:
  explicit Patrol(const Spawn& spawn) : Scenery(spawn, "patrol_helicopter"_sprite) {
    animation_speed = 0.5;
    set_speed_x(-outward_speed);
    next_look.start(first_look);
  }

 private:
  static constexpr Spread beat{20437, 23837};
  static constexpr double outward_speed = 5;  // pixels a frame
  static constexpr double return_speed = 7;
  static constexpr int first_look = 30;  // frames
  static constexpr int look_period = 10;
  static constexpr double tilt = 11;  // degrees
  static constexpr double may_level_west_of = 2200;

  void look_round() {
    next_look.start(look_period);
    if (speed_x() > 0) {
      if (position.x > beat.high) turn(-outward_speed);
      return;
    }
    if (position.x < beat.low) turn(return_speed);
    angle = position.x < may_level_west_of && random.chance(0.5) ? 0 : tilt;
  }

  void turn(double new_speed) {
    scale.x = -scale.x;
    set_speed_x(new_speed);
  }

  Timer next_look{*this, [this] { look_round(); }};
};

SpriteName vessel_named(std::string_view look) {
  if (look == "destroyer") return "allied_destroyer"_sprite;
  return look == "transport" ? "allied_transport"_sprite : "fishing_boat"_sprite;
}

// `decor_1111`: a fishing boat that rides the waves. Nothing sinks it. A room may give it the `look` of one
// of our ships: "destroyer" or "transport". Round one that is `shelled`, near misses fall while an enemy
// field gun stands.
class MooredBoat final : public Scenery, public Health {
 public:
  explicit MooredBoat(const Spawn& spawn)
      : Scenery(spawn, vessel_named(spawn.property("look").text())), Health{50} {
    if (spawn.property("shelled").flag()) next_shell.start(shell_period.draw(random));
  }

 private:
  static constexpr Spread wave_step{1, 3};        // degrees a frame
  static constexpr Spread shell_period{50, 110};  // frames
  static constexpr Spread shell_miss{-230, 230};  // pixels
  static constexpr Vec2 muzzle{40, -38};          // from a field gun's origin

  void on_step() override { position.y = waterline - bobbing.advance(); }

  void take_near_miss() {
    const Instance* gun = world.nearest(Kind::top_hovezeh_obj, position);
    if (!gun) return;
    next_shell.start(shell_period.draw(random));
    const Vec2 spot{position.x + shell_miss.draw(random), waterline};
    fx_burst(game, Fx::shell_burst, gun->position + muzzle);
    for (const Kind splash : {Kind::water_ex_2, Kind::water_ex2}) world.spawn(splash, spot);
  }

  double waterline = position.y;
  Bobbing bobbing{wave_step, random};
  Timer next_shell{*this, [this] { take_near_miss(); }};
};

// `objhg11111`: gunfire that is heard near it, and shells that fall on a fixed stretch of a long room.
class DistantBattle final : public Instance {
 public:
  explicit DistantBattle(const Spawn& spawn) : Instance(spawn) {
    listening.start(listening_period);
    shelling.start(first_shell);
  }

 private:
  static constexpr SoundName firefight = "ter_sound_iraq3"_sound;
  static constexpr double earshot = 1600;  // pixels
  static constexpr double gain_offset = -0.4;
  static constexpr double highest_priority = 60;
  static constexpr int listening_period = 10;  // frames
  static constexpr int first_shell = 10;
  static constexpr Spread shell_pause{70, 200};
  static constexpr Spread front{17507, 20212};
  static constexpr double front_y = 1811;

  void listen() {
    listening.start(listening_period);
    if (world.gap_to(*this, Kind::obj_airplane) > earshot) return game.audio.stop(firefight);
    if (game.audio.is_playing(firefight)) return;
    game.audio.play(firefight, {.gain = offset_effects_gain(game, gain_offset),
                                .priority = game.cosmetic_random.real(highest_priority)});
  }

  void shell() {
    shelling.start(shell_pause.draw(random));
    const Vec2 spot{front.draw(random), front_y};
    world.spawn(Kind::ex_sky_raket2, spot);
    world.spawn(Kind::fire_obj, spot);
    play_impact_sound(game);
  }

  void on_clean_up() override { game.audio.stop(firefight); }

  Timer listening{*this, [this] { listen(); }};
  Timer shelling{*this, [this] { shell(); }};
};

}  // namespace

void register_battle_ambience(Registry& registry) {
  registry.add<TankerAircraft>(Kind::air_747);
  registry.add<Patrol>(Kind::objhgt11);
  registry.add<MooredBoat>(Kind::decor_1111);
  registry.add<DistantBattle>(Kind::objhg11111);
}

}  // namespace parvaz
