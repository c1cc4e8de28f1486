/*
 * Holds the fixed figures of each vehicle kind, which `register_vehicles` reads to choose a class
 * and `Vehicle` reads for its health, drive, death and reward. Unarmed light vehicles are written
 * out as rows, while the heavy and the armed tanks come from two helpers that hold what each group
 * shares. A field that a row leaves out takes its default from `VehicleRow`.
 */
#include "ground/vehicles/vehicle_table.hpp"

#include "core/kinds.hpp"

namespace parvaz {
namespace {

using enum KillCounter;

// It names no arms, so these tanks are registered as plain `Vehicle`. At 200 points, three rockets
// leave 50, which only makes the tank smoke, and the fourth kills it.
constexpr VehicleRow heavy_tank(Kind kind, SpriteName sprite) {
  return {.kind = kind,
          .sprite = sprite,
          .base_acc = 0.4,
          .reward = {6, a_tank_des, 15},
          .joon = {200},
          .depth = ground_unit_depth,
          .counted_after = 5,
          .debris = VehicleDebris::explosion_and_zone,
          .stops_bullets = true};
}

constexpr VehicleRow armed(Kind kind, SpriteName sprite, double base_acc, KillReward reward, VehicleArms arms,
                           int counted_after = 2) {
  // Designated initialisers must follow the order of the fields in `VehicleRow`, so a new field
  // has to go in at its own place. With a fixed 100 points, two rockets kill an armed tank. Debris
  // stays at none, and tanks with homing rockets alone never overturn.
  return {.kind = kind,
          .sprite = sprite,
          .base_acc = base_acc,
          .reward = reward,
          .joon = {100},
          .depth = ground_unit_depth,
          .counted_after = counted_after,
          .arms = arms,
          .may_overturn = arms != VehicleArms::homing_rockets};
}

// clang-format off
constexpr VehicleRow rows[]{
    {.kind = Kind::abrams_obj1,   .sprite = "field_car"_sprite,       .base_acc = 0.8,  .reward = {4, a_car_des, 15},
     .debris = VehicleDebris::shell_burst},
    {.kind = Kind::abrams_obj,    .sprite = "scout_car"_sprite,       .base_acc = 0.8,  .reward = {4, a_car_des, 15},
     .debris = VehicleDebris::fire},
    {.kind = Kind::car_tank_obj1, .sprite = "wheeled_tank"_sprite,    .base_acc = 0.6,  .reward = {7, a_tank_des, 15},
     .blast = false, .debris = VehicleDebris::sky_explosion},
    {.kind = Kind::kamun_obj,     .sprite = "covered_truck"_sprite,   .base_acc = 0.7,  .reward = {6, a_truck_des, 15}},
    {.kind = Kind::nafarbar_obj,  .sprite = "wheeled_carrier"_sprite, .base_acc = 0.9,  .reward = {8, a_car_des, 15}},
    {.kind = Kind::nafarbar_obj2, .sprite = "tracked_carrier"_sprite, .base_acc = 0.85, .reward = {5, a_car_des, 15},
     .blast = false},
    {.kind = Kind::tank2_obj,     .sprite = "light_tank"_sprite,      .base_acc = 0.65, .reward = {5, a_tank_des, 18}},
    {.kind = Kind::truk_obj,      .sprite = "supply_truck"_sprite,    .base_acc = 1,    .reward = {5, a_truck_des, 15},
     .blast = false},

    heavy_tank(Kind::abrams_tank2, "heavy_tank"_sprite),
    heavy_tank(Kind::abrams_tank3, "heavy_tank_olive"_sprite),

    armed(Kind::tank_raket_1_obj,  "missile_tank"_sprite,       0.5,  {10, a_us_missle_des, 15}, VehicleArms::homing_rockets),
    armed(Kind::tank_raket_1_obj1, "missile_tank_olive"_sprite, 0.5,  {10, a_us_missle_des, 15}, VehicleArms::homing_rockets),
    armed(Kind::tank_raket2_obj,   "rocket_tank"_sprite,        0.55, {10, a_tank_des, 30}, VehicleArms::mixed_rockets),
    armed(Kind::tank_top_ter_obj2, "flak_tank"_sprite,          0.45, {10, a_tank_des, 40}, VehicleArms::cannon_and_machine_guns),
    armed(Kind::tank_top1_obj,     "gun_tank"_sprite,           0.5,  {10, a_tank_des, 30}, VehicleArms::cannon, 1),
};
// clang-format on

}  // namespace

std::span<const VehicleRow> vehicle_rows() {
  // The array is static, so references into it, such as the one each vehicle keeps, stay valid for
  // the whole run.
  return rows;
}

}  // namespace parvaz
