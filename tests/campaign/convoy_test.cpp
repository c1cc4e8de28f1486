#include <gtest/gtest.h>

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "campaign/convoy/convoy_challenge.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

class ConvoyTest : public GameTest {
 protected:
  void enter() {
    ASSERT_TRUE(world.go_to(Room::benhaet_room_grap));
    step();
    controller = world.first<ConvoyController>(Kind::control_anime_new);
    ASSERT_NE(controller, nullptr);
    // Only the countdown and the lives are tested here: the convoy comes from the west edge alone, and no
    // enemy fighter comes at all.
    world.destroy_all(Kind::control_anime_new);
    controller = world.spawn<ConvoyController>(Kind::control_anime_new, {-40, 1880});
  }
  // The jet is held high over the road and whole, so that play goes on.
  void fly(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      if (Instance* jet = world.first(Kind::obj_airplane)) {
        jet->position = {3600, 700};
        if (auto* health = dynamic_cast<Health*>(jet)) health->joon = 100;
      }
      step();
    }
  }
  ModeReadings& shown() { return world.first<StatusDisplay>(Kind::contrul_puy)->mode; }
  BattleState& battle() { return battle_state(game); }

  ConvoyController* controller = nullptr;
};

TEST_F(ConvoyTest, TheCountdownRunsFrom59To1AndEachCyclePaysTwoHundred) {
  enter();
  EXPECT_EQ(battle().anime_number_red, convoy_lives);
  battle().anime_number_red = 1000;
  fly(2);
  EXPECT_EQ(shown().s, 58);
  fly(convoy_cycle_steps - 3);
  EXPECT_EQ(shown().s, 1);
  EXPECT_EQ(shown().padash, 0);
  fly();
  EXPECT_EQ(shown().s, 59);
  EXPECT_EQ(shown().padash, convoy_cycle_reward);
  fly(convoy_cycle_steps);
  EXPECT_EQ(shown().padash, 2 * convoy_cycle_reward);
}

TEST_F(ConvoyTest, TheLastLifePaysTheRewardOnceAndClosesTheBattle) {
  enter();
  battle().anime_number_red = 1000;
  fly(convoy_cycle_steps);
  ASSERT_EQ(shown().padash, convoy_cycle_reward);
  battle().anime_number_red = 0;
  fly();
  EXPECT_EQ(played("coin_many"_sound), 1);
  EXPECT_EQ(world.count(Kind::game_over_plan), 1);
  battle().anime_number_red = -2;  // units that pass later take more
  fly(5);
  EXPECT_EQ(played("coin_many"_sound), 1);
  EXPECT_EQ(world.count(Kind::game_over_plan), 1);
}

TEST_F(ConvoyTest, TheUnitsPaceRisesWithTheEndlessClockThere) {
  enter();
  battle().anime_number_red = 1000;
  const double at_start = battle_mode(game).endless_timer(game);
  fly(600);
  EXPECT_GT(battle_mode(game).endless_timer(game), at_start);
}

TEST_F(ConvoyTest, TheLoaderOpensTheBattleByItself) {
  ASSERT_TRUE(world.go_to(Room::background_loding_grap));
  step(15);
  EXPECT_EQ(world.room(), Room::benhaet_room_grap);
}

}  // namespace
}  // namespace parvaz
