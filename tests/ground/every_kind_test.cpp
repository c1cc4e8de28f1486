// Every enemy, one at a time: it is put on a battlefield, acts against the real jet, and is then attacked
// with the player's real weapons.
#include <set>

#include "core/wallet.hpp"
#include "engine/world/registry.hpp"
#include "tests/ground/battlefield_test.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

using enum KillCounter;

// One row of the tables below: what a unit should do and what its end should bring. The defaults
// describe a thing that counts for nothing, pays nothing, never shoots and can be destroyed. Many
// rows are written by position, so fields may not be reordered, and a new one belongs at the end.
struct KindCase {
  Kind kind;
  int targets = 0;  // what it adds to `no_anim`
  // Written as score, kill counter, coins: {4, a_car_des, 15} adds 4 to the score, one kill to the
  // cars and 15 coins. Without a counter, no tally may change.
  KillReward pays;
  // Each kind listed must be seen at least once. An empty list instead asks that the jet be at
  // full health when the acting ends.
  std::vector<Kind> fires;  // at the jet
  // These must exist once the unit has acted, and must be gone when the attack is over.
  std::vector<Kind> carries;
  bool destructible = true;
  // Taken off the ground's y, so 500 puts a unit at 1150 - 500 = 650 in the usual room, and -10
  // puts a ship's origin 10 px below ground level.
  double height = 0;  // above the ground
  bool afloat = false;
  // A negative value holds the jet below the unit's top: -12 keeps it almost level with a fighter,
  // in front of its guns.
  double jet_height = 170;     // above its top, while it acts
  std::optional<Kind> beside;  // what it cannot stand without
  double x = 2000;             // where it is put, in a room that reaches 3000 px beyond
  int room_height = 1300;
  // check_outcome() skips this counter, because how many passengers die in the attack is not
  // fixed.
  std::optional<KillCounter> carried_kills;  // of what it lets out or carries, which may die beside it
  bool rams = false;  // it spends itself on a jet that holds its place, which would draw it off the field
};

// The first ten rows name no shot, so they also check that the jet is whole after its stay
// overhead. The last carries two guns, and both the guns and their shots must show.
std::vector<KindCase> vehicles() {
  return {
      {Kind::abrams_obj1, 1, {4, a_car_des, 15}},
      {Kind::abrams_obj, 1, {4, a_car_des, 15}},
      {Kind::abrams_tank2, 1, {6, a_tank_des, 15}},
      {Kind::abrams_tank3, 1, {6, a_tank_des, 15}},
      {Kind::car_tank_obj1, 1, {7, a_tank_des, 15}},
      {Kind::kamun_obj, 1, {6, a_truck_des, 15}},
      {Kind::nafarbar_obj, 1, {8, a_car_des, 15}},
      {Kind::nafarbar_obj2, 1, {5, a_car_des, 15}},
      {Kind::tank2_obj, 1, {5, a_tank_des, 18}},
      {Kind::truk_obj, 1, {5, a_truck_des, 15}},
      {Kind::tank_raket_1_obj, 1, {10, a_us_missle_des, 15}, {Kind::character_ract_obj}},
      {Kind::tank_raket_1_obj1, 1, {10, a_us_missle_des, 15}, {Kind::character_ract_obj}},
      {Kind::tank_raket2_obj, 1, {10, a_tank_des, 30}, {Kind::tank_raket2_ter_obj, Kind::roct_air_n}},
      {Kind::tank_top1_obj, 1, {10, a_tank_des, 30}, {Kind::tank_top_ter}, {Kind::tank_top1_1_obj}},
      {.kind = Kind::tank_top_ter_obj2,
       .targets = 1,
       .pays = {10, a_tank_des, 40},
       .fires = {Kind::tank_top_ter, Kind::ter1},
       .carries = {Kind::tank_top1_1_obj, Kind::ter_bar_tank1_1_obj}},
  };
}

// Soldiers count as kills, but neither as targets nor for coins. `irag_soljer1` does shoot at
// helicopters and at other soldiers; here it is given only the jet and has to leave it whole.
std::vector<KindCase> infantry() {
  return {
      {Kind::soljer_normal1, 0, {2, a_human_des}, {Kind::ter1}},
      {Kind::irag_soljer1, 0, {0, a_human_des}},
      {Kind::soljer_irag_1, 0, {0, a_human_des}},
  };
}

