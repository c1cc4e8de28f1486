#include "battle/kills.hpp"
#include "core/menu_state.hpp"
#include "core/ui/palette.hpp"
#include "engine/gfx/particles.hpp"
#include "tests/mission/mission_test.hpp"
#include "tests/support/scripted_adverts.hpp"

namespace parvaz {
namespace {

class OlderLevelEnd : public MissionTest {
 protected:
  // A finger held on the point for some frames.
  void hold(Vec2 at, int frames) {
    game.input.touch_down(0, at);
    step(frames);
    game.input.touch_up(0, at);
    step();
  }

  ScriptedAdverts& network = ScriptedAdverts::install(game);
};

// The coins that it shows are the coins that it takes, through the ledger, from a balance that holds them.
TEST_F(OlderLevelEnd, TheCoinContinueStandsOnlyForWhatItTakes) {
  for (const auto& [coins, offered] : {std::pair{499, false}, {500, true}}) {
    enter(Room::level3_room);
    wallet.coin1 = coins;
    launch_jet().joon = 0;
    step();
    spawn(Kind::viseo_obj1097);
    EXPECT_EQ(world.exists(Kind::coin_reg_obj1), offered) << coins;
  }
  loadout.number_flar = 0;
  hold({880, 570}, 2);
  EXPECT_EQ(wallet.coin1, 0);
  EXPECT_EQ(game.state<CoinLedger>().coin_event_queue.back().delta, -500);
  EXPECT_EQ(world.count(Kind::obj_airplane), 1);
  EXPECT_EQ(loadout.number_flar, 5);
  EXPECT_FALSE(world.exists(Kind::coin_reg_obj1) || world.exists(Kind::viseo_obj1097));
}

TEST_F(OlderLevelEnd, TheRowActsOnAHeldFingerUnlessTheSettingsAreOpen) {
  enter(Room::level3_room);
  spawn(Kind::next_obj);
  game.state<MenuState>().stting_open = true;
  hold({962, 512}, 3);
  EXPECT_EQ(world.room(), Room::level3_room);
  game.state<MenuState>().stting_open = false;
  game.state<KillLog>()[KillCounter::a_tank_des].kills = 3;
  game.state<KillLog>().coin_give = 40;
  hold({962, 512}, 1);
  EXPECT_EQ(world.room(), Room::map_room);
  EXPECT_EQ(game.state<KillLog>()[KillCounter::a_tank_des].kills, 0);
  EXPECT_EQ(game.state<KillLog>().coin_give, 0);

  // Over a defeat screen the row stands higher; the home button waits a moment.
  enter(Room::level3_room);
  spawn(Kind::game_over_plan);
  spawn(Kind::hoom_obj);
  hold({337, 490}, 10);
  EXPECT_EQ(world.room(), Room::level3_room);
  hold({337, 490}, 10);
  EXPECT_EQ(world.room(), Room::room4);
}

// Resume takes the row away, with the effects that stood over the frozen battle, and keeps the tally.
TEST_F(OlderLevelEnd, ResumeClearsTheRowAndTheEffects) {
  enter(Room::level3_room);
  for (const Kind kind : {Kind::hoom_obj, Kind::next_obj, Kind::play_obj}) spawn(kind);
  game.state<KillLog>()[KillCounter::a_tank_des].kills = 2;
  game.particles.effect(Effect::smoke, {4000, 300}, 1, Palette::steel);
  ASSERT_GT(game.particles.total_count(), 0);
  hold({1593, 512}, 9);
  EXPECT_FALSE(world.exists(Kind::hoom_obj) || world.exists(Kind::next_obj) || world.exists(Kind::play_obj));
  EXPECT_EQ(game.particles.total_count(), 0);
  EXPECT_EQ(game.state<KillLog>()[KillCounter::a_tank_des].kills, 2);
}

TEST_F(OlderLevelEnd, RetryIsNoButtonInTheIsisRooms) {
  enter(Room::isis_room11);
  world.spawn(Kind::try_agn_obj);
  EXPECT_FALSE(world.exists(Kind::try_agn_obj));
  enter(Room::level3_room);
  world.spawn(Kind::try_agn_obj);
  EXPECT_TRUE(world.exists(Kind::try_agn_obj));
}

TEST_F(OlderLevelEnd, TheEndLevelButtonWinsOnlyWhileTheJetFliesLowEnough) {
  enter(Room::level3_room);
  PlayerAircraft& jet = launch_jet({4000, 60});
  battle.invent_view = true;
  spawn(Kind::end_leve_obj);
  jet.position.y = 60;
  hold({588, 35}, 1);
  EXPECT_FALSE(world.exists(Kind::win_obj1));
  jet.position.y = 500;
  hold({588, 35}, 1);
  EXPECT_TRUE(world.exists(Kind::win_obj1));
}

}  // namespace
}  // namespace parvaz
