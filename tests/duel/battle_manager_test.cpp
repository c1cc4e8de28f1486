#include <gtest/gtest.h>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "core/rooms.hpp"
#include "duel/matchmaking.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {
namespace {

class DuelBattle : public GameTest {
 protected:
  DuelBattle() { world.open(Room::level1_room_online, {.size = {14400, 2200}, .view_size = {1387, 780}}); }

  void hire(int jet) {
    game.state<DuelRecords>().vs_wingman_1 = PlayerWingman{.name = Label{"یار"}, .aircraft_id = jet};
  }
  void start() { spawn(Kind::obj_ui_manager_game); }
  DuelFighter* wingman() { return world.first<DuelFighter>(Kind::anim1air); }
};

TEST_F(DuelBattle, WithNobodyLeftOnBlueItIsLostAfterTheGraceAndAnotherNinetyFrames) {
  start();
  EXPECT_EQ(frames_while([&] { return !world.exists(Kind::game_over_plan); }, 400), 91 + 90);
}

TEST_F(DuelBattle, TheOpponentsTeamAndTheWingmenStandOnTheirSpots) {
  hire(3);
  game.state<DuelRecords>().vs_opponent =
      Opponent{.aircraft_id = 5, .level = 12, .difficulty = 3, .wingmen = {{.aircraft_id = 1}, {}, {}}};
  start();
  std::vector<std::pair<double, Team>> spots;
  for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
    spots.emplace_back(fighter.position.x, fighter.team);
    EXPECT_EQ(fighter.position.y, 2016);
    // The wingmen's skill is drawn about 4, from level 12.
    EXPECT_GE(fighter.ai_difficulty, 3);
  }
  const std::vector<std::pair<double, Team>> expected{
      {768, Team::red}, {352, Team::red}, {64, Team::red}, {11616, Team::blue}};
  EXPECT_EQ(spots, expected);
}

// The player's jet is lost and nothing red is left: the wingman is to fly home and land first.
TEST_F(DuelBattle, AWingmanWinsAloneOnceHeHasLanded) {
  Handle<> jet = world.create<HangingJet>(Kind::obj_airplane, {8000, 1000});
  hire(2);
  start();
  step(200);
  jet->destroy();
  const Handle<DuelFighter> alone = wingman();
  ASSERT_TRUE(alone);
  frames_while([&] { return alone && alone->ai_flight_state != AiFlightState::landed; }, 20000);
  ASSERT_TRUE(alone);
  EXPECT_FALSE(world.exists(Kind::win_obj1));
  EXPECT_EQ(frames_while([&] { return !world.exists(Kind::win_obj1); }, 200), 31);
  EXPECT_FALSE(world.exists(Kind::game_over_plan));
}

// A pause freezes every fighter and the manager.
TEST_F(DuelBattle, APauseChangesNothing) {
  world.create<HangingJet>(Kind::obj_airplane, {8000, 1000});
  hire(2);
  start();
  step(300);
  const Handle<DuelFighter> flying = wingman();
  ASSERT_TRUE(flying);
  const Vec2 before = flying->position;
  spawn(Kind::puse_kadr);
  step(600);
  EXPECT_EQ(flying->position, before);
  EXPECT_FALSE(world.exists(Kind::game_over_plan));
  EXPECT_FALSE(world.exists(Kind::win_obj1));
  world.destroy_all(Kind::puse_kadr);
  step(60);
  EXPECT_NE(flying->position, before);
}

TEST_F(DuelBattle, ASuspendedJetIsStillFlying) {
  world.create<HangingJet>(Kind::obj_airplane, {8000, 1000}).suspend();
  start();
  step(400);
  EXPECT_FALSE(world.exists(Kind::game_over_plan));
}

}  // namespace
}  // namespace parvaz