// Mounts pay nothing and are no targets; what matters is that each brings its own gun and takes it
// along when it falls. The blue ones name no shot, since the player's jet is on their side.
std::vector<KindCase> mounts() {
  const auto mount = [](Kind kind, Kind turret, std::vector<Kind> fires = {}) {
    return KindCase{.kind = kind, .fires = std::move(fires), .carries = {turret}};
  };
  return {
      {Kind::pae_mis_blue},
      {Kind::pae_mis_red},
      mount(Kind::pae_top_terbar, Kind::tank_top1_1_obj1, {Kind::tank_top_ter}),
      mount(Kind::pae_top_terbar_blue, Kind::tank_top1_1_obj1_blue),
      mount(Kind::pae_top_terbar_red, Kind::tank_top1_1_obj1_red, {Kind::tank_top_ter_1}),
      mount(Kind::pae_zed_hilicopter, Kind::terbar1_hilicopter),
      mount(Kind::pae_zed_terbar_blue, Kind::terbar1_red),
      mount(Kind::pae_zed_terbar_red, Kind::terbar1_red, {Kind::ter1_red}),
      mount(Kind::pae_zed_terbar_22, Kind::terbar1_22, {Kind::ter1}),
      mount(Kind::pae_zed_terbar, Kind::terbar1, {Kind::ter1}),
      mount(Kind::pae_zed_terbar2, Kind::terbar1, {Kind::ter1}),
      mount(Kind::pae_zed_terbar3, Kind::terbar1, {Kind::ter1}),
      mount(Kind::pae_zed_terbar4, Kind::terbar1, {Kind::ter1}),
      mount(Kind::pae_zed_terbar1, Kind::terbar11),
      mount(Kind::pae_zed_terbar1_2, Kind::terbar11),
      mount(Kind::pae_zed_terbar1_3, Kind::terbar11),
      mount(Kind::pae_zed_terbar1_4, Kind::terbar11),
      mount(Kind::pae_zed_terbar1_5, Kind::terbar11),
      mount(Kind::pae_zed_terbar1_6, Kind::terbar11),
  };
}

// Their origins lie this far above their feet.
constexpr double standing = 20;

std::vector<KindCase> structures() {
  std::vector<KindCase> cases;
  // Adds kinds that share everything but their name, raised by `standing` so that their feet meet
  // the ground.
  const auto add = [&](int targets, bool destructible, std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) {
      cases.push_back({.kind = kind, .targets = targets, .destructible = destructible, .height = standing});
    }
  };
  add(1, true,
      {Kind::magar1_obj, Kind::magar1_obj1, Kind::palaeshgah_tanker_1, Kind::object185, Kind::pol_hadaf_1});
  add(0, true,
      {Kind::build_green_obj1, Kind::build1_obj, Kind::build3_obj, Kind::build9_obj, Kind::jarsaghel_obj,
       Kind::jarsaghel_obj1, Kind::dakall_obj, Kind::eroshin1, Kind::eroshin111, Kind::box1, Kind::box1_2,
       Kind::box1_3, Kind::box1_4, Kind::box1_5, Kind::box1_6, Kind::box_missile_obj, Kind::boshk_obj,
       Kind::boshk_obj2, Kind::kantenr2});
  // Parked aircraft pay nothing, but the end screens count them among the aircraft of their family.
  const struct {
    Kind kind;
    int targets;
    KillCounter family;
  } parked[]{{Kind::mil8_obj, 1, a_helecop_des},
             {Kind::eroshin, 1, a_air_des},
             {Kind::bell_obj_idl, 0, a_helecop_des},
             {Kind::shinlok_idl_obj, 0, a_helecop_des}};
  for (const auto& [kind, targets, family] : parked) {
    // Score and coins stay 0 while the family's counter still has to rise by one.
    cases.push_back({.kind = kind, .targets = targets, .pays = {0, family, 0}, .height = standing});
  }
  add(0, false,
      {Kind::boshk_2_obj, Kind::oil_dakal_obj, Kind::build2_obj, Kind::build7_obj, Kind::radar_obj,
       Kind::dakal_oil, Kind::dakal2, Kind::dakall_barg1, Kind::sangar2, Kind::sangar2_2, Kind::kantenr1,
       Kind::kantenr3, Kind::wall_sp1_obj, Kind::wall_sp_obj2, Kind::t4_obj, Kind::t5_obj, Kind::targ_ful1});
  add(1, false, {Kind::dakal31});
  // Both are on the field in this row, yet the count is 1, which `pol_hadaf_1` already reaches
  // alone in the list above.
  cases.push_back({.kind = Kind::pol_hadaf_2, .targets = 1, .beside = Kind::pol_hadaf_1});
  cases.push_back(
      {.kind = Kind::top_hovezeh_obj, .targets = 1, .pays = {0, a_tank_des, 10}, .height = standing});
  // A tower or an oil installation is of no family that the end screens count.
  for (const Kind marked : {Kind::dakal_level3, Kind::dakal_level3_1, Kind::oil_level20, Kind::oil_level25}) {
    // These still stand after the attack, yet it must have paid their reward and cleared their
    // target. With no counter named, every tally has to stay at 0.
    cases.push_back({.kind = marked,
                     .targets = 1,
                     .pays = {4, std::nullopt, 15},
                     .destructible = false,
                     .height = standing});
  }
  return cases;
}

