#include <gtest/gtest.h>

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "battle/sortie_file.hpp"
#include "campaign/convoy/convoy_challenge.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "mission/battle_end.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/game_test.hpp"
#include "weapons/munitions/launch.hpp"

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

// After the jet is lost and the offer given up, the defeat screen stands and the convoy drives on; lives
// that run out then pay nothing.
TEST_F(ConvoyTest, GivingUpEndsTheBattleWithoutTheReward) {
  enter();
  battle().anime_number_red = 1000;
  fly(convoy_cycle_steps);
  ASSERT_EQ(shown().padash, convoy_cycle_reward);
  world.spawn(Kind::game_over_plan, world.view.top_left() + Vec2{400, 240});  // as the give-up opens it
  step();
  const int coins = game.state<Wallet>().coin1;
  battle().anime_number_red = 0;
  step(120);
  EXPECT_EQ(played("coin_many"_sound), 0);
  EXPECT_EQ(world.count(Kind::game_over_plan), 1);
  EXPECT_EQ(game.state<Wallet>().coin1, coins);
}

// While play is frozen the countdown stands and no unit is sent, and none is owed afterwards.
TEST_F(ConvoyTest, WhileFrozenTheCountdownStandsAndSpawnsAreSkipped) {
  enter();
  battle().anime_number_red = 1000;
  const auto convoy_size = [this] {
    int units = 0;
    for (const Kind kind :
         {Kind::jeep_new_obj, Kind::tank_new_obj1, Kind::soljer_new_obj, Kind::nafar_new_obj1,
          Kind::mig23_obj11106, Kind::motor_new_obj, Kind::jeep_new_obj1, Kind::car_new_obj11,
          Kind::car_new_obj1, Kind::anti_new_obj1, Kind::anti_new_obj2})
      units += world.count(kind);
    return units;
  };
  fly(5);
  battle().freezes = 1;
  const int shown_seconds = shown().s;
  const int units = convoy_size();
  fly(600);  // longer than the spawner's longest wait
  EXPECT_EQ(shown().s, shown_seconds);
  EXPECT_EQ(convoy_size(), units);
  battle().freezes = 0;
  fly(140);
  EXPECT_LE(convoy_size(), units + 1) << "nothing was kept back";
  fly(120);
  EXPECT_GE(convoy_size(), units + 1) << "the spawner kept its pace";
}

// The cockpit's guided missile here is the convoy's own, which finds a truck on the road by itself.
TEST_F(ConvoyTest, TheGuidedMissileIsTheConvoysOwnAndRunsDownATruck) {
  enter();
  battle().anime_number_red = 1000;
  Instance& truck = spawn(Kind::car_new_obj1, {3900, 1880});
  const Handle<> handle{truck};
  fly();
  Loadout& loadout = game.state<Loadout>();
  loadout.number_hdraket = 2;
  fire_guided_missile(game, *player_jet(world));
  EXPECT_EQ(world.count(Kind::racket_hdaet_obj_grap), 1);
  EXPECT_EQ(world.count(Kind::racket_hdaet_obj), 0);
  EXPECT_EQ(loadout.number_hdraket, 1);
  for (int frame = 0; frame < 300 && handle; ++frame) fly();
  EXPECT_FALSE(handle);
}

TEST_F(ConvoyTest, TheUnitsPaceRisesWithTheEndlessClockThere) {
  enter();
  battle().anime_number_red = 1000;
  const double at_start = battle_mode(game).endless_timer(game);
  fly(600);
  EXPECT_GT(battle_mode(game).endless_timer(game), at_start);
}

// Low over the road, where the closest view is, a fighter that fires along its line of fire, from behind
// the jet, ahead of it or diving on it, is on the screen.
TEST_F(ConvoyTest, LowOverTheRoadTheFightersLineOfFireIsInView) {
  constexpr double line_of_fire = 600;
  constexpr double fighter_half_length = 40;
  enter();
  Instance* jet = world.first(Kind::obj_airplane);
  ASSERT_NE(jet, nullptr);
  for (const double heading : {0.0, 180.0}) {
    jet->position = {heading == 0 ? 1500.0 : 5500.0, 1790};
    for (int frame = 0; frame < 240; ++frame) {
      jet->position.y = 1790;
      jet->set_motion(heading, 11);
      if (Health* health = health_of(*jet)) health->joon = 100;
      step();
    }
    const double reach = line_of_fire + fighter_half_length;
    for (const double bearing : {0.0, 45.0, 135.0, 180.0}) {
      EXPECT_TRUE(world.view.contains(jet->position + polar(reach, bearing)))
          << "flying " << heading << ", a fighter at " << bearing;
    }
  }
}

