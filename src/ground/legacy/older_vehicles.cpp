// The table of the older vehicles, and the few that do more than drive, burn and pay.
#include "battle/carried.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/air_defence/guns.hpp"
#include "ground/legacy/older_vehicle.hpp"
#include "ground/legacy/register_legacy.hpp"

namespace parvaz {
namespace {

using enum KillCounter;

constexpr int raider_coins = 15;
constexpr int column_coins = 5;
// One spread for each difficulty column. Speed settles at about four times the push, so this tank
// does roughly 1.2 to 2.4 pixels a frame in the first column and 3.6 to 4.8 in the last.
constexpr std::array<Spread, 3> slow_tank_push{{{0.3, 0.6}, {0.6, 0.9}, {0.9, 1.2}}};
constexpr std::array<Spread, 3> column_fast{{{0.5, 0.9}, {0.6, 1.5}, {1.7, 2.5}}};
constexpr std::array<Spread, 3> column_slow{{{0.2, 0.6}, {0.2, 1}, {0.8, 1.5}}};
constexpr std::array<Spread, 3> truck_push{{{0.5, 1.1}, {1, 1.5}, {1.5, 1.9}}};
constexpr std::array<Spread, 3> road_push{{{0.9, 1.2}, {1, 1.5}, {1.5, 1.9}}};
constexpr Vec2 roof{0, -30};
constexpr Vec2 pick_up_bed{-16, -22};

// What is not named here, such as push, drive and depth, keeps the defaults of `OlderVehicleRow`.
// With `pays_on_removal` the coins come in `on_destroy` even while rewards are withheld; without
// it they come in `pay_at_death`, and only when they are not.
constexpr OlderVehicleRow raider(Kind kind, SpriteName sprite, double joon, OlderWreck wreck,
                                 bool pays_on_removal, bool soldiers = false,
                                 KillCounter family = a_car_des) {
  return {.kind = kind,
          .sprite = sprite,
          .joon = {joon},
          .reward = {0, family, raider_coins},
          .pays_on_removal = pays_on_removal,
          .soldiers = soldiers,
          .wreck = wreck};
}

// Takes the row by value and returns the changed copy, so it can wrap another builder's result
// inside a constant table. The seat is given before the vehicle's scale and tilt, which
// `seat_offset` applies.
constexpr OlderVehicleRow armed_raider(OlderVehicleRow row, Vec2 seat, bool always_carried = false) {
  row.turret = Kind::ter_bar_tank1_1_obj1;
  row.turret_seat = seat;
  row.turret_always_carried = always_carried;
  return row;
}

// This and `tank_wreck` differ only in the burst. `pay_at_death` drops the burst while
// `hack_danger` holds, but the small blast comes from `leave_wreck` in either case.
constexpr OlderWreck full_wreck{
    .full_effects = true, .flare = true, .burst = OlderBurst::sky_explosion, .blast = true};
constexpr OlderWreck tank_wreck{
    .full_effects = true, .flare = true, .burst = OlderBurst::impact, .blast = true};

// Each is tallied in the family of what it is: a pick-up or a car as a car, a lorry as a truck.
constexpr OlderVehicleRow column(Kind kind, SpriteName sprite, double joon, bool fast, OlderWreck wreck = {},
                                 KillCounter family = a_tank_des) {
  // The column branch of `on_destroy` pays without asking how the vehicle went, so one that is
  // swept away still brings its kill and coins.
  return {.kind = kind,
          .sprite = sprite,
          .side = OlderSide::column,
          .joon = {joon},
          .push = fast ? column_fast : column_slow,
          .depth = OlderVehicleRow::column_depth,
          .reward = {0, family, column_coins},
          .pays_on_removal = true,
          .wreck = wreck};
}

// With `dies_at_once` it is destroyed in the very frame that finds `joon` at 1 or below. `blast`
// also chooses the smoke; without it, removal has an even chance of spawning a `fire_obj` instead.
constexpr OlderVehicleRow gun_carrier(Kind kind, SpriteName sprite, Kind gun, bool blast) {
  return {.kind = kind,
          .sprite = sprite,
          .side = OlderSide::gun_carrier,
          .joon = {150},
          .drive = &gun_carrier_drive,
          .depth = ground_unit_depth,
          .reward = {5, a_tank_des, 30},
          .pays_on_removal = true,
          .dies_at_once = true,
          .turret = gun,
          .turret_seat = pick_up_bed,
          .turret_lost_in_fire = true,
          .smoke = blast ? OlderSmoke::smoke : OlderSmoke::wisps,
          .wreck = {.blast = blast}};
}

// No reward is set, since the allied branch of `on_destroy` pays nothing. With `dies_at_once` the
// death timer and `die` are passed over.
constexpr OlderVehicleRow road_vehicle(Kind kind, SpriteName sprite, std::array<Spread, 3> push,
                                       bool blast_zone = false) {
  return {.kind = kind,
          .sprite = sprite,
          .side = OlderSide::allied,
          .joon = {100, 150},
          .push = push,
          .dies_at_once = true,
          .wreck = {.blast_zone = blast_zone}};
}

// clang-format off
constexpr OlderVehicleRow raiders[]{
    {.kind = Kind::car1_mr_obj, .sprite = "raider_jeep"_sprite, .joon = {90}, .reward = {0, a_car_des, raider_coins},
     .pays_on_removal = true, .dust = OlderDust::full},
    {.kind = Kind::car1_mr_obj1, .sprite = "raider_jeep_olive"_sprite, .joon = {70}, .reward = {0, a_car_des, raider_coins},
     .soldiers = true, .dust = OlderDust::faint, .wreck = full_wreck},
    {.kind = Kind::car1_mr_obj11, .sprite = "pickup"_sprite, .joon = {60}, .reward = {0, a_car_des, raider_coins},
     .soldiers = true, .dust = OlderDust::full, .wreck = full_wreck},
    armed_raider(raider(Kind::car1_mr_obj111, "wheeled_carrier"_sprite, 100,
                        {.full_effects = true, .burst = OlderBurst::sky_explosion}, false, true), {-10, -30}),
    armed_raider(raider(Kind::tank_mr_obj2, "light_tank"_sprite, 80,
                        {.burst = OlderBurst::impact, .second_burst = true}, true, false, a_tank_des), {3, -30}),
    raider(Kind::tank_mr_obj21, "light_tank_sand"_sprite, 80, {.burst = OlderBurst::impact}, true, false, a_tank_des),
    armed_raider(raider(Kind::tank_t_mr_obj, "tracked_carrier"_sprite, 110, tank_wreck, false, true), {-18, -36}),
    armed_raider({.kind = Kind::tank_t_mr_obj1, .sprite = "heavy_tank"_sprite, .joon = {120}, .push = slow_tank_push,
                  .reward = {0, a_tank_des, raider_coins}, .soldiers = true, .wreck = tank_wreck}, {-10, -38}, true),
    armed_raider(raider(Kind::toyou_ob_obj, "armed_pickup"_sprite, 80, {.burst = OlderBurst::sky_explosion}, true),
                 pick_up_bed),
    raider(Kind::toyou_ob_obj1, "pickup_olive"_sprite, 80, {.burst = OlderBurst::sky_explosion}, true),
    raider(Kind::toyou_ob_obj11, "pickup_white"_sprite, 80, {.burst = OlderBurst::impact}, false),
};

// A burning vehicle here leaves the `tamere` count when it is removed, except in the rows with
// `leaves_burning_count`, which stay in it.
constexpr OlderVehicleRow columns[]{
    column(Kind::car_isis_obj1, "pickup_steel"_sprite, 100, true, {}, a_car_des),
    column(Kind::car_isis_obj12, "covered_truck"_sprite, 200, false, {.shock_ring = true, .flag = true},
           a_truck_des),
    column(Kind::car_isis_obj121, "supply_truck"_sprite, 100, false, {.shock_ring = true}, a_truck_des),
    column(Kind::car_isis_obj122, "wheeled_tank"_sprite, 200, false, {.shock_ring = true}),
    column(Kind::car_isis_obj123, "covered_truck"_sprite, 200, false, {.shock_ring = true, .flag = true},
           a_truck_des),
    column(Kind::car_isis_obj124, "wheeled_carrier"_sprite, 200, false,
           {.burst = OlderBurst::impact, .shock_ring = true, .leaves_burning_count = true}, a_car_des),
    column(Kind::car_isis_obj13, "field_car"_sprite, 100, true, {.leaves_burning_count = true}, a_car_des),
};

// `column` takes no turret, so each row is finished by a lambda called on the spot, and the result
// is still a constant. Both turrets follow their tank even while it is dying or the battle is
// inactive.
constexpr OlderVehicleRow gun_tanks[]{
    [] { auto row = column(Kind::tank_top1_obj1, "gun_tank"_sprite, 100, true);
         row.turret = Kind::tank_top1_1_obj; row.turret_seat = roof; row.turret_always_carried = true;
         return row; }(),
    [] { auto row = column(Kind::tank_top1_obj11, "light_tank"_sprite, 100, true);
         row.turret = Kind::ter_bar_tank1_1_obj; row.turret_seat = {3, -30}; row.turret_always_carried = true;
         return row; }(),
};

// Gun carriers and allied vehicles can share a table because `register_older_vehicles` picks the
// class from each row's `side`.
constexpr OlderVehicleRow others[]{
    gun_carrier(Kind::ter_bar_tank1_obj, "armed_jeep"_sprite, Kind::ter_bar_tank1_1_obj, true),
    gun_carrier(Kind::ter_bar_tank1_obj1, "armed_pickup"_sprite, Kind::ter_bar_tank1_1_obj, false),
    gun_carrier(Kind::ter_bar_hlecopter, "armed_pickup_olive"_sprite, Kind::ter_bar_helocopter, false),
    road_vehicle(Kind::bos_abj1, "bus"_sprite, road_push, true),
    road_vehicle(Kind::jep_abj11, "jeep_grey"_sprite, road_push),
};

// Kept out of `columns` because the rows there are registered as plain `OlderVehicle`, and this
// one needs `DroneCarrier`.
constexpr OlderVehicleRow drone_carrier = column(Kind::car_isis_obj11, "pickup"_sprite, 100, true, {}, a_car_des);
constexpr OlderVehicleRow allied_truck = road_vehicle(Kind::truk_iran_obj1, "truk_iran_ap01"_sprite, truck_push);
// clang-format on

// `car_isis_obj11`: carries a drone on its bed, and lets it fly off after a while.
class DroneCarrier final : public OlderVehicle {
 public:
  DroneCarrier(const Spawn& spawn, const OlderVehicleRow& vehicle_row) : OlderVehicle(spawn, vehicle_row) {
    // The drone is an instance of its own, held by a handle. It can be gone before its carrier, so
    // the handle is tested before each use.
    drone = world.spawn(Kind::uav_isis_obj, position + bed);
    release.start(random.real(300, 800));
  }