std::vector<KindCase> ships_and_launchers() {
  const auto ship = [](Kind kind, std::vector<Kind> fires, std::vector<Kind> guns) {
    // The last three values are destructible, height and afloat: a ship can be sunk, lies 10 px
    // below ground level and needs the room's water.
    return KindCase{kind, 1, {0, a_shipe_des, 20}, std::move(fires), std::move(guns), true, -10, true};
  };
  // The height is given row by row because the jet is held at 400 px over some launchers and at
  // 700 px over others while it waits for the missile.
  const auto launcher = [](Kind kind, int coins, Kind missile, double jet_height) {
    return KindCase{.kind = kind,
                    .targets = 1,
                    .pays = {10, a_us_missle_des, coins},
                    .fires = {missile},
                    .height = standing,
                    .jet_height = jet_height};
  };
  return {
      ship(Kind::kshte_1_obj, {Kind::tank_top_ter}, {Kind::kshte_1_top}),
      ship(Kind::kshte_2_obj, {Kind::tank_top_ter, Kind::ter1, Kind::character_ract_obj},
           {Kind::top_kshte_2_sp, Kind::kshte_2_terbar_obj}),
      launcher(Kind::raket_andaz_small_obj, 40, Kind::character_ract_obj, 400),
      launcher(Kind::raket_andaz_small_obj1, 40, Kind::character_ract_obj, 400),
      {.kind = Kind::raket_andaz_small_obj11, .height = standing},
      launcher(Kind::us_raket1, 50, Kind::zed_have_obj, 400),
      launcher(Kind::us_raket1_1_1, 50, Kind::zed_have_obj, 700),
      launcher(Kind::us_raket1_1_2, 50, Kind::zed_have_obj, 700),
      launcher(Kind::us_raket1_1_3, 50, Kind::zed_have_obj, 700),
      launcher(Kind::us_raket1_1_4, 50, Kind::zed_have_obj, 700),
      launcher(Kind::us_raket1_1_5, 50, Kind::zed_have_obj, 700),
      launcher(Kind::us_raket1_2_1, 50, Kind::zed_have_obj, 400),
  };
}

std::vector<KindCase> fighters() {
  std::vector<KindCase> cases;
  for (const Kind kind : {Kind::mig23_obj, Kind::mig23_obj1}) {
    cases.push_back({.kind = kind,
                     .pays = {10, a_air_des, 20},
                     .fires = {Kind::ter1, Kind::tank_raket2_ter_obj},
                     .height = 500,
                     .jet_height = -12});
  }
  return cases;
}

