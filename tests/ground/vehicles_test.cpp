/*
 * Checks how ground vehicles drive, turn, burn, die and shoot, and how their ends reach the purse,
 * the kill counters and the coin ledger. Most tests spawn vehicles on the field opened by the
 * fixture, step the world and read speed, joon or counts; those that need other terrain or another
 * difficulty open the field again, setting the difficulty first. The last test leaves vehicles
 * aside and measures the pressure of the endless mode.
 */
#include "battle/loadout.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/terrain/battlefield.hpp"
#include "ground/vehicles/vehicle.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

class VehicleTest : public BattlefieldTest {
 protected:
  VehicleTest() { open_battlefield(); }

  Vehicle& vehicle(Kind kind = Kind::kamun_obj, double x = 1000) { return spawn<Vehicle>(kind, {x, ground}); }
};

TEST_F(VehicleTest, TheFastestHugsTheSteepestHillAndLeansWithIt) {
  set_difficulty(3);
  open_battlefield(
      "terrain = [[1200, 0], [2100, 300], [3000, 0]]\ninstances = [{kind = 'back_obj', x = 3300}]");
  const Battlefield field{world.room_plan()};
  Vehicle& truck = vehicle(Kind::truk_obj);
  step(40);
  EXPECT_NEAR(truck.speed_x(), 7, 0.7);

  int climbs = 0;
  for (int frame = 0; frame < 700; ++frame) {
    step();
    const double x = truck.position.x;
    ASSERT_NEAR(truck.position.y, field.ground_at(x), 2.5) << x;
    // Only samples within 20 of the middle of a flank count, around x 1650 and 2550, since the
    // tilt is still changing near the foot and the crest.
    if (std::abs(std::abs(x - 2100) - 450) > 20) continue;
    ++climbs;
    EXPECT_NEAR(truck.tilt, x < 2100 ? 26 : -26, 3) << x;
  }
  // A window of 40 gives about 6 samples at 7 a frame, so more than 16 takes at least three
  // passes.
  EXPECT_GT(climbs, 16) << "both flanks, both ways";
  EXPECT_LT(truck.scale.x, 0);
}

TEST_F(VehicleTest, TurnsAtTheRoomsEndAtAWallAndAtABrokenBridge) {
  Vehicle& at_end = vehicle(Kind::kamun_obj, 7800);
  Vehicle& at_wall = vehicle(Kind::kamun_obj, 1000);
  Vehicle& at_bridge = vehicle(Kind::kamun_obj, 3000);
  world.spawn(Kind::t2_obj, {1200, ground - 60}, {.scale = {100, 200}});
  stand_in({3150, ground - 10}, Kind::dakal31);
  stand_in({3500, ground - 10}, Kind::dakal31);
  step(90);
  EXPECT_GT(at_bridge.position.x, 3250) << "a whole bridge is crossed";
  EXPECT_NEAR(at_wall.position.x, 1150, 5);
  // Set only after the truck has crossed the bridge at 3150, so that the one at 3500 is the first
  // it meets as broken.
  game.state<GroundWar>().poll_abor = true;
  step(65);
  for (const Vehicle* turned : {&at_end, &at_wall, &at_bridge}) {
    EXPECT_LT(turned->speed_x(), 0) << turned->position.x;
    EXPECT_EQ(turned->position.y, ground);
  }
}

TEST_F(VehicleTest, BurnsOutAsAKillAndLosesItsGunsOnTheWay) {
  Vehicle& tank = vehicle(Kind::tank_top_ter_obj2);
  step(10);
  // Not burning yet at 41; one frame of contact with a bullet is enough to set it alight and stop
  // it.
  tank.joon = 41;
  stand_in(tank.box().centre(), Kind::ter_air);
  step();
  EXPECT_TRUE(tank.burning);
  EXPECT_EQ(tank.speed_x(), 0);
  EXPECT_EQ(world.count(Kind::ter_bar_tank1_1_obj), 2);
  EXPECT_EQ(frames_until_gone(Kind::tank_top1_1_obj), 36);
  // Counted from the moment the guns went, so the hulk burns for 36 + 174 = 210 frames in all.
  EXPECT_EQ(frames_until_gone(Kind::abrams_obj1), 174);
  EXPECT_EQ(purse(), 40);
  EXPECT_TRUE(world.exists(Kind::burnt_hulk));
}