 private:
  static constexpr Vec2 bed{-14, -24};

  Carried* carried() const {
    // Reaches the drone even while it is suspended. The cast gives null for anything that is not a
    // `Carried`, and `let_drone_go` then skips the release.
    Instance* held = drone.get_even_suspended();
    return held ? dynamic_cast<Carried*>(held) : nullptr;
  }

  // Also while play is frozen.
  void on_step() override {
    if (!drone || released) return;
    // The scale mirrors the bed with the vehicle: at an x scale of -1 the offset (-14, -24)
    // becomes (14, -24).
    drone->position = position + bed * scale;
  }

  void let_drone_go() {
    // From here on `on_step` no longer pins the drone to the bed and `on_destroy` no longer takes
    // it along.
    released = true;
    if (!drone) return;
    game.particles.effect(Effect::smoke, drone->position, effect_size::medium, white);
    if (Carried* rider = carried()) rider->let_go();
  }

  void on_destroy() override {
    // A drone still on the bed goes with its carrier, while a released one is left alone. The base
    // call has to follow, since it gives back the target token, pays and leaves the wreck.
    if (!released && drone) drone->destroy();
    OlderVehicle::on_destroy();
  }

  Handle<> drone;
  bool released = false;
  Timer release{*this, [this] { let_drone_go(); }};
};

// `bos_abj1`, `jep_abj11` and the truck `truk_iran_obj1`, which shuttles between the turn markers and shows
// its cargo on one leg.
class RoadVehicle final : public OlderVehicle {
 public:
  RoadVehicle(const Spawn& spawn, const OlderVehicleRow& vehicle_row) : OlderVehicle(spawn, vehicle_row) {
    const bool truck = row.kind == Kind::truk_iran_obj1;
    on_contact(Kind::com_obj, [this, truck](Instance&) {
      turn_to(1);
      if (truck) sprite = "truk_iran_ap02"_sprite;
    });
    // The bus and the jeep stop here: `com_obj` turns them east, but `back_obj` does not turn them
    // west.
    if (!truck) return;
    on_contact(Kind::back_obj, [this](Instance&) {
      turn_to(-1);
      // A burning truck keeps the picture that `on_catching_fire` gave it. The handler for
      // `com_obj` needs no such test, because it sets that same picture.
      if (!burning) sprite = "truk_iran_ap01"_sprite;
    });
  }