// The older aircraft. Only the convoy's own weapons bring down its fighter, which chases a jet that stays
// above it.
std::vector<KindCase> older_aircraft() {
  // `mig23_obj11106` is attacked like the rest but must survive. The drone in the last row is gone
  // before the attack begins, so its kill comes from the ramming itself.
  return {
      {.kind = Kind::hilicopter_obj,
       .targets = 1,
       .pays = {0, a_helecop_des, 30},
       .fires = {Kind::tank_raket2_ter_obj},
       .height = 24},
      {.kind = Kind::mig21_obj2,
       .pays = {0, a_air_des, 2},
       .fires = {Kind::ter1, Kind::tank_raket2_ter_obj},
       .height = 500,
       .jet_height = -12},
      {.kind = Kind::mig23_obj11106,
       .fires = {Kind::ter1, Kind::tank_raket2_ter_obj},
       .destructible = false,
       .height = 500,
       .jet_height = 450},
      {.kind = Kind::uav_isis_obj, .pays = {0, a_air_des, 0}, .height = 500, .rams = true},
  };
}

std::vector<KindCase> scenery() {
  using enum Kind;
  // Nothing here is a target, pays or shoots; rows differ in whether the thing can be destroyed
  // and in where it must stand. The last of these is put at x = 22000, which makes its room 25,000
  // px wide.
  std::vector<KindCase> cases{{.kind = car_cite, .beside = com_obj},
                              {.kind = decor_1111, .destructible = false, .afloat = true},
                              {.kind = air_747, .destructible = false, .height = 500},
                              {.kind = objhgt11, .destructible = false, .height = 500, .x = 22000}};
  for (const Kind kind :
       {tree2_obj, tree2_obj6, decor_1, decor_11, decor_111, decor_13, decor_11_o_1, tank_dkor1, tank_dkor11,
        tank_dkor112, truk_1_empty, truk_1_empty1, nardeh1, statar_top_obj, camel, camel1}) {
    cases.push_back({kind});
  }
  for (const Kind kind : {tree_1_no_al_1, tree_1_no, tree_alaf1, alaf_1, alaf_11, alaf_111, alaf_1111,
                          tree_kaj, tree_kaj1, tree_kaj2, tree_kaj3, object647, object712, generatlayer2,
                          creat_alaf, online_groud1_obj, objhg11111}) {
    cases.push_back({.kind = kind, .destructible = false});
  }
  return cases;
}

std::vector<KindCase> older_vehicles() {
  const KillReward raider{0, a_car_des, 15};
  const KillReward raiding_tank{0, a_tank_des, 15};
  const KillReward column{0, a_tank_des, 5};
  const KillReward column_car{0, a_car_des, 5};
  const KillReward column_truck{0, a_truck_des, 5};
  const KillReward gun_carrier{5, a_tank_des, 30};
  // Vehicles that let soldiers out. The attack may kill some of those too, so their counter is
  // left out of the check while the vehicle's own is still compared.
  const auto carrier = [](Kind kind, KillReward pays, std::vector<Kind> carries = {}) {
    return KindCase{.kind = kind,
                    .targets = 1,
                    .pays = pays,
                    .carries = std::move(carries),
                    .carried_kills = a_human_des};
  };
  // One gun and one shot: the gun must ride along, its shot must be seen, and the gun must go with
  // the vehicle.
  const auto armed = [](Kind kind, KillReward pays, Kind gun, Kind shot) {
    return KindCase{.kind = kind, .targets = 1, .pays = pays, .fires = {shot}, .carries = {gun}};
  };
  // Rows that carry `ter_bar_tank1_1_obj1` name no shot: that gun is one for helicopters, and
  // there is only a jet here.
  return {
      {Kind::car1_mr_obj, 1, raider},
      carrier(Kind::car1_mr_obj1, raider),
      carrier(Kind::car1_mr_obj11, raider),
      carrier(Kind::car1_mr_obj111, raider, {Kind::ter_bar_tank1_1_obj1}),
      {.kind = Kind::tank_mr_obj2,
       .targets = 1,
       .pays = raiding_tank,
       .carries = {Kind::ter_bar_tank1_1_obj1}},
      {Kind::tank_mr_obj21, 1, raiding_tank},
      carrier(Kind::tank_t_mr_obj, raider, {Kind::ter_bar_tank1_1_obj1}),
      carrier(Kind::tank_t_mr_obj1, raiding_tank, {Kind::ter_bar_tank1_1_obj1}),
      {.kind = Kind::toyou_ob_obj, .targets = 1, .pays = raider, .carries = {Kind::ter_bar_tank1_1_obj1}},
      {Kind::toyou_ob_obj1, 1, raider},
      {Kind::toyou_ob_obj11, 1, raider},
      // A column's pick-ups and cars are tallied as cars, its lorries as trucks, its tanks as tanks.
      {Kind::car_isis_obj1, 1, column_car},
      {.kind = Kind::car_isis_obj11,
       .targets = 1,
       .pays = column_car,
       .carried_kills = a_air_des},  // a drone
      {Kind::car_isis_obj12, 1, column_truck},
      {Kind::car_isis_obj121, 1, column_truck},
      {Kind::car_isis_obj122, 1, column},
      {Kind::car_isis_obj123, 1, column_truck},
      {Kind::car_isis_obj124, 1, column_car},
      {Kind::car_isis_obj13, 1, column_car},
      armed(Kind::tank_top1_obj1, column, Kind::tank_top1_1_obj, Kind::tank_top_ter),
      armed(Kind::tank_top1_obj11, column, Kind::ter_bar_tank1_1_obj, Kind::ter1),
      {Kind::tank_level3_obj, 1, {4, a_tank_des, 15}},
      armed(Kind::ter_bar_tank1_obj, gun_carrier, Kind::ter_bar_tank1_1_obj, Kind::ter1),
      armed(Kind::ter_bar_tank1_obj1, gun_carrier, Kind::ter_bar_tank1_1_obj, Kind::ter1),
      {.kind = Kind::ter_bar_hlecopter,
       .targets = 1,
       .pays = gun_carrier,
       .carries = {Kind::ter_bar_helocopter}},
      {Kind::truk_iran_obj1},
      {Kind::bos_abj1},
      {Kind::jep_abj11},
  };
}

