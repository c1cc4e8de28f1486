// The short-range missiles that soldiers, vehicles, ships and aircraft fire at the player.
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/enemy_missiles/enemy_missile.hpp"
#include "weapons/pursuit.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

// `HomingMissile` keeps a reference to its row, so rows must outlive the missiles; the table below
// has static storage.
struct HomingMissileRow {
  Kind kind;
  SpriteName sprite;
  bool own_launch_cue = false;  // otherwise its shooter makes the sound
  bool heavy_warhead = false;   // it bursts in a full explosion on the jet, a flare or the ground
};

constexpr HomingMissileRow homing_missiles[]{
    {.kind = Kind::character_ract_obj, .sprite = "homing_missile"_sprite, .own_launch_cue = true},
    {.kind = Kind::tank_raket2_ter_obj, .sprite = "tank_missile"_sprite, .heavy_warhead = true},
};

// Chases the jet for a few seconds, ever faster. A flare nearby draws it off, and an evasive manoeuvre breaks
// its lock for good.
class HomingMissile final : public EnemyMissile, public Evadable {
 public:
  // Turn rate, first speed and life are drawn for each missile, so two from one shooter fly
  // differently. The base class has already aimed at the jet and started the arming time on which
  // the ground rules depend.
  HomingMissile(const Spawn& spawn, const HomingMissileRow& missile_row)
      : EnemyMissile(spawn, missile_row.sprite, Kind::obj_airplane), row(missile_row) {
    if (row.own_launch_cue) launch_cue(game, position);
    set_speed(random.real(5, 10));
    pursuit.turn = random.whole(4, 9);
    life.start(random.real(200, 280));

    on_contact(Kind::obj_airplane, [this](Instance& jet) { meet(jet); });
    on_contact(Kind::t2_obj, [this](Instance&) { meet_ground(); });
    end_on_terrain_once_armed(Kind::ko10_obj);
    on_contact(Kind::dakall_obj,
               [this](Instance&) { row.heavy_warhead ? end_with_impact_sound() : destroy(); });
    on_contact(Kind::palse_obj, [this](Instance&) {
      set_off_warhead();
      destroy();
    });
    on_contact({Kind::ter11, Kind::racket_hdaet_obj}, [this](Instance& shot) { end_together_with(shot); });
  }

  void evade_lose_lock() override {
    // Only the first call acts. `on_step` calls this in each step that the jet evades within
    // range, and without the guard the heading would jump each time. From a heading of 90, side -1
    // and a draw of 40 give 50.
    if (std::exchange(fooled, true)) return;
    const double side = random.pick({-1, 1});
    set_heading(heading() + side * random.real(30, 50));
    angle = heading();
  }

 private:
  static constexpr double flare_reach = 400;  // pixels between boxes
  static constexpr double fooled_top_speed = 26;

  void on_step() override {
    leave_trail(Fx::smoke_trail);
    if (held_by_freeze()) return;
    const PlayerAircraft* jet = player_jet(world);
    if (jet && jet->evade_on() && distance(position, jet->position) < jet->evade_range()) evade_lose_lock();
    // From here on a fooled missile looks at neither flare nor jet: it keeps its heading and only
    // gains speed, up to 26.
    if (fooled) return accelerate(*this, pursuit.acceleration, fooled_top_speed);

    // The gap test comes first because the result of `nearest` is dereferenced unchecked: a gap
    // under 400 means that a flare exists.
    if (world.gap_to(*this, Kind::palse_obj) < flare_reach) {
      aim = world.nearest(Kind::palse_obj, position)->position;
    } else {
      aim_at(Kind::obj_airplane);
    }
    pursuit.step(*this, aim);
  }

  void meet(Instance& jet) {
    const auto* aircraft = as<PlayerAircraft>(&jet);
    // Evasion counts at contact too, whatever its range, so a missile that touches an evading jet
    // is fooled here and passes through without harm.
    if (aircraft && aircraft->evade_on()) evade_lose_lock();
    if (fooled) return;
    set_off_warhead();
    strike(jet);
  }

  void meet_ground() {
    if (!armed()) return;
    if (row.heavy_warhead) play_impact_sound(game);
    set_off_warhead();
    destroy();
  }

