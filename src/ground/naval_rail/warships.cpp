// The enemy's two warships and their deck guns. A ship's origin is on its waterline.
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/air_defence/guns.hpp"
#include "ground/common/bobbing.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr KillReward reward{.counter = KillCounter::a_shipe_des, .coins = 20};
// Health under 2, not zero, counts as lost: a ship left with 1.5 is wrecked, one with exactly 2
// fights on.
constexpr double wrecked_below = 2;
constexpr int counted_after = 2;  // frames
constexpr int wreck_frame = 3;
constexpr Spread wave_step{2, 4};  // degrees a frame
constexpr double sinking_speed = 0.5;
constexpr double listing_rate = 0.1;  // degrees a frame

constexpr Spread deck_flak_range{450, 900};
// The ships mount these guns by kind, so a kind renamed here must change in their constructors
// too. The last row names no shot and keeps the default of `GunRow`.
constexpr GunRow deck_guns[]{
    {.kind = Kind::kshte_1_top,
     .sprite = "deck_cannon"_sprite,
     .shot = Kind::tank_top_ter,
     .range = deck_flak_range,
     .period = {5, 10}},
    {.kind = Kind::top_kshte_2_sp,
     .sprite = "deck_cannon"_sprite,
     .shot = Kind::tank_top_ter,
     .range = deck_flak_range,
     .period = {3, 8}},
    {.kind = Kind::kshte_2_terbar_obj,
     .sprite = "deck_machine_gun"_sprite,
     .range = machine_gun_range,
     .period = {10, 20}},
};

// ---- Hits ----

void shaken(Target& ship, Instance& munition) {
  play_explosion_sound(ship.game);
  bomb_flash(ship, munition);
}

void direct_hit(Target& ship, Instance& munition) {
  praise_shot(ship.game, {.chance = 0.5, .priority = 40, .voices = 3});
  shaken(ship, munition);
}

void missile_hit(Target& ship, Instance& missile) {
  ship.world.spawn(Kind::ex_sky_raket1, ship.position);
  direct_hit(ship, missile);
}

void rammed(Target& ship, Instance& jet) {
  crash_fireball(ship, jet);
  play_impact_sound(ship.game);
  ship.world.spawn(Kind::ex_sky_raket1, ship.position);
}

constexpr HitRule common_hits[]{{Kind::ter_air, 1, Hitter::destroyed, bullet_puff},
                                {Kind::obj_airplane, 0, Hitter::destroyed, rammed, true},
                                {Kind::zed_have_obj, 20},
                                {Kind::racket_hdaet_obj, 30, Hitter::destroyed, missile_hit}};
// By their own 30 points alone, two bombs bring the boat from 100 to 40, where it catches fire,
// and the fourth takes it below zero.
constexpr HitRule patrol_boat_hits[]{{Kind::bomb, 30, Hitter::destroyed, direct_hit},
                                     {Kind::ex5_obj, 5},
                                     {Kind::racket_obj, 10, Hitter::explodes}};
// An ordinary bomb costs the frigate nothing by itself and flies on after the flash; the harm
// comes from the other rows.
constexpr HitRule frigate_hits[]{{Kind::bomb, 0, Hitter::passes, shaken},
                                 {Kind::ex5_obj, 1},
                                 {Kind::big_bomb, 100},
                                 {Kind::racket_obj, 20, Hitter::explodes}};

// ---- The ships ----

// What is left of a ship, on its way down. It touches nothing.
class SinkingHull final : public Instance {
 public:
  // Copies what it needs from the ship and keeps no reference, since the ship is being destroyed
  // as this is made.
  SinkingHull(const Spawn& spawn, const Instance& ship, SpriteName picture) : Instance(spawn) {
    sprite = picture;
    frame = wreck_frame;
    scale = ship.scale;
    angle = ship.angle;
    depth = ship.depth;
    set_speed_y(sinking_speed);
  }

 private:
  static constexpr int sinking_frames = 300;
  static constexpr int burning_frames = 120;

  void on_step() override {
    angle += listing_rate;
    // Age goes up here, so the lines below see the new value. The hull stays opaque up to frame
    // 200, is at half alpha on frame 250 and gone on frame 300.
    alpha = clamp01(3 - 3.0 * ++age / sinking_frames);
    // The offset grows as fast as the hull sinks, so the fire stays at about the height where the
    // ship went down: at age 100 the hull is some 50 pixels lower and the offset is -60.
    if (age < burning_frames) fx_burst(game, Fx::wreck_fire, position + Vec2{0, -10 - age * sinking_speed});
    if (age == sinking_frames) destroy();
  }

  int age = 0;
};

// A ship rides the waves about a mooring, carries its guns along and pays however it ends.
class Warship : public Target {
 protected:
  Warship(const Spawn& spawn, SpriteName picture, double health, std::span<const HitRule> own_hits)
      : Target(spawn, picture, ground_unit_depth, {health}), hull(picture) {
    count_after(counted_after);
    take_hits(common_hits);
    take_hits(own_hits);
  }

  // Position is worked out afresh from the mooring, so whatever moves a ship must go through its
  // velocity or `mooring`; a direct change to `position` is lost at the next call. Guns are
  // carried after this, or they would trail a frame behind.
  void ride_waves() {
    mooring += velocity();
    position = mooring + polar(bobbing.advance(), heading() + sway_angle);
  }

