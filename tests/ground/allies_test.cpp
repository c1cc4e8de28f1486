/*
 * Puts friendly soldiers, their sandbag nest and a ground-launched rocket on a battlefield and
 * steps it frame by frame until their shots, deaths and sounds show. The fixture opens a room
 * without an aircraft before each test, and a test that compares several set-ups opens it anew for
 * each. Results are read from the kinds alive in the world, the kill log, the purse and the count
 * of sounds played. Health is often set to 0 or to a huge value by hand, so that one behaviour can
 * be watched without waiting for a real fight.
 */
#include <set>

#include "core/settings.hpp"
#include "engine/world/registry.hpp"
#include "ground/air_defence/turret.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

using enum Kind;

class AlliesTest : public BattlefieldTest {
 protected:
  AlliesTest() { open_battlefield(); }

  // Every kind that was alive during the next frames.
  std::set<Kind> seen_during(int frames) {
    std::set<Kind> seen;
    for (int frame = 0; frame < frames; ++frame) {
      step();
      // Taken after every step, because a shot may live for only a few frames and would be missed
      // by a look at the end.
      for (const Instance& instance : world.all()) seen.insert(instance.kind);
    }
    return seen;
  }
};

TEST_F(AlliesTest, SoldiersAndTheNestFightEnemyInfantry) {
  spawn(irag_soljer1, {2000, ground});
  spawn(irag_soljer1, {2100, ground});
  for (const double x : {2500.0, 2540.0}) spawn(iranian_soljer, {x, ground});
  spawn(terrbar_iran_obj, {2600, ground});

  const std::set<Kind> seen = seen_during(900);
  for (const Kind shot : {iran_ter, ter12_hile_human_iran}) {
    EXPECT_TRUE(seen.contains(shot)) << world.registry.name(shot);
  }
  EXPECT_FALSE(world.exists(irag_soljer1)) << "the enemy's soldiers fell";
  // At least 2, not exactly 2: a fallen ally is tallied under the same counter as an enemy
  // soldier.
  EXPECT_GE(kills(KillCounter::a_human_des), 2);
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 0);
}

TEST_F(AlliesTest, FireOnlyAtAnEnemyWithinAThousandPixels) {
  struct Case {
    Kind ally;
    Kind enemy;
    double gap;
    bool fires;
  };
  const Case cases[]{{iranian_soljer, irag_soljer1, 900, true},
                     {iranian_soljer, irag_soljer1, 1100, false},
                     {iranian_soljer, abrams_obj1, 900, true},
                     {terrbar_iran_obj, irag_soljer1, 900, true},
                     {terrbar_iran_obj, abrams_obj1, 1100, false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(world.registry.name(row.ally)) + " at " + std::to_string(row.gap));
    open_battlefield();
    const Instance& ally = spawn(row.ally, {3000, ground});
    Instance& enemy = spawn(row.enemy, {0, ground});
    health_of(enemy)->joon = 1e9;  // it outlives the ally's fire
    // The gap is measured between the boxes, not the positions, so the enemy is placed first and
    // then moved. With the ally's left edge at 2980 and the enemy's right edge at 20, a gap of 900
    // moves it by 2060, to 2080.
    enemy.position.x += ally.box().left - enemy.box().right - row.gap;
    EXPECT_EQ(most_alive(iran_ter, 25) > 0, row.fires);
  }
}

TEST_F(AlliesTest, TheNestsGunShowsFacingWestAndGoesWithTheNest) {
  Instance& nest = spawn(terrbar_iran_obj, {3000, ground});
  auto* gun = as<Turret>(world.first(ter_bar_tank1_1_iran));
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->scale.x * gun->laying.facing, -1) << "drawn mirrored, not at a width of 0";
  EXPECT_EQ(gun->scale.y, 0.5);
  EXPECT_LT(gun->position.y, nest.position.y) << "it stands above its sandbags";

  health_of(nest)->joon = 0;
  step(10);
  EXPECT_FALSE(world.exists(terrbar_iran_obj));
  EXPECT_FALSE(world.exists(ter_bar_tank1_1_iran));
  EXPECT_TRUE(world.exists(ex_sky_raket1));
  EXPECT_EQ(kills(KillCounter::a_human_des), 0);
}

