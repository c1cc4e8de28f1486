/*
 * Checks the camera in two ways: the zoom functions by their numbers alone, then the whole camera
 * by flying a jet and reading world.view once it has settled. The camera moves gradually, so the
 * tests step many frames before they compare.
 */
#include "core/settings.hpp"
#include "flight/camera/zoom.hpp"
#include "tests/flight/jet_test.hpp"

namespace parvaz {
namespace {

TEST(Zoom, WidensWithAltitudeWithinTheRoom) {
  const auto height = [](double y, double room_height, bool on_ground = false) {
    // Turns the zoom factor into the height of room shown, which is easier to compare with the
    // room's own.
    return 780 * altitude_zoom(y, on_ground, {8000, room_height}, {1387, 780});
  };
  EXPECT_NEAR(height(1250, 1300), 780, 1e-6);
  EXPECT_NEAR(height(1250, 1300, true), 0.85 * 780, 1e-6);
  EXPECT_NEAR(height(650, 1300), 1150, 1e-6);
  // Near the top, the view is capped at 95 % of the room's height.
  EXPECT_NEAR(height(100, 1300), 0.95 * 1300, 1e-6);
  EXPECT_NEAR(height(1000, 2000), 1150 * 1.431, 1);
}

TEST(Zoom, InterpolatesATable) {
  // An empty table gives no zoom, and heights beyond either end take the value of that end.
  EXPECT_EQ(zoom_from_height(5, {}), 1);
  EXPECT_EQ(zoom_from_height(-5, pts_airplane_default), 2);
  EXPECT_NEAR(zoom_from_height(130, pts_airplane_default), 1.9, 1e-9);
  EXPECT_EQ(zoom_from_height(9000, pts_airplane_manage), 1.1);
}

using CameraTest = JetTest;

TEST_F(CameraTest, SettlesAheadOfTheAimPointAndStaysWhenTheJetIsGone) {
  game.state<Settings>().zoom_on_off = false;
  for (const auto& [heading, ahead] : {std::pair{0, 320}, {180, -320}}) {
    fly(heading, mid_air, 0);
    step(300);
    // The view leads by 320 px in the direction of flight and looks 120 px below the aim point.
    EXPECT_LT(distance(world.view.centre(), mid_air + Vec2{1.0 * ahead, 120}), 1) << heading;
  }
  jet().discard();
  const Vec2 centre = world.view.centre();
  step(30);
  EXPECT_LT(distance(world.view.centre(), centre), 1e-6);
}

TEST_F(CameraTest, KeepsTheWindowsShapeAndTheRoomsBoundsThroughAResize) {
  fly(90, {100, 200});
  step(200);
  driver.resize({2400, 1080});
  step(2);
  EXPECT_NEAR(world.view.width() / world.view.height(), 2400.0 / 1080, 0.01);
  EXPECT_GE(world.view.left, 32 - 1e-6);
  EXPECT_GE(world.view.top, 32 - 1e-6);
}

TEST_F(CameraTest, SweepsStraysButNoService) {
  // The limit itself is still inside: 8600 stays and 8601 goes.
  const Handle<> on_the_line = world.create<Dummy>(Kind::box1, {8600, 0});
  const Handle<> stray = world.create<Dummy>(Kind::box1, {8601, 0});
  const Handle<> service = world.create<Dummy>(Kind::box1, {-9000, 0});
  service->persistent = true;
  step(100);
  EXPECT_TRUE(on_the_line);
  EXPECT_FALSE(stray);
  EXPECT_TRUE(service);
}

TEST_F(CameraTest, InADuelItGoesOnWithTheNearestAlly) {
  struct Fighter final : Instance, Health, TeamMember {
    Fighter(const Spawn& spawn, Team side) : Instance(spawn), TeamMember{side} {}
  };
  open_empty_room(Room::level1_room_online);
  spawn(Kind::fllowe_mouse, {4000, 600});
  // Closest of the three, but on the other side, so it must be passed over.
  world.create<Fighter>(Kind::anim1air, {4100, 500}, Team::red);
  auto& nearer = world.create<Fighter>(Kind::anim1air, {3000, 500}, Team::blue);
  world.create<Fighter>(Kind::anim1air, {6000, 500}, Team::blue);
  step(300);
  // 3000 plus a lead of 220; once that ally's joon is 0, the one at 6000 gives 6220.
  EXPECT_NEAR(world.view.centre().x, 3220, 1);
  nearer.joon = 0;
  step(300);
  EXPECT_NEAR(world.view.centre().x, 6220, 1);
}

TEST_F(CameraTest, TheOlderOneZoomsInBandsAndCrashesALowJet) {
  world.open(Room::benhaet_room_grap, {.size = {8000, 2000}, .view_size = {1387, 780}});
  spawn(Kind::fllowe_mouse1101);
  spawn(Kind::obj_airplane, {7000, 1300});
  step(200);
  EXPECT_NEAR(world.view.height(), 1.8 * 780, 1);
  // Only 100 px above the floor of a room 2000 high.
  jet().position.y = 1900;
  step(10);
  EXPECT_FALSE(world.exists(Kind::obj_airplane));
}

}  // namespace
}  // namespace parvaz