std::vector<KindCase> older_tanks() {
  // The two `tank_iraq` kinds fire the same shell and are no targets, but only the first can be
  // destroyed.
  std::vector<KindCase> cases{
      {.kind = Kind::abrams_tank1,
       .targets = 1,
       .pays = {0, a_tank_des, 6}},  // five, and one for a bomb's touch
      {.kind = Kind::tank_iraq_obj, .fires = {Kind::gloleh_ter_tank}},
      {.kind = Kind::tank_iraq_obj1, .fires = {Kind::gloleh_ter_tank}, .destructible = false},
  };
  for (const Kind kind : {Kind::car_level3_obj, Kind::car_level3_obj1, Kind::car_level3_obj2,
                          Kind::car_level3_obj3, Kind::car_level3_obj4}) {
    cases.push_back({kind});
  }
  return cases;
}

std::vector<KindCase> convoy() {
  using enum Kind;
  std::vector<KindCase> cases;
  const auto add = [&](Kind kind, std::vector<Kind> fires = {}) {
    // The room is 2000 high, which also moves the ground: it lies 120 above the bottom instead of
    // 150, at y = 1880.
    cases.push_back({.kind = kind, .fires = std::move(fires), .room_height = 2000});
  };
  for (const Kind kind : {motor_new_obj, soljer_new_obj, jeep_new_obj, nafar_new_obj1, tank_new_obj1,
                          car_new_obj1, car_new_obj11}) {
    add(kind);
  }
  add(jeep_new_obj1, {character_ract_obj});
  add(anti_new_obj2, {roct_air});
  add(anti_new_obj1, {roct_air});
  return cases;
}

// An ally's death is tallied like any soldier's, though it pays nothing, and the nest's gun has to
// go with its nest.
std::vector<KindCase> trains_and_allies() {
  using enum Kind;
  // The first train comes round at the far end of a 20,000 px field.
  std::vector<KindCase> cases{{.kind = obj_tran1, .targets = 1, .pays = {0, a_car_des, 21}, .x = 17000},
                              {.kind = obj_tran11049, .pays = {0, a_car_des, 21}},
                              {.kind = iranian_soljer, .pays = {0, a_human_des}},
                              {.kind = terrbar_iran_obj, .carries = {ter_bar_tank1_1_iran}},
                              {.kind = oserak_raktor, .targets = 1, .height = standing}};
  // Each wagon is put on the field by itself, without a train's first part, and must be destroyed
  // without counting, paying or adding a kill.
  for (const Kind wagon : {obj_tran2, obj_tran3, obj_tran4, obj_tran5, obj_tran6, obj_tran21050,
                           obj_tran41051, obj_tran241, obj_tran35}) {
    cases.push_back({wagon});
  }
  return cases;
}

