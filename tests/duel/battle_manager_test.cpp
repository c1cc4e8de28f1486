#include <gtest/gtest.h>

#include <algorithm>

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

// A record that names no skill flies its whole team at 2.
TEST_F(DuelBattle, AnOpponentWithoutADifficultyFliesAtTwo) {
  game.state<DuelRecords>().vs_opponent = Opponent{.aircraft_id = 5, .wingmen = {{.aircraft_id = 1}}};
  start();
  int red = 0;
  for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
    if (fighter.team != Team::red) continue;
    ++red;
    EXPECT_EQ(fighter.ai_difficulty, 2);
  }
  EXPECT_EQ(red, 2);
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

// With nobody else in the sky, the two teams take off, meet and fight it out; the side left flies home and
// lands where it stood. One that was crippled sinks into the ground instead.
TEST_F(DuelBattle, BothTeamsTakeOffFightAndTheSurvivorsLand) {
  world.create<StandIn>(Kind::t2_obj, {7200, 2150}).set_mask(Rect::around({}, {14400, 100}));
  hire(3);
  game.state<DuelRecords>().vs_wingman_2 = PlayerWingman{.name = Label{"یار"}, .aircraft_id = 3};
  game.state<DuelRecords>().vs_opponent =
      Opponent{.aircraft_id = 3, .difficulty = 2, .wingmen = {{.aircraft_id = 3}}};
  start();
  std::vector<Handle<DuelFighter>> all;
  for (DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) all.emplace_back(fighter);
  ASSERT_EQ(all.size(), 4u);
  const auto alive = [&](Team team) { return online_alive_count(world, team); };
  bool all_up = false;
  frames_while(
      [&] {
        all_up = all_up || std::ranges::all_of(all, [](const Handle<DuelFighter>& each) {
                   return each && each->ai_flight_state == AiFlightState::in_combat;
                 });
        return alive(Team::red) > 0 && alive(Team::blue) > 0;
      },
      30000);
  EXPECT_TRUE(all_up);
  ASSERT_TRUE(alive(Team::red) == 0 || alive(Team::blue) == 0) << "nobody won the fight";
  const Team survivors = alive(Team::red) > 0 ? Team::red : Team::blue;
  ASSERT_GT(alive(survivors), 0);
  const auto flying = [&] {
    return std::ranges::any_of(all, [&](const Handle<DuelFighter>& each) {
      return each && each->joon > 0 && each->ai_flight_state != AiFlightState::landed;
    });
  };
  EXPECT_LT(frames_while(flying, 30000), 30000);
  step(2);
  for (const Handle<DuelFighter>& each : all) {
    if (each && each->joon > 0) {
      EXPECT_EQ(each->position, each->start);
    }
  }
  // Without the player's jet, a blue side left in the sky wins once it has landed.
  step(40);
  EXPECT_TRUE(world.exists(survivors == Team::blue ? Kind::win_obj1 : Kind::game_over_plan));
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