  void set_off_warhead() {
    if (row.heavy_warhead) world.spawn(Kind::ex_sky_raket1, position);
  }

  // The small blast and its zone belong to each ending, the life timer's included; a heavy
  // warhead's burst comes on top, from `set_off_warhead`.
  void on_destroy() override {
    play_explosion_sound(game);
    fx_burst(game, Fx::small_blast, position);
    blast_zone(game, position);
  }

  const HomingMissileRow& row;
  Pursuit pursuit{.cap_growth = 0.08, .cap_limit = 32, .acceleration = 0.25};
  Timer life{*this, [this] { destroy(); }};
};

// `character_ract_obj1`: swings toward the helicopter in its first instants, then flies blind and noses over.
class ShoulderRocket final : public EnemyMissile {
 public:
  explicit ShoulderRocket(const Spawn& spawn)
      : EnemyMissile(spawn, "homing_missile"_sprite, Kind::hilecopter_obj) {
    scale = {0.6, 0.6};
    launch_cue(game, position);
    set_speed(random.real(1, 3));
    homing.start(homing_frames);
    life.start(random.real(660, 800));
    burn_out.start(burn_frames);
    // Normally the sag waits for the burn-out at 70 frames; in this tutorial step it begins after
    // 2.
    if (game.state<Milestones>().tuto == gentle_tutorial_step) sag.start(2);

    on_contact(Kind::hilecopter_obj, [this](Instance& helicopter) {
      hurt(helicopter, random.pick({30, 60, 100}));
      destroy();
    });
    on_contact({Kind::t2_obj, Kind::ko10_obj}, [this](Instance&) {
      if (!armed()) return;
      if (game.cosmetic_random.chance(0.5)) fx_burst(game, Fx::impact, position);
      end_with_impact_sound();
    });
    end_on_obstacles();
    on_contact(Kind::racket_hdaet_obj, [this](Instance& missile) { end_together_with(missile); });
  }

 private:
  static constexpr int homing_frames = 10;
  static constexpr int burn_frames = 70;
  static constexpr int gentle_tutorial_step = 6;  // in which it sags from the start, and mostly misses
  static constexpr double flight_speed = 25;
  static constexpr double turn = 20;         // degrees a frame
  static constexpr double aim_scatter = 40;  // pixels to either side
  static constexpr double gravity_step = 0.05;
  static constexpr int sag_period = 3;  // frames

  void on_step() override {
    leave_trail(Fx::rocket_trail);
    if (!homing.running()) return;
    aim_at(Kind::hilecopter_obj);
    if (held_by_freeze()) return;
    // The scatter is redrawn in each homing step, so the rocket wavers around the helicopter
    // instead of missing by one fixed offset.
    steer_toward(*this, aim + Vec2{random.real(-aim_scatter, aim_scatter), 0}, turn);
    set_speed(flight_speed);
  }

  // Each run adds 0.05 to gravity and, if it may go on, starts the timer again. With the motor out
  // it repeats until the rocket ends, so 10 runs after the burn-out make 0.05 + 10 * 0.05 = 0.55.
  // While the motor burns it repeats only if more than 3 homing frames remain, which limits the
  // tutorial's early sag.
  void sag_further() {
    gravity += gravity_step;
    angle = heading();
    if (!motor_burning || homing.remaining() > sag_period) sag.start(sag_period);
  }

  // The motor flag must be off before `sag` next fires, as `sag_further` reads it to decide on
  // repeating. Gravity is set, not added to, which drops what an early sag built up.
  void start_falling() {
    motor_burning = false;
    gravity = gravity_step;
    sag.start(sag_period);
  }

  void on_destroy() override { shatter(); }

  Timer homing{*this};
  Timer sag{*this, [this] { sag_further(); }};
  Timer burn_out{*this, [this] { start_falling(); }};
  Timer life{*this, [this] { end_in_sky_explosion(); }};
};

}  // namespace

void register_homing_missiles(Registry& registry) {
  registry.add_rows<HomingMissile>(homing_missiles);
  registry.add<ShoulderRocket>(Kind::character_ract_obj1);
}

}  // namespace parvaz