// Takes each row through the same four steps in one fixture. What they share is the unit's handle,
// the jet's fixed place, if there is one, and the coins owned beforehand, and place() sets all
// three again for every row.
class EveryKindTest : public BattlefieldTest {
 protected:
  static constexpr int acting_frames = 420;
  // Time for 75 weapons, one every 20 frames. A unit that is destroyed ends the attack early; one
  // that should survive has to bear them all.
  static constexpr int attack_frames = 1500;
  static constexpr double sturdy = 100000;  // the jet's health
  static constexpr double ram_cost = 50;

  // The order matters: the counts in place() are the base for the last step, and let_it_act() has
  // to see the unit before any weapon touches it. The trace names the row, since a whole table
  // runs as one test.
  void run(const std::vector<KindCase>& cases) {
    for (const KindCase& row : cases) {
      SCOPED_TRACE(world.registry.name(row.kind));
      place(row);
      let_it_act(row);
      attack();
      check_outcome(row);
    }
  }

  void place(const KindCase& row) {
    // A start must be named, or the field opens without the jet that all later steps rely on. The
    // water reaches to x = 3400 and so lies under a ship at 2000. A row at x = 17000 gets a room
    // of 20,000 px.
    open_battlefield(row.afloat ? "start = 'air'\nwater = [[0, 3400]]" : "start = 'air'",
                     std::max(8000, static_cast<int>(row.x) + 3000), row.room_height);
    // Kills and score start from zero in each row. The wallet is not cleared; its balance is noted
    // and only the difference is compared.
    enemy_kills_reset(game);
    battle.score_anime = 0;
    coins_before = game.state<Wallet>().coin1;
    unit = spawn(row.kind, {row.x, ground_of(row.room_height) - row.height});
    jet_spot.reset();
    // Set anew for each row, so no later unit inherits a rammer's spot. The jet then waits where
    // the rammer first stood instead of moving along with it.
    if (row.rams) jet_spot = Vec2{unit->position.x, unit->box().top};
    if (row.beside) spawn(*row.beside, unit->position);
  }

  // One frame with the jet held at `offset` from the unit, whole and fuelled.
  void step_with_jet_at(Vec2 offset) {
    PlayerAircraft& jet = *player_jet(world);
    // Once the unit is gone there is nothing to measure from, and the jet is no longer moved.
    if (unit) jet.position = jet_spot.value_or(Vec2{unit->position.x, unit->box().top}) + offset;
    // Health and fuel are made full before every step, so damage never adds up and a loss read
    // after the step is that frame's alone.
    jet.joon = sturdy;
    battle.sokht = 100;
    step();
    // A failed check here leaves only this function, so callers must look for themselves:
    // let_it_act() passes the failure on, and attack() tests for the jet before each frame.
    ASSERT_TRUE(jet.alive());
  }

  void let_it_act(const KindCase& row) {
    std::set<Kind> seen;
    double least_joon = sturdy;
    for (int frame = 0; frame < acting_frames; ++frame) {
      ASSERT_NO_FATAL_FAILURE(step_with_jet_at({120, -row.jet_height}));
      for (const Instance& instance : world.all()) seen.insert(instance.kind);
      // The lowest health of any frame is kept, because the next step wipes out the loss. A
      // drone's ramming shows here as 100000 - 50 = 99950.
      least_joon = std::min(least_joon, player_jet(world)->joon);
    }
    // Only a unit that rams may be gone before the attack.
    EXPECT_EQ(!unit, row.rams);
    if (row.rams) {
      EXPECT_EQ(least_joon, sturdy - ram_cost);
    }
    EXPECT_EQ(battle.no_anim, row.targets);
    for (const Kind shot : row.fires) EXPECT_TRUE(seen.contains(shot)) << world.registry.name(shot);
    for (const Kind part : row.carries) EXPECT_TRUE(world.exists(part)) << world.registry.name(part);
    if (row.fires.empty()) {
      // This is the health after the last acting frame. A rammer names no shots either, and passes
      // because its one hit came earlier and has been made good.
      EXPECT_EQ(player_jet(world)->joon, sturdy);
    }
  }