  // Only changes the look and makes the noise. Payment, blast and sinking hull wait for
  // `on_destroy`. The picture goes back to `hull` because a burning boat wears another one, and
  // `wreck_frame` counts in the hull's.
  void wreck() {
    sprite = hull;
    frame = wreck_frame;
    play_explosion_sound(game);
    world.spawn(Kind::ex_sky_raket1, position);
  }

  Vec2 mooring = position;
  double sway_angle = 90;  // from its heading to the line along which it bobs

 private:
  // Runs for a ship destroyed by any route, so the reward is paid here and not where health runs
  // out.
  void on_destroy() override {
    pay(reward);
    world.spawn(Kind::ex_sky_raket1, position);
    blast_zone(game, position);
    world.create<SinkingHull>(Kind::ruin, position, *this, hull);
  }

  SpriteName hull;
  Bobbing bobbing{wave_step, random};
};

// `kshte_1_obj`: one flak gun. It burns when it is badly hit, and founders for a moment before it blows up.
class PatrolBoat final : public Warship {
 public:
  explicit PatrolBoat(const Spawn& spawn)
      : Warship(spawn, "patrol_boat"_sprite, full_joon, patrol_boat_hits) {
    gun.mount(Kind::kshte_1_top, gun_offset);
  }

 private:
  static constexpr double full_joon = 100;
  static constexpr Vec2 gun_offset{27, -42};
  static constexpr double ablaze_at = 40;
  static constexpr int foundering_frames = 21;

  void on_step() override {
    ride_waves();
    gun.carry(gun_offset);
    // Must be tested first: health is still below 2 while the boat founders, so the next branch
    // would restart the timer every frame and the boat would never blow up.
    if (foundering.running()) {
      set_speed_y(sinking_speed);
      angle += listing_rate;
    } else if (joon < wrecked_below) {
      // The burning picture animates, and a running animation would move off the wreck frame.
      animation_speed = 0;
      gun.clear();
      wreck();
      foundering.start(foundering_frames);
    } else if (joon <= ablaze_at) {
      sprite = "patrol_boat_ablaze"_sprite;
      animation_speed = 1;
    } else {
      show_damage(usual_wear);
    }
  }

  TurretSeat gun{*this};
  Timer foundering{*this, [this] { destroy(); }};
};

// `kshte_2_obj`: two guns and a stock of homing missiles. In an endless battle it comes up from under the
// sea.
class Frigate final : public Warship {
 public:
  explicit Frigate(const Spawn& spawn) : Warship(spawn, "frigate"_sprite, full_joon, frigate_hits) {
    machine_gun.mount(Kind::kshte_2_terbar_obj, machine_gun_offset);
    flak.mount(Kind::top_kshte_2_sp, flak_offset);
    next_missile.start(first_look);
    // Only now does the sway start to turn; otherwise it stays at 90 and the frigate never rises.
    if (world.exists(Kind::creat_anime)) surfacing.start(first_look);
  }

 private:
  static constexpr double full_joon = 140;
  static constexpr int first_look = 5;  // frames
  static constexpr Vec2 machine_gun_offset{-70, -58};
  static constexpr Vec2 flak_offset{70, -58};
  static constexpr Vec2 launcher_offset{-150, -56};
  static constexpr double missile_range = 350;
  static constexpr Spread missile_period{5, 25};
  static constexpr double rising_speed = 0.2;

  void on_step() override {
    // Comes before the waves are ridden, so a rise that has reached the surface stops without
    // another step. `surface` may set the speed again while the sway is still turning, and this
    // clears it each time.
    if (speed_y() < 0 && !submerged()) set_speed_y(0);
    ride_waves();
    machine_gun.carry(machine_gun_offset);
    flak.carry(flak_offset);
    show_damage(usual_wear);
    // Unlike the patrol boat, the frigate has no foundering spell: it is wrecked and destroyed in
    // the same step.
    if (joon >= wrecked_below) return;
    wreck();
    destroy();
  }

  // Compares the mooring, not the position, so that bobbing cannot flip the answer. With no water
  // in its box the ship counts as surfaced.
  bool submerged() const {
    const Instance* sea = world.in_box(box(), Kind::water_obj);
    return sea && mooring.y > sea->box().top;
  }

  // Its sway turns from sideways to upright as it comes up.
  void surface() {
    set_speed_y(-rising_speed);
    // From 90 degrees this takes 90 calls, the first after 5 frames and the rest 2 apart, so about
    // 183 frames. The upward speed outlasts the last call, until `on_step` stops it.
    if (--sway_angle > 0) surfacing.start(2);
  }

  void try_missile() {
    // Restarted before the checks, so a frigate that is out of range looks again later. With no
    // missiles left it goes on looking and launches nothing.
    next_missile.start(missile_period.draw(random));
    if (ter_no == 0 || world.gap_to(*this, Kind::obj_airplane) >= missile_range) return;
    world.spawn(Kind::character_ract_obj, position + launcher_offset);
    --ter_no;
  }

  int ter_no = 9;  // missiles left
  TurretSeat machine_gun{*this};
  TurretSeat flak{*this};
  Timer surfacing{*this, [this] { surface(); }};
  Timer next_missile{*this, [this] { try_missile(); }};
};

}  // namespace

void register_warships(Registry& registry) {
  registry.add<PatrolBoat>(Kind::kshte_1_obj);
  registry.add<Frigate>(Kind::kshte_2_obj);
  registry.add_rows<EnemyGun>(deck_guns);
}

}  // namespace parvaz
