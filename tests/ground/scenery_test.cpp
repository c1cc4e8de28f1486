/*
 * Checks plants, wrecks, camels, cars, aircraft and a distant firefight, one behaviour to a test.
 * Each test places its objects, steps the world and then compares positions, speeds, live counts
 * or sounds. The patrol and the firefight need the 30000 wide room, and the car needs a hill with
 * a marker at either side.
 */
#include "engine/gfx/particles.hpp"
#include "ground/terrain/battlefield.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

class SceneryTest : public BattlefieldTest {
 protected:
  void open_long_room() { world.open(Room::level1_room, {.size = {30000, 2000}, .view_size = {1387, 780}}); }
};

TEST_F(SceneryTest, TheLowerOfTwoPlantsIsInFront) {
  EXPECT_LT(spawn(Kind::tree_1_no, {0, 1200}).depth, spawn(Kind::tree_alaf1, {0, 1190}).depth);
}

TEST_F(SceneryTest, APineCatchesFireOnceAndStays) {
  spawn(Kind::tree_kaj, {500, 500});
  spawn(Kind::obj_fx_controller);
  // Taken before the blasts, so that only what the two of them add is measured; both hit the pine,
  // yet one system is added.
  const int systems = game.particles.system_count();
  spawn(Kind::ex5_obj, {500, 500});
  spawn(Kind::ex5_obj3, {500, 500});
  step(12);
  EXPECT_EQ(game.particles.system_count(), systems + 1);
  EXPECT_TRUE(world.exists(Kind::tree_kaj));
}

TEST_F(SceneryTest, ATreeFallsOnlyAfterTheLastBlast) {
  const Handle<> palm = spawn(Kind::tree2_obj, {500, 500});
  for (int blast = 0; blast < 20; ++blast) {
    spawn(Kind::ex5_obj, {500, 500});
    step(5);
  }
  step(10);
  EXPECT_TRUE(palm);
  // The palm stands before this call and is gone after it, so the frames in which it burns and
  // falls are run by the call itself.
  EXPECT_EQ(most_alive(Kind::fire_pat, 55), 1);
  EXPECT_FALSE(palm);
}

TEST_F(SceneryTest, AWreckSetsOffItsNeighboursInTurn) {
  for (const double x : {500, 580, 660, 1200}) spawn(Kind::tank_dkor1, {x, 500});
  // The blast is 80 from the first tank and the next two follow at gaps of 80; the last is 540
  // further on and survives.
  spawn(Kind::ex5_obj, {420, 500});
  step(200);
  EXPECT_EQ(world.count(Kind::tank_dkor1), 1);
}

TEST_F(SceneryTest, ACamelOutsideTheRoomWalksBack) {
  const Instance& west = spawn(Kind::camel, {-300, 500});
  const Instance& east = spawn(Kind::camel1, {8300, 500});
  step(15);
  EXPECT_EQ(west.speed_x(), 1);
  EXPECT_EQ(east.speed_x(), -1);
  EXPECT_EQ(east.scale.x, -1);
}

TEST_F(SceneryTest, ACarKeepsToAHillAndTurnsAtTheMarkers) {
  open_battlefield(
      "terrain = [[1000, 0], [1800, 140], [2600, 0]]\n"
      "instances = [{ kind = 'com_obj', x = 900 }, { kind = 'back_obj', x = 2800 }, { kind = 'car_cite', x = "
      "2700 }]");
  const Battlefield field{world.room_plan()};
  const Instance& car = *world.first(Kind::car_cite);
  for (int frame = 0; frame < 2500; ++frame) {
    step();
    ASSERT_NEAR(car.position.y, field.ground_at(car.position.x), 4);
    // 1850 plus or minus 950 is 900 to 2800, the places of the two markers.
    ASSERT_NEAR(car.position.x, 1850, 950);
    // Negative only while scale and speed have opposite signs, so the picture must flip in the
    // same frame as the turn, and a standing car fails too.
    ASSERT_LT(car.scale.x * car.speed_x(), 0);
  }
}

TEST_F(SceneryTest, TheTankerTakesItsStationAndThePatrolKeepsItsBeat) {
  open_long_room();
  const Instance& tanker = spawn(Kind::air_747, {500, 0});
  const Instance& patrol = spawn(Kind::objhgt11, {22000, 900});
  double west = 22000;
  double east = 22000;
  for (int frame = 0; frame < 2000; ++frame) {
    step();
    west = std::min(west, patrol.position.x);
    east = std::max(east, patrol.position.x);
  }
  EXPECT_EQ(tanker.position.y, 345);
  // Accepts 20387 to 20437, so the patrol has to reach its bound and may overshoot it by 50 at
  // most.
  EXPECT_NEAR(west, 20437 - 25, 25);
  EXPECT_NEAR(east, 23837 + 35, 35);
}

TEST_F(SceneryTest, TheDistantBattleIsHeardOnlyNearTheJet) {
  constexpr SoundName firefight = "ter_sound_iraq3"_sound;
  open_long_room();
  spawn(Kind::objhg11111, {19000, 1800});
  EXPECT_GT(most_alive(Kind::ex_sky_raket2, 30), 0);
  EXPECT_EQ(played(firefight), 0);

  Instance& jet = world.create<Instance>(Kind::obj_airplane, {18000, 1000});
  step(20);
  EXPECT_EQ(played(firefight), 1);
  // From 1000 away the jet hears the battle; at 2000 the sound has to stop, not just fail to start
  // again.
  jet.position.x = 17000;
  step(10);
  EXPECT_FALSE(game.audio.is_playing(firefight));
}

}  // namespace
}  // namespace parvaz