 private:
  void on_catching_fire() override {
    if (row.kind == Kind::truk_iran_obj1) sprite = "truk_iran_ap02"_sprite;
  }
};

// `ter_bar_helocopter`: the gun of the pick-up `ter_bar_hlecopter`, which watches for our helicopter.
constexpr GunRow helicopter_gun{.kind = Kind::ter_bar_helocopter,
                                .sprite = "roof_gun"_sprite,
                                .target = Kind::hilecopter_obj,
                                .shot = Kind::ter_tr_hile_human1,
                                .range = {700, 900},
                                .period = rapid_fire,
                                .sentry = true,
                                .muzzle = 10};

}  // namespace

void register_older_vehicles(Registry& registry) {
  for (const auto& table :
       {std::span<const OlderVehicleRow>{raiders}, std::span<const OlderVehicleRow>{columns},
        std::span<const OlderVehicleRow>{gun_tanks}, std::span<const OlderVehicleRow>{others}}) {
    // Taken by reference and passed on with `std::cref`, because the vehicle keeps a reference to
    // its row. It must lead into the constant tables and not to a copy that ends with the loop.
    for (const OlderVehicleRow& row : table) {
      if (row.side == OlderSide::allied) {
        registry.add<RoadVehicle>(row.kind, std::cref(row));
      } else {
        registry.add<OlderVehicle>(row.kind, std::cref(row));
      }
    }
  }
  registry.add<DroneCarrier>(Kind::car_isis_obj11, std::cref(drone_carrier));
  registry.add<RoadVehicle>(Kind::truk_iran_obj1, std::cref(allied_truck));
  // The pick-up `ter_bar_hlecopter` names this kind as its turret, so the gun needs an entry of
  // its own beside the vehicle's.
  registry.add<EnemyGun>(Kind::ter_bar_helocopter, std::cref(helicopter_gun));
}

}  // namespace parvaz