  // Rockets, gun rounds and bombs in turn, from just above it, and then time for its last blasts.
  void attack() {
    for (int frame = 0; frame < attack_frames && unit && player_jet(world); ++frame) {
      if (frame % 20 == 0) release_weapon(frame / 20, {unit->position.x, unit->box().top - 10});
      // The jet is held 900 px to the side and 500 px up, well away from the weapons, which are
      // put straight above the unit.
      step_with_jet_at({900, -500});
    }
    // Blasts and parts may outlive the unit by some frames, so the field is given 30 more before
    // anything is counted.
    for (int frame = 0; frame < 30 && player_jet(world); ++frame) step_with_jet_at({900, -500});
  }

  void release_weapon(int number, Vec2 at) {
    constexpr Kind others[]{Kind::ter_air, Kind::big_bomb};
    Instance* weapon = nullptr;
    // Weapons come in fours: 0 a rocket, 1 a bomb from the pool, 2 `ter_air`, 3 `big_bomb`. If the
    // pool has no bomb to give, number 1 becomes a `big_bomb` as well, since 1 % 2 picks the
    // second entry.
    if (number % 4 == 0) {
      weapon = &fire_team_rocket(world, Team::blue, at, 270, 10);
    } else if (Bomb* bomb = get_bomb(world); bomb && number % 4 == 1) {
      bomb->bomb_activate(*player_jet(world));
      weapon = bomb;
    } else {
      weapon = &spawn(others[number % 2], at);
    }
    // Place and motion are set last for all of them, because the pooled bomb is activated from the
    // jet and is never told `at`. Each then falls straight down at 10 a frame from 10 px above the
    // unit.
    weapon->position = at;
    weapon->set_motion(270, 10);
  }

  void check_outcome(const KindCase& row) {
    EXPECT_EQ(!unit, row.destructible);
    // Nothing may be left to destroy, and that holds for marked units that still stand too.
    EXPECT_EQ(battle.no_anim, 0);
    EXPECT_EQ(battle.score_anime, row.pays.score);
    EXPECT_EQ(game.state<Wallet>().coin1 - coins_before, row.pays.coins);
    // The same coins must show twice: as a rise in the wallet and as the amount pending in the
    // ledger.
    EXPECT_EQ(purse(), row.pays.coins);
    for (std::size_t i = 0; i < kill_counter_count; ++i) {
      const auto counter = static_cast<KillCounter>(i);
      if (counter == row.carried_kills) continue;
      // Exactly one kill in the row's own counter and none in any other, so a unit booked under
      // the wrong family fails twice.
      EXPECT_EQ(kills(counter), counter == row.pays.counter ? 1 : 0) << "kill counter " << i;
    }
    for (const Kind part : row.carries) EXPECT_FALSE(world.exists(part)) << world.registry.name(part);
    // Every sound that the unit, its weapons or its end asked for must have been found.
    EXPECT_EQ(game.audio.missing_sounds(), std::vector<std::string>{});
  }

  // Empties when the unit is destroyed, which is how every step learns of its end.
  Handle<> unit;
  std::optional<Vec2> jet_spot;  // where the jet holds, for a unit that rams it
  int coins_before = 0;
};

TEST_F(EveryKindTest, Vehicles) {
  run(vehicles());
}

TEST_F(EveryKindTest, Infantry) {
  run(infantry());
}

TEST_F(EveryKindTest, Mounts) {
  run(mounts());
}

TEST_F(EveryKindTest, Structures) {
  run(structures());
}

TEST_F(EveryKindTest, ShipsAndLaunchers) {
  run(ships_and_launchers());
}

TEST_F(EveryKindTest, Fighters) {
  run(fighters());
}

TEST_F(EveryKindTest, OlderAircraft) {
  run(older_aircraft());
}

TEST_F(EveryKindTest, Scenery) {
  run(scenery());
}

TEST_F(EveryKindTest, OlderVehicles) {
  run(older_vehicles());
}

TEST_F(EveryKindTest, OlderTanks) {
  run(older_tanks());
}

TEST_F(EveryKindTest, Convoy) {
  run(convoy());
}

TEST_F(EveryKindTest, TrainsAndAllies) {
  run(trains_and_allies());
}

}  // namespace
}  // namespace parvaz
