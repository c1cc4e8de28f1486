// The older tanks that stand: a tank dug in to be bombed, two guns in the background, a sleeping tank under
// a marker that wakes when the jet comes near, and parked cars that only a level's own blasts reach.
#include "battle/actor_look.hpp"
#include "battle/player_aircraft.hpp"
#include "core/sounds.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/hulk.hpp"
#include "ground/fire/shots.hpp"
#include "ground/legacy/older_vehicle.hpp"
#include "ground/legacy/register_legacy.hpp"
#include "ground/targets/target.hpp"
#include "online/coin_ledger.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

using enum KillCounter;

constexpr double column_depth = OlderVehicleRow::column_depth;
constexpr Vec2 fire_offset{0, 50};  // of a marked target's fires
constexpr int wreck_frame = 8;      // of a vehicle's picture
constexpr int damaged_frame = 4;

void scorch(Target& target, Instance&) {
  fx_create(target.game, Fx::target_hit, target.position + fire_offset);
}

// ---- `abrams_tank1` ----

// Health.
constexpr double burning_below = 40;
constexpr double smoking_below = 80;
constexpr double smoking_from = 60;
constexpr double dead_at = 10;

constexpr int smoke_interval = 4;  // frames
constexpr int burn_interval = 6;
constexpr double burn_damage = 1;
constexpr int smoke_budget = 250;  // particles

void bombed(Target& tank, Instance&) {
  tank.set_velocity({});
  tank.frame = tank.random.pick({2, 3});
  coin_battle_add(tank.game, 1);
  tank.game.state<Wallet>().coin2 -= 2;
}

void rammed(Target& tank, Instance& jet) {
  tank.frame = 1;
  tank.set_velocity({});
  crash_fireball(tank, jet);
}

constexpr HitRule dug_in_hits[]{
    {Kind::bomb, 50, Hitter::passes, bombed},
    {Kind::ter_air, 1, Hitter::destroyed},
    {Kind::obj_airplane, 100, Hitter::destroyed, rammed, true},
    {Kind::ex5_obj, 2},
    {Kind::zed_have_obj, 100, Hitter::destroyed, [](Target& tank, Instance&) { tank.set_velocity({}); }},
};

// `abrams_tank1`: dug in and counted. Between 10 and 40 it burns down by itself.
class DugInTank final : public Target {
 public:
  explicit DugInTank(const Spawn& spawn) : Target(spawn, "dug_in_tank"_sprite, column_depth) {
    frame = random.whole(0, 1);
    smoke_in = random.whole(0, 3);
    counted.take();
    take_hits(dug_in_hits);
  }

 private:
  void on_step() override {
    gravity = 0;
    if (joon < smoking_from) count_as_burning();
    if (joon <= dead_at) return destroy();
    const bool burning = joon > dead_at && joon < burning_below;
    const bool smoking = joon >= smoking_from && joon < smoking_below;
    if (!burning && !smoking) return;
    if (--smoke_in <= 0) {
      smoke_in = smoke_interval;
      if (enemy_fx_ok(game, position, smoke_budget))
        fx_burst(game, Fx::damage_smoke, position + Vec2{0, -16});
    }
    if (burning && --burn_in <= 0) {
      burn_in = burn_interval;
      joon -= burn_damage;
    }
  }

  // Badly hurt, it shows its scars whatever last touched it.
  void draw(Canvas& canvas) const override {
    const bool battered = joon < smoking_from && frame < first_scarred_frame;
    draw_inked(canvas, sprite, position,
               {.frame = battered ? frame + first_scarred_frame : frame, .scale = scale}, Inking::standing);
    if (counted.counted()) draw_target_pointer(canvas, *this);
  }

  void on_destroy() override {
    ++game.state<KillLog>()[a_tank_des].kills;
    counted.give_back();
    leave_hulk(*this, dug_in_wreck_frame);
    burn_remains(game, position + Vec2{0, -20});
    fx_burst(game, Fx::wreck_fire, position);
    enemy_blast(game, position);
    if (battle_state(game).hack_danger) return;
    if (enemy_gate(game, Gate::boom)) play_wreck_sound(game);
    pay_own_coins(game, coins);
  }