TEST_F(AlliesTest, AFallenNestSometimesLeavesAFireBelowItsSandbags) {
  // Only some nests leave a fire, so forty are felled at once to make sure of one. At 150 px apart
  // they reach x = 6050, inside the 8000 px field.
  for (int nest = 0; nest < 40; ++nest)
    health_of(spawn(terrbar_iran_obj, {200.0 + 150 * nest, ground}))->joon = 0;
  step(10);
  ASSERT_TRUE(world.exists(fire_obj));
  for (const Instance& fire : world.each(fire_obj)) EXPECT_EQ(fire.position.y, ground + 40);
}

TEST_F(AlliesTest, ASoldierShotDiesAtOnceAndAWoundedOneAtItsNextLook) {
  Instance& shot_one = spawn(iranian_soljer, {3000, ground});
  const Handle<> shot{shot_one};
  // The round is stopped inside his box, so it cannot fly past before the hit is noticed.
  spawn(ter12_hile_human_iran, shot_one.box().centre()).set_velocity({});
  step();
  EXPECT_FALSE(shot);
  EXPECT_EQ(kills(KillCounter::a_human_des), 1);

  Instance& wounded_one = spawn(iranian_soljer, {5000, ground});
  const Handle<> wounded{wounded_one};
  health_of(wounded_one)->joon = 0;
  // Health of 0 does not kill by itself: he stands for 9 frames and falls on the 10th.
  step(9);
  EXPECT_TRUE(wounded);
  step();
  EXPECT_FALSE(wounded);
  EXPECT_EQ(kills(KillCounter::a_human_des), 2);
}

TEST_F(AlliesTest, TurnMarkersSetASoldierPatrolling) {
  Instance& soldier = spawn(iranian_soljer, {3000, ground});
  step(20);
  EXPECT_EQ(soldier.position.x, 3000) << "it waits for orders";
  spawn(com_obj, soldier.position);
  step(10);
  EXPECT_EQ(soldier.speed_x(), 3);
  EXPECT_EQ(soldier.scale.x, 1);
  EXPECT_EQ(soldier.position.y, ground);
}

TEST_F(AlliesTest, TheRocketHurtsTheHelicopterAndIsHeardOnlyAboveSilence) {
  StandIn& helicopter = stand_in({3000, 600}, hilecopter_obj);
  spawn(iran_ract_obj, helicopter.position);
  step();
  EXPECT_FALSE(world.exists(iran_ract_obj));
  const double lost = helicopter.lost();
  // The damage varies from rocket to rocket, but must be one of these three amounts.
  EXPECT_TRUE(lost == 30 || lost == 60 || lost == 100) << lost;

  // The launch is 0.3 below the effects volume, and never below silence.
  const auto launches_heard = [&](double volume) {
    game.state<Settings>().sound_vulom = volume;
    const int before = played("shlek_raket1_sound"_sound);
    // The launch sounds while the rocket is being spawned, so no step is needed. At volume 0.2 it
    // would be 0.2 - 0.3, below 0, and is not played; at 1 it is played at 0.7.
    world.spawn(iran_ract_obj, {3000, 200});
    return played("shlek_raket1_sound"_sound) - before;
  };
  EXPECT_EQ(launches_heard(0.2), 0);
  EXPECT_EQ(launches_heard(1), 1);
}

TEST_F(AlliesTest, TheRocketSkimsTheGroundAtFirstAndThenDives) {
  const Handle<> rocket{spawn(iran_ract_obj, {6000, ground + 2})};
  step(45);
  EXPECT_TRUE(rocket) << "it passes through the ground for 50 frames";
  EXPECT_LT(frames_while([&] { return bool(rocket); }, 400), 400) << "then curves down into it";
  // Which of the five blast sounds is played is left open; one is enough.
  EXPECT_GT(
      played("s1"_sound) + played("s2"_sound) + played("s3"_sound) + played("s4"_sound) + played("s5"_sound),
      0);
}

}  // namespace
}  // namespace parvaz