TEST_F(VehicleTest, OnlyAKillPaysButEveryEndBalancesTheTargets) {
  vehicle().destroy();  // before it is counted
  Vehicle& rammed = vehicle();
  step(5);
  EXPECT_EQ(battle.no_anim, 1);
  rammed.destroy();

  battle.hack_danger = true;
  vehicle().joon = 1;
  step(5);
  battle.hack_danger = false;

  open_battlefield("water = [[1100, 3000]]");
  vehicle();
  // The vehicle was spawned as kamun_obj, so asking for abrams_obj1 has to cover the kinds derived
  // from it.
  EXPECT_LT(frames_until_gone(Kind::abrams_obj1), 300) << "it has driven into the sea";
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 0);
}

TEST_F(VehicleTest, NeitherMovesNorDiesWhilePlayIsFrozen) {
  Vehicle& truck = vehicle();
  Instance& freezer = freeze_play();
  // Death is held back, not lost: the joon stays at 0 through 30 frozen frames, and the first free
  // step makes the kill.
  truck.joon = 0;
  step(30);
  EXPECT_EQ(truck.position, (Vec2{1000, ground}));
  ASSERT_TRUE(truck.alive());
  freezer.destroy();
  step();
  EXPECT_EQ(kills(KillCounter::a_truck_des), 1);
}

TEST_F(VehicleTest, DeathsTogetherHurtTheNeighboursAndMakeOneSound) {
  Vehicle& first = vehicle(Kind::tank_top1_obj, 1000);
  Vehicle& second = vehicle(Kind::tank_top1_obj, 1050);
  const StandIn& between = stand_in({1025, ground});
  first.destroy();
  second.destroy();
  EXPECT_EQ(between.lost(), 100);
  EXPECT_EQ(played("diset_sound"_sound), 1);
  step(4);
  vehicle(Kind::tank_top1_obj).destroy();
  EXPECT_EQ(played("diset_sound"_sound), 2);
}

TEST_F(VehicleTest, ShootersShareALimitOnLiveShotsThatRisesWithTheDifficulty) {
  struct Case {
    Kind shooter, shot;
    int hard_level, limit;
  };
  for (const Case row : {Case{Kind::tank_raket_1_obj, Kind::character_ract_obj, 1, 4},
                         Case{Kind::tank_raket2_obj, Kind::tank_raket2_ter_obj, 3, 10},
                         Case{Kind::tank_top1_obj, Kind::tank_top_ter, 2, 11}}) {
    set_difficulty(row.hard_level);
    open_battlefield();
    hanging_jet({1100, 700});
    // Forty shooters, 5 apart, are far more than the highest limit of 11, so it is the limit that
    // holds the number of shots down.
    for (int i = 0; i < 40; ++i) vehicle(row.shooter, 900 + 5 * i);
    EXPECT_EQ(most_alive(row.shot, 20), row.limit);
  }
}

TEST_F(VehicleTest, QuittingInBattleKeepsTheKillsCoins) {
  open_battlefield("start = 'air'");
  vehicle().joon = 0;
  step();
  // The battle is still open at this point. The state is read through driver.game() from here on,
  // as the restart may have replaced the earlier game.
  driver.restart();
  coin_ledger_init(driver.game());
  const CoinEvent event = driver.game().state<CoinLedger>().coin_event_queue.back();
  EXPECT_EQ(event.reason, "battle");
  EXPECT_EQ(event.delta, 15);
}

using EndlessPressureTest = BattlefieldTest;

TEST_F(EndlessPressureTest, RisesWithTheClockAndSparesAHurtJet) {
  struct HalfWay : BattleMode {
    // A fixed clock, so that the pressure of 0.5 can change only with the jet's joon.
    double endless_timer(Game&) const override { return 10000; }
  };
  install_battle_mode(game, BattleType::endless, std::make_unique<HalfWay>());
  open_battlefield();
  EXPECT_EQ(endless_intensity(game), 0);

  open_empty_room(Room::benhaet_room_6);
  EXPECT_DOUBLE_EQ(endless_intensity(game), 0.5);
  game.state<Loadout>().joonn = 200;
  HangingJet& jet = hanging_jet({1000, 500});
  // Out of 200, a joon of 100 is exactly half and already eases the pressure to 0.5 * 0.8 = 0.4.
  // At 70, or 35 percent, that still holds; 69 brings it to 0.5 * 0.55 = 0.275.
  for (const auto& [joon, pressure] : {std::pair{120, 0.5}, {100, 0.4}, {70, 0.4}, {69, 0.275}}) {
    jet.joon = joon;
    EXPECT_DOUBLE_EQ(endless_intensity(game), pressure) << joon;
  }
}

}  // namespace
}  // namespace parvaz