  static constexpr int dug_in_wreck_frame = 4;
  static constexpr int first_scarred_frame = 2;
  static constexpr int coins = 5;
  int smoke_in = 0;
  int burn_in = burn_interval;
};

// ---- `tank_iraq_obj`, `tank_iraq_obj1` ----

constexpr Spread first_shot{10, 100};  // frames
constexpr Spread between_shots{50, 200};
constexpr Spread shell_fuse{30, 100};
constexpr int recovery_frames = 4;
constexpr double shell_speed = 25;
constexpr double recoil = 8;
constexpr double heard_within = 1000;
constexpr Vec2 muzzle{44, -24};

// A gun in the background that fires a shell to one side now and then, and rocks back with it. Nothing hurts
// it; the one that fires east is knocked out by a blast zone.
class BackgroundGun final : public Instance {
 public:
  BackgroundGun(const Spawn& spawn, int side) : Instance(spawn), facing(side), rest_x(spawn.at.x) {
    sprite = "field_gun_tank"_sprite;
    depth = column_depth;
    scale.x = facing;
    shot.start(first_shot.draw(random));
    if (facing > 0) on_contact(Kind::ex5_obj, [this](Instance&) { destroy(); });
  }

 private:
  void fire() {
    animation_speed = 1;
    // The flash is at the muzzle; the shell leaves from the gun's own place.
    game.particles.effect(Effect::spark, position + Vec2{muzzle.x * facing, muzzle.y}, effect_size::medium,
                          rgb(0xFFFF00));
    recovery.start(recovery_frames);
    if (auto* shell = world.spawn<GroundShot>(Kind::gloleh_ter_tank, position)) {
      shell->set_speed_x(shell_speed * facing);
      shell->lifetime.start(shell_fuse.draw(random));
    }
    if (world.gap_to(*this, Kind::obj_airplane) < heard_within)
      play_sfx(game, "s4"_sound, blast_sound_priority);
    position.x -= recoil * facing;
  }

  void recover() {
    shot.start(between_shots.draw(random));
    animation_speed = 0;
    frame = 0;
    position.x = rest_x;
  }

  void on_destroy() override {
    world.spawn(Kind::ex_sky_raket2, position + Vec2{0, 10});
    world.spawn(Kind::part_ex, position + Vec2{5, -10});
  }

  void draw(Canvas& canvas) const override { draw_inked(canvas, *this, Inking::standing); }

  int facing;
  double rest_x;
  Timer shot{*this, [this] { fire(); }};
  Timer recovery{*this, [this] { recover(); }};
};

// ---- `tank_level9` and `tank_level3_obj` ----

constexpr Vec2 marker_offset{0, -120};
constexpr Vec2 marker_scale{0.5, 0.4};
constexpr double wakes_within = 300;
constexpr double wrecked_below = 10;
constexpr KillReward marked_reward{4, a_tank_des, 15};
constexpr HitRule marked_hits[]{{Kind::ex5_obj, 5, Hitter::passes, scorch}, {Kind::moj_obj, 1}};
constexpr int own_number = 2;

// `tank_level9`: a marked target that sleeps until the jet comes near, and then drives off as a
// `tank_level3_obj`, which is counted in its place.
class SleepingTank final : public Target {
 public:
  explicit SleepingTank(const Spawn& spawn) : Target(spawn, "heavy_tank_olive"_sprite, column_depth) {
    marker = world.spawn(Kind::target_anime, position + marker_offset,
                         {.depth = depth - 1, .scale = marker_scale});
    if (marker) marker->tint = rgb(0xFF0000);
    count_after(2);
    take_hits(marked_hits, own_number);
  }

 private:
  void on_room_start() override {
    if (marker) marker->position = position + marker_offset;
  }

  void on_step() override {
    if (joon < wrecked_below) frame = wreck_frame;
    if (wrecked) return;
    if (player_jet(world) && world.gap_to(*this, Kind::obj_airplane) < wakes_within) {
      world.spawn(Kind::tank_level3_obj, position, {.depth = depth});
      return destroy();
    }
    if (joon < wrecked_below) wreck();
  }