// At the top of the room the jet is drawn below the radar and the status display, which take the upper
// quarter of the screen.
TEST_F(ConvoyTest, AtTheTopOfTheRoomTheJetIsClearOfTheDisplays) {
  constexpr double displays_gui_height = 300;
  enter();
  Instance* jet = world.first(Kind::obj_airplane);
  ASSERT_NE(jet, nullptr);
  for (int frame = 0; frame < 240; ++frame) {
    jet->position = {1800, 70};
    jet->set_motion(180, 10);
    step();
  }
  const double gui_y = (jet->position.y - world.view.top) * game.screen.gui_size().y / world.view.height();
  EXPECT_GT(gui_y, displays_gui_height);
}

TEST_F(ConvoyTest, TheLoaderOpensTheBattleByItself) {
  open_empty_room();
  spawn(Kind::load_new_grap, {440, 220});
  step(15);
  EXPECT_EQ(world.room(), Room::benhaet_room_grap);
}

// The loading room tells the challenge and waits for its start button, with a way back.
TEST_F(ConvoyTest, TheLoadingRoomWaitsForTheStartButton) {
  ASSERT_TRUE(world.go_to(Room::background_loding_grap));
  step(600);
  ASSERT_EQ(world.room(), Room::background_loding_grap);
  EXPECT_EQ(world.count(Kind::back_obj_ui), 1);
  const Instance* start = world.first(Kind::play_obj_ui_chalsh);
  ASSERT_NE(start, nullptr);
  driver.tap(world.room_to_gui(start->position));
  step(5);
  EXPECT_EQ(world.room(), Room::benhaet_room_grap);
}

// The defeat screen of the convoy says why it came: the lives ran out, or the jet was lost first.
TEST_F(ConvoyTest, TheDefeatSaysWhyTheConvoyWon) {
  enter();
  battle().anime_number_red = 0;
  EXPECT_EQ(defeat_reason(game), "کاروان از خط گذشت و هر ۷ جان از دست رفت");
  battle().anime_number_red = 3;
  EXPECT_EQ(defeat_reason(game), "جنگنده از دست رفت و کاروان بی‌مانع ماند");
  ASSERT_TRUE(world.go_to(level_room(25)));
  step();
  EXPECT_EQ(defeat_reason(game), "") << "elsewhere the title tells it";
}

// Both ways in take the jet from the file of the selected jet, when there is one, and write the sortie and
// the easy difficulty before they leave.
TEST_F(ConvoyTest, TheStartButtonAndTheLoaderTakeTheSavedJetAndWriteTheSortie) {
  Fleet& fleet = game.state<Fleet>();
  Progress& progress = game.state<Progress>();
  for (const bool by_button : {true, false}) {
    SCOPED_TRACE(by_button ? "the button" : "the loader");
    open_empty_room();
    game.saves.write("457_q2rt.dat", SaveRecord{}.set("Damage_su_f5", 3));
    fleet.air_select = 0;
    progress.hard_level = 3;
    game.saves.remove(sortie_file);
    int steps_to_battle = 0;  // from the press, or the loader's creation, until the sortie is written
    if (by_button) {
      const Vec2 middle{960, 540};
      Instance& button = spawn(Kind::play_obj_ui_chalsh, world.gui_to_room(middle));
      step(9);
      EXPECT_EQ(button.alpha, 0) << "it shows only after a moment";
      step(30);
      EXPECT_GT(button.alpha, 0.2);
      driver.tap(middle);
      EXPECT_TRUE(world.exists(Kind::load_plase));
      steps_to_battle = 1;  // the release
    } else {
      spawn(Kind::load_new_grap, {440, 220});
    }
    EXPECT_EQ(fleet.air_select, 3);
    steps_to_battle += frames_while([&] { return !game.saves.read(sortie_file); }, 20);
    EXPECT_EQ(steps_to_battle, by_button ? 3 : 10);
    step();
    ASSERT_EQ(world.room(), Room::benhaet_room_grap);
    EXPECT_EQ(game.saves.read(sortie_file)->whole("Damage0", -1), 3);
    EXPECT_EQ(progress.hard_level, 1);
    EXPECT_EQ(game.saves.read("hardd.dat")->whole("hard"), 1);
  }
}

// Without the file the jet stays as chosen.
TEST_F(ConvoyTest, WithoutASavedJetTheLoaderKeepsTheSelectedOne) {
  game.saves.remove("457_q2rt.dat");
  game.state<Fleet>().air_select = 4;
  open_empty_room();
  spawn(Kind::load_new_grap, {440, 220});
  step(15);
  EXPECT_EQ(world.room(), Room::benhaet_room_grap);
  EXPECT_EQ(game.state<Fleet>().air_select, 4);
}

}  // namespace
}  // namespace parvaz
