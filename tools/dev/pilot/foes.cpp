#include "dev/pilot/foes.hpp"

#include "core/kinds.hpp"

namespace parvaz {
namespace {

using enum FoeRole;
constexpr double fatal = Frailty::fatal;
constexpr double rocket_blast = 62;

constexpr FoeRow store(Kind kind, FoeRole role, int zones_left) {
  return {.kind = kind,
          .role = role,
          .finished_below = -fatal / 2,
          .frailty = {.rocket = fatal, .bomb = fatal, .zone = fatal, .blasts = false},
          .zones_left = zones_left};
}

constexpr FoeRow marked(Kind kind) {
  return {.kind = kind,
          .finished_below = 10,
          .frailty = {.rocket = rocket_blast, .zone = 50},
          .rockets_pass = true};
}

constexpr FoeRow building(Kind kind, double finished_below, double bomb, int zones_left) {
  return {.kind = kind,
          .finished_below = finished_below,
          .frailty = {.bullet = 1, .rocket = rocket_blast, .bomb = bomb, .zone = 10},
          .zones_left = zones_left,
          .solid = true,
          .rockets_pass = true};
}

constexpr FoeRow vehicle(Kind kind, double reach = 0) {
  return {.kind = kind,
          .finished_below = 40,
          .frailty = {.bullet = 5, .rocket = 50 + rocket_blast, .missile = fatal, .zone = 50},
          .reach = reach,
          .reach_tuned = true,
          .solid = true};
}

// Bullets pass through the older vehicles, and a burning wreck is still counted until a blast finishes it.
constexpr FoeRow older_vehicle(Kind kind, double reach = 0, double missile = 0) {
  return {.kind = kind,
          .finished_below = 1.001,
          .frailty = {.rocket = rocket_blast, .missile = missile},
          .reach = reach,
          .reach_tuned = true,
          .rockets_pass = true};
}

// A raider with a gun on its roof that fires at a helicopter, not at a jet.
constexpr double roof_gun_reach = 1005;
constexpr FoeRow armed_raider(Kind kind) {
  FoeRow row = older_vehicle(kind);
  row.helicopter_reach = roof_gun_reach;
  return row;
}

// It goes once its health is down to 10, and not a little above.
constexpr FoeRow rocket_site(Kind kind, double bullet, double zone) {
  return {.kind = kind,
          .finished_below = 10.001,
          .frailty = {.bullet = bullet, .rocket = rocket_blast, .bomb = 50, .zone = zone},
          .reach = 900,
          .solid = true,
          .rockets_pass = true};
}

constexpr FoeRow sam(Kind kind, double alert_line) {
  FoeRow row = building(kind, 10, fatal, 1);
  row.frailty.zone = 20;
  row.alert_line = alert_line;
  return row;
}

// The sea swallows a bomb before it can burst.
constexpr FoeRow ship(Kind kind, double rocket, double bomb, double zone) {
  return {
      .kind = kind,
      .finished_below = 2,
      .frailty = {.bullet = 1, .rocket = rocket, .bomb = bomb, .missile = 55, .zone = zone, .blasts = false},
      .zones_left = 2,
      .reach = 900,
      .solid = true};
}

constexpr FoeRow gun(Kind kind, double reach) {
  return {
      .kind = kind, .role = bystander, .frailty = {.bullet = 3, .rocket = fatal, .zone = 50}, .reach = reach};
}

constexpr FoeRow obstacle(Kind kind, bool rockets_pass = true) {
  return {.kind = kind,
          .role = bystander,
          .finished_below = -fatal,
          .frailty = {.blasts = false},
          .solid = true,
          .rockets_pass = rockets_pass};
}

// A main building of a player's base: it goes at the tick after its health runs out.
constexpr FoeRow base_building(Kind kind) {
  return {.kind = kind,
          .finished_below = 1.001,
          .frailty = {.bullet = 0.5, .rocket = 20 + rocket_blast, .bomb = fatal, .zone = 15},
          .zones_left = 1,
          .solid = true};
}

// clang-format off
constexpr FoeRow rows[]{
    store(Kind::eroshin, target, 2),
    store(Kind::object185, target, 2),
    store(Kind::pol_hadaf_1, target, 0),
    store(Kind::eroshin1, bystander, 2),
    store(Kind::eroshin111, bystander, 2),

    marked(Kind::dakal_level3),
    marked(Kind::dakal_level3_1),
    marked(Kind::oil_level20),
    marked(Kind::oil_level25),

    {.kind = Kind::magar1_obj, .finished_below = 10,
     .frailty = {.bullet = 1, .rocket = rocket_blast, .bomb = 50, .zone = 100}, .zones_left = 1, .solid = true},
    building(Kind::magar1_obj1, 10, 50, 2),
    building(Kind::palaeshgah_tanker_1, 40, 100, 2),
    {.kind = Kind::mil8_obj, .frailty = {.rocket = 100, .zone = 10}, .zones_left = 2, .rockets_pass = true},
    {.kind = Kind::top_hovezeh_obj, .finished_below = 10.5,
     .frailty = {.bullet = 1, .rocket = rocket_blast, .bomb = 50, .zone = 20}, .rockets_pass = true},
    {.kind = Kind::dakal31, .finished_below = 60, .frailty = {.rocket = 30, .bomb = 50}, .wreck_frame = 1,
     .solid = true},

    vehicle(Kind::tank_raket_1_obj, 800),
    vehicle(Kind::tank_raket2_obj, 900),
    vehicle(Kind::tank_top_ter_obj2, 800),
    vehicle(Kind::tank_top1_obj, 800),
    vehicle(Kind::abrams_obj1),

    older_vehicle(Kind::car1_mr_obj), older_vehicle(Kind::car1_mr_obj1), older_vehicle(Kind::car1_mr_obj11),
    armed_raider(Kind::car1_mr_obj111), armed_raider(Kind::tank_mr_obj2), older_vehicle(Kind::tank_mr_obj21),
    armed_raider(Kind::tank_t_mr_obj), armed_raider(Kind::tank_t_mr_obj1), armed_raider(Kind::toyou_ob_obj),
    older_vehicle(Kind::toyou_ob_obj1), older_vehicle(Kind::toyou_ob_obj11), older_vehicle(Kind::car_isis_obj1),
    older_vehicle(Kind::car_isis_obj11), older_vehicle(Kind::car_isis_obj12), older_vehicle(Kind::car_isis_obj121),
    older_vehicle(Kind::car_isis_obj122), older_vehicle(Kind::car_isis_obj123),
    older_vehicle(Kind::car_isis_obj124), older_vehicle(Kind::car_isis_obj13),
    older_vehicle(Kind::tank_top1_obj1, 800), older_vehicle(Kind::tank_top1_obj11, 800),
    older_vehicle(Kind::tank_level3_obj), older_vehicle(Kind::ter_bar_tank1_obj, 800, 50),
    older_vehicle(Kind::ter_bar_tank1_obj1, 800), older_vehicle(Kind::ter_bar_hlecopter),
    {.kind = Kind::abrams_tank1, .finished_below = 10.5,
     .frailty = {.bullet = 1, .rocket = 10 + rocket_blast, .bomb = 50, .zone = 20}},
    marked(Kind::tank_level9),

    rocket_site(Kind::raket_andaz_small_obj, 10, 100),
    rocket_site(Kind::raket_andaz_small_obj1, 1, 20),
    sam(Kind::us_raket1, 0),
    sam(Kind::us_raket1_1_1, 413), sam(Kind::us_raket1_1_2, 413), sam(Kind::us_raket1_1_3, 413),
    sam(Kind::us_raket1_1_4, 413), sam(Kind::us_raket1_1_5, 413), sam(Kind::us_raket1_2_1, 788),
    ship(Kind::kshte_1_obj, 40, 30, 50),
    ship(Kind::kshte_2_obj, 30, 0, 10),

    {.kind = Kind::obj_tran1, .finished_below = 0, .frailty = {.rocket = 20 + rocket_blast, .zone = 10}},
    {.kind = Kind::obj_tran11049, .role = bystander, .finished_below = 0,
     .frailty = {.rocket = 20 + rocket_blast, .zone = 10}},
    {.kind = Kind::oserak_raktor, .finished_below = 1, .frailty = {.rocket = rocket_blast, .zone = 10},
     .zones_left = 1, .end_blast = 400, .solid = true},
    // Only the convoy's own rocket and guided missile bring the challenge fighter down; they are what the
    // cockpit fires there.
    {.kind = Kind::mig23_obj11106, .role = fighter, .finished_below = 20,
     .frailty = {.rocket = fatal, .missile = fatal},
     .gun_line = 600, .chase_turn = 1.5, .passes_within = 380, .chase_acceleration = 0.125, .chase_speed = 14},
    // What of the convoy takes a life at the end of the road and falls to the convoy's own weapons. The truck
    // stops for good once badly hurt; a bullet or a blast is the rifleman's end.
    {.kind = Kind::car_new_obj1, .finished_below = 30,
     .frailty = {.bullet = 1, .rocket = 100, .missile = fatal, .zone = 100}},
    {.kind = Kind::soljer_new_obj, .finished_below = 90, .frailty = {.bullet = 100, .rocket = 100, .zone = 100}},
    {.kind = Kind::motor_new_obj, .finished_below = 10, .frailty = {.bullet = 1, .rocket = 100, .zone = 100}},
    // The launchers' rockets climb, then home until they strike or fly into the ground. Once stopped, a
    // launcher fires no more.
    {.kind = Kind::anti_new_obj2, .finished_below = 30, .frailty = {.bullet = 1, .rocket = 100, .zone = 100},
     .struck_first = true},
    // A jeep of the convoy that costs no life, but fires homing rockets at a jet that comes near it.
    {.kind = Kind::jeep_new_obj1, .role = bystander, .finished_below = 40, .frailty = {.bullet = 1, .rocket = 40},
     .reach = 510},
    {.kind = Kind::anti_new_obj1, .finished_below = 30, .frailty = {.bullet = 1, .rocket = 100, .zone = 100},
     .struck_first = true},
    {.kind = Kind::mig21_obj2, .role = fighter, .finished_below = 5,
     .frailty = {.bullet = 3, .rocket = 115, .missile = fatal}, .zones_left = 1},
    {.kind = Kind::uav_isis_obj, .role = fighter, .finished_below = 20, .frailty = {.bullet = 1, .missile = fatal},
     .rams = true},
    {.kind = Kind::hilicopter_obj, .finished_below = 10,
     .frailty = {.bullet = 10, .rocket = 50 + rocket_blast, .bomb = fatal, .missile = fatal, .zone = 20},
     .zones_left = 1, .reach = 200},

    {.kind = Kind::mig23_obj, .role = fighter, .finished_below = 20,
     .frailty = {.bullet = 3, .rocket = 115, .missile = fatal}},

    gun(Kind::pae_zed_terbar, 800),
    gun(Kind::pae_zed_terbar2, 800), gun(Kind::pae_zed_terbar3, 800), gun(Kind::pae_zed_terbar4, 800),
    gun(Kind::pae_top_terbar, 750),
    gun(Kind::pae_top_terbar_red, 750),
    gun(Kind::pae_mis_red, 1300),
    {.kind = Kind::red_home1, .frailty = {.rocket = rocket_blast, .bomb = 100, .zone = 1}, .rockets_pass = true},
    {.kind = Kind::soljer_normal1, .role = bystander, .reach = 380, .reach_tuned = true},
    // It sees a helicopter from 200 to 600 pixels, by the difficulty, and its rocket is often the end of one.
    {.kind = Kind::irag_soljer1, .role = bystander, .frailty = {.bullet = 30, .rocket = fatal, .zone = 50},
     .reach = 430, .reach_tuned = true},
    gun(Kind::terbar1_hilicopter, 800),
    gun(Kind::ter_bar_tank1_1_obj1, roof_gun_reach),
    {.kind = Kind::alrashid_obj, .finished_below = -fatal, .frailty = {.blasts = false}, .boarded = true},

    // A player's base: its main buildings and counted defences are the targets.
    base_building(Kind::M_1), base_building(Kind::M_2), base_building(Kind::M_3), base_building(Kind::M_4),
    base_building(Kind::M_5), base_building(Kind::M_6), base_building(Kind::M_7), base_building(Kind::M_8),
    base_building(Kind::M_9), base_building(Kind::M_10), base_building(Kind::M_11),
    {.kind = Kind::B_3, .finished_below = 10, .frailty = {.bullet = 1, .rocket = rocket_blast, .bomb = fatal, .zone = 20},
     .zones_left = 1, .reach = 7000, .solid = true},
    {.kind = Kind::B_6, .finished_below = 1.001, .frailty = {.rocket = rocket_blast, .zone = 15}},
    {.kind = Kind::B_10, .finished_below = 10.5, .frailty = {.bullet = 1, .rocket = rocket_blast, .bomb = 50, .zone = 100},
     .reach = 700, .solid = true},
    {.kind = Kind::B_11, .finished_below = 1.001, .frailty = {.rocket = rocket_blast, .zone = 15}, .zones_left = 1,
     .reach = 800},
    {.kind = Kind::T_5, .finished_below = 1.001, .frailty = {.rocket = rocket_blast, .zone = 15}},
    {.kind = Kind::T_6, .finished_below = 1.001, .frailty = {.rocket = rocket_blast, .zone = 15}},
    gun(Kind::B_7, 800), gun(Kind::B_8, 800),
    {.kind = Kind::B_4, .role = bystander, .reach = 350},
    {.kind = Kind::B_12, .role = bystander, .frailty = {.rocket = rocket_blast, .zone = 15}, .reach = 800},
    {.kind = Kind::B_13, .role = bystander, .frailty = {.rocket = rocket_blast, .zone = 15}, .reach = 800},

    obstacle(Kind::build_green_obj1), obstacle(Kind::build1_obj, false), obstacle(Kind::build3_obj),
    obstacle(Kind::build9_obj), obstacle(Kind::dakall_obj, false), obstacle(Kind::jarsaghel_obj),
    obstacle(Kind::jarsaghel_obj1), obstacle(Kind::boshk_2_obj), obstacle(Kind::kantenr2, false),
    obstacle(Kind::oil_dakal_obj),
};
// clang-format on

}  // namespace

std::span<const FoeRow> foe_rows() {
  return rows;
}

}  // namespace parvaz