  void wreck() {
    wrecked = true;
    play_wreck_sound(game);
    fx_create(game, Fx::damage_smoke, position + fire_offset, depth + 1);
    fx_create(game, Fx::target_fire, position + fire_offset);
    counted.give_back();
    pay(marked_reward);
  }

  void draw(Canvas& canvas) const override { draw_inked(canvas, *this, Inking::standing); }

  Handle<> marker;
  bool wrecked = false;
};

constexpr OlderVehicleRow woken_tank{.kind = Kind::tank_level3_obj,
                                     .sprite = "heavy_tank_olive"_sprite,
                                     .side = OlderSide::woken_tank,
                                     .joon = {100, 150},
                                     .push = {{{0.2, 0.5}, {0.5, 0.6}, {0.6, 1}}},
                                     .depth = column_depth,
                                     .reward = marked_reward};

// `tank_level3_obj`: the sleeping tank awake. It drives off as the older vehicles do, and only its own
// numbered blasts reach it besides the ordinary ones.
class WokenTank final : public OlderVehicle {
 public:
  WokenTank(const Spawn& spawn, const OlderVehicleRow& vehicle_row) : OlderVehicle(spawn, vehicle_row) {
    on_contact(Kind::ex5_obj2, [this](Instance&) {
      fx_create(game, Fx::target_hit, position + fire_offset);
      joon -= 5;
    });
    on_contact(Kind::moj_obj2, [this](Instance&) { joon -= 1; });
  }
};

// ---- `car_level3_obj` to `car_level3_obj4` ----

constexpr Kind numbered_zones[]{Kind::ex5_obj2, Kind::ex5_obj3, Kind::ex5_obj4, Kind::ex5_obj5,
                                Kind::ex5_obj6};
constexpr Kind numbered_rings[]{Kind::moj_obj2, Kind::moj_obj3, Kind::moj_obj4, Kind::moj_obj5,
                                Kind::moj_obj6};
constexpr double damaged_below = 60;

struct ParkedCarRow {
  Kind kind;
  SpriteName sprite;
  int number;  // of the blast zone and shock ring that reach it
};

constexpr ParkedCarRow parked_cars[]{
    {Kind::car_level3_obj, "pickup_white"_sprite, 2},       {Kind::car_level3_obj1, "raider_jeep"_sprite, 3},
    {Kind::car_level3_obj2, "pickup_steel"_sprite, 4},      {Kind::car_level3_obj3, "pickup_olive"_sprite, 5},
    {Kind::car_level3_obj4, "raider_jeep_olive"_sprite, 6},
};

// A car parked where a level's own blasts will reach it. Other blasts hurt it too; it counts for nothing.
class ParkedCar final : public Target {
 public:
  ParkedCar(const Spawn& spawn, const ParkedCarRow& row) : Target(spawn, row.sprite, column_depth) {
    const auto index = static_cast<std::size_t>(row.number - 2);
    on_contact(numbered_zones[index], [this](Instance&) {
      fx_create(game, Fx::target_hit, position + fire_offset);
      joon -= 5;
    });
    on_contact(numbered_rings[index], [this](Instance&) { joon -= 1; });
  }

 private:
  void on_step() override {
    if (joon < damaged_below) frame = damaged_frame;
    if (joon <= 0) return destroy();
    if (joon < burning_below && enemy_fx_ok(game, position))
      fx_burst(game, Fx::damage_smoke, position + Vec2{0, -14});
  }

  void on_destroy() override {
    leave_hulk(*this, wreck_frame);
    burn_remains(game, position + Vec2{0, -20});
    world.spawn(Kind::ex_sky_raket2, position + Vec2{0, -10});
    play_wreck_sound(game);
  }
};

}  // namespace

void register_older_tanks(Registry& registry) {
  registry.add<DugInTank>(Kind::abrams_tank1);
  registry.add<BackgroundGun>(Kind::tank_iraq_obj, 1);
  registry.add<BackgroundGun>(Kind::tank_iraq_obj1, -1);
  registry.add<SleepingTank>(Kind::tank_level9);
  registry.add<WokenTank>(Kind::tank_level3_obj, std::cref(woken_tank));
  registry.add_rows<ParkedCar>(parked_cars);
}

}  // namespace parvaz
