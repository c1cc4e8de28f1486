#include <gtest/gtest.h>

#include "air_ai/allied/escort_jet.hpp"
#include "air_ai/allied/refuelling_boom.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "campaign/operations/operation_runner.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "engine/world/world.hpp"
#include "flight/camera/zoom.hpp"
#include "flight/displays/status_display.hpp"
#include "flight/jet/jet.hpp"
#include "tests/support/game_test.hpp"
#include "weapons/enemy_missiles/missile_site.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

class OperationTest : public GameTest {
 protected:
  void enter(Room room) {
    ASSERT_TRUE(world.go_to(room));
    step();
    ASSERT_NE(player_jet(world), nullptr);
    player_jet(world)->resume_in_flight();
  }
  // The jet is held where the test puts it, whole and in the air.
  void hold_at(Vec2 at, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      if (PlayerAircraft* jet = player_jet(world)) {
        jet->position = at;
        jet->joon = 100;
      }
      step();
    }
  }
  ModeReadings& shown() { return world.first<StatusDisplay>(Kind::contrul_puy)->mode; }
  BattleState& battle() { return battle_state(game); }
  OperationRunner& runner() { return *world.first<OperationRunner>(Kind::manage_level); }
  // Of the sites that hold their fire, how many the mission has released.
  int released_sites() {
    int released = 0;
    for (const MissileSite& site : world.each<MissileSite>(Kind::s2_obj))
      released += site.cleared_to_launch();
    return released;
  }
};

TEST_F(OperationTest, EachOperationDrainsItsOwnRateInTheAirAndStopsAtTheBottom) {
  struct Case {
    Room room;
    double per_frame;
  };
  for (const Case& each : {Case{Room::benhaet_room_alvand, 0.01}, Case{Room::benhaet_room_baqdad, 0.009},
                           Case{Room::benhaet_room_h3, 0.03}}) {
    SCOPED_TRACE(static_cast<int>(each.room));
    enter(each.room);
    hold_at({22000, 300}, 30);
    battle().sokht = 50;
    hold_at({22000, 300}, 100);
    EXPECT_NEAR(battle().sokht, 50 - 100 * each.per_frame, 1e-6);
    EXPECT_FALSE(world.first<Jet>(Kind::obj_airplane)->fuel.exhausted());
    // The drain stops just above empty, and there the tank is dry: the jet glides.
    battle().sokht = 0.011;
    hold_at({22000, 300}, 5);
    EXPECT_GE(battle().sokht, 0);
    EXPECT_LE(battle().sokht, 0.011);
    EXPECT_TRUE(world.first<Jet>(Kind::obj_airplane)->fuel.exhausted());
  }
}

// The Arvand operation flies the F-5M whatever the player chose; when its room ends, also after a restart
// of it, the player's own choice is back.
TEST_F(OperationTest, TheOperationsOwnJetLeavesThePlayersChoiceAsItWas) {
  game.state<Fleet>().air_select = 5;
  save_selected_jet(game);
  enter(Room::benhaet_room_alvand);
  hold_at({22000, 300}, 10);
  EXPECT_EQ(game.state<Fleet>().air_select, 1);
  world.restart_room();
  step();
  hold_at({22000, 300}, 10);
  EXPECT_EQ(game.state<Fleet>().air_select, 1);
  open_empty_room();
  step();
  EXPECT_EQ(game.state<Fleet>().air_select, 5);
}

TEST_F(OperationTest, FlyingHighOverTheReactorsApproachIsSeenAndLowIsNot) {
  enter(Room::benhaet_room_h3);
  hold_at({22000, 1600}, 30);
  // High before the sites: seen, and the warning sounds 50 frames later.
  hold_at({16000, 1000}, 10);
  EXPECT_TRUE(shown().red_h);
  EXPECT_TRUE(runner().cr2);
  hold_at({16000, 1600}, 38);
  EXPECT_FALSE(shown().red_h);
  EXPECT_EQ(played("up_speed_sound"_sound), 0);
  hold_at({16000, 1600}, 3);
  EXPECT_EQ(played("up_speed_sound"_sound), 1);
  EXPECT_EQ(released_sites(), 0);

  // Low through the sites' stretch: nothing is released and nobody is called.
  hold_at({12000, 1500}, 300);
  EXPECT_FALSE(shown().red_h);
  EXPECT_EQ(world.count(Kind::mig21_obj2), 0);
  EXPECT_EQ(released_sites(), 0);

  // High there: the sites are released and, 200 frames after the jet was last seen, interceptors come.
  hold_at({12000, 1000}, 5);
  EXPECT_TRUE(shown().red_h);
  EXPECT_EQ(released_sites(), world.count(Kind::s2_obj));
  hold_at({12000, 1600}, 199);
  EXPECT_EQ(world.count(Kind::mig21_obj2), 0);
  hold_at({12000, 1600}, 2);
  EXPECT_EQ(world.count(Kind::mig21_obj2), 1);
  const Instance* fighter = world.first(Kind::mig21_obj2);
  EXPECT_GE(fighter->position.x, 2800);
  EXPECT_LE(fighter->position.x, 3100);
}

TEST_F(OperationTest, TheAlertCounterRunsOnlyPastTheRadarZoneAndReleasesTheSitesAtSeven) {
  enter(Room::benhaet_room_h3);
  hold_at({22000, 1600}, 30);
  hold_at({8000, 1600}, 60);
  EXPECT_FALSE(shown().alarm_show);
  hold_at({8000, 1600}, 1);
  EXPECT_TRUE(shown().alarm_show);
  EXPECT_EQ(shown().alarm_jet, 1);
  EXPECT_TRUE(runner().upp);
  // High once the zone is behind it, the jet is not seen.
  hold_at({8000, 1000}, 180);
  EXPECT_FALSE(shown().red_h);
  EXPECT_EQ(shown().alarm_jet, 2);
  // Outside the zone the counter hides and keeps its value.
  hold_at({9000, 1600}, 180);
  EXPECT_FALSE(shown().alarm_show);
  EXPECT_EQ(shown().alarm_jet, 2);
  hold_at({8000, 1600}, 180 * 4);
  EXPECT_EQ(shown().alarm_jet, 6);
  EXPECT_EQ(released_sites(), 0);
  hold_at({8000, 1600}, 180);
  EXPECT_EQ(shown().alarm_jet, 8);
  EXPECT_EQ(released_sites(), world.count(Kind::s2_obj));
}

TEST_F(OperationTest, TheReceptacleOnTheBoomsTipRefuelsTheJetToNinetyNineAndLetsItFlyOn) {
  enter(Room::benhaet_room_h3);
  hold_at({22000, 1600}, 30);
  auto* boom = world.first<RefuellingBoom>(Kind::lol_ful);
  PlayerAircraft& jet = *player_jet(world);

  // Out of reach the markers are hidden; within it they are shown and the sound plays once.
  battle().sokht = 40;
  hold_at(boom->position + Vec2{1500, 300}, 3);
  EXPECT_FALSE(world.first(Kind::targ_ful1)->visible);
  hold_at(boom->position + Vec2{600, 300}, 3);
  EXPECT_TRUE(world.first(Kind::targ_ful1)->visible);
  EXPECT_TRUE(world.first(Kind::targ_ful11)->visible);
  EXPECT_EQ(played("sokht_rsan_sound"_sound), 1);
  EXPECT_EQ(battle().tekup, FlightState::airborne);

  jet.steer_to(180);
  hold_at(boom->tip() - RefuellingBoom::receptacle_of({}, 180));
  EXPECT_EQ(battle().tekup, FlightState::refuelling);
  const double before = battle().sokht;
  step(10);
  EXPECT_NEAR(battle().sokht, before + 10 * RefuellingBoom::fill_rate, 1e-9);
  EXPECT_LT(distance(RefuellingBoom::receptacle_of(jet.position, 180), boom->tip()), 0.5);
  const Loadout carried = game.state<Loadout>();

  EXPECT_LT(frames_while([&] { return battle().tekup == FlightState::refuelling; }), 200);
  EXPECT_GE(battle().sokht, RefuellingBoom::full_at);
  // The camera closes in on the boom, where its height alone would have it see far wider.
  const Vec2 usual_view = world.default_view_size();
  EXPECT_GT(altitude_zoom(jet.position.y, false, world.room_size(), usual_view), 1.3);
  EXPECT_LT(world.view.size().y, 1.1 * usual_view.y);
  EXPECT_EQ(game.state<Loadout>().number_bomb1, carried.number_bomb1);
  step();
  EXPECT_FALSE(world.first(Kind::targ_ful1)->visible);
  // The markers rest, even with the jet on the tip again and its tank below full.
  battle().sokht = 50;
  hold_at(boom->tip() - RefuellingBoom::receptacle_of({}, 180), RefuellingBoom::rest_frames - 5);
  EXPECT_EQ(battle().tekup, FlightState::airborne);
  hold_at(boom->tip() - RefuellingBoom::receptacle_of({}, 180), 10);
  EXPECT_EQ(battle().tekup, FlightState::refuelling);
}

TEST_F(OperationTest, TheTankerTurnsForHomeOnceTheReactorHasGone) {
  enter(Room::benhaet_room_h3);
  hold_at({22000, 1600}, 30);
  const Instance* tanker = world.first(Kind::air_747);
  EXPECT_LT(tanker->scale.x, 0);
  EXPECT_GT(tanker->speed_x(), 0);
  world.destroy_all(Kind::oserak_raktor);
  hold_at({22000, 1600}, 2);
  EXPECT_GT(tanker->scale.x, 0);
  EXPECT_LT(tanker->speed_x(), 0);
  EXPECT_GT(world.first(Kind::lol_ful)->angle, 180);
  EXPECT_LT(world.first(Kind::lol_ful)->angle, 270);
}

TEST_F(OperationTest, OverTheReactorTheLeadEscortDivesAtTheSplitAndTheOthersPart) {
  enter(Room::benhaet_room_h3);
  hold_at({28000, 900}, 30);
  ASSERT_EQ(world.count(Kind::obj_airplane1), 3);
  EscortJet* by_tag[4]{};
  for (EscortJet& escort : world.each<EscortJet>(Kind::obj_airplane1)) by_tag[escort.tag] = &escort;
  ASSERT_TRUE(by_tag[1] && by_tag[2] && by_tag[3]);
  EscortJet& lead = *by_tag[3];
  EXPECT_NE(lead.frame, 29);
  lead.position = {18125, 900};
  hold_at({18300, 900}, 10);
  ASSERT_LT(lead.position.x, 18113);
  EXPECT_EQ(lead.frame, 29);
  EXPECT_NEAR(lead.aim.y, 1577, 1e-9);
  EXPECT_LT(lead.aim.x, lead.position.x - 1900);
  EXPECT_EQ(by_tag[1]->aim, (Vec2{world.room_size().x, 10}));
  EXPECT_EQ(by_tag[2]->aim.y, 200);
  EXPECT_GT(by_tag[2]->aim.x, by_tag[2]->position.x);

  // Short of the reactor it runs in fast, bombing, and the radar zone is over for the player.
  const Loadout carried = game.state<Loadout>();
  int falling = 0;
  for (int frame = 0; frame < 600; ++frame) {
    lead.position = {8400, 1500};
    hold_at({9000, 1500});
    for (const Bomb& bomb : world.each<Bomb>(Kind::bomb))
      falling += bomb.active && bomb.visible && bomb.gravity > 0;
  }
  EXPECT_EQ(lead.cruise_speed, 12);
  EXPECT_TRUE(runner().upp);
  EXPECT_GT(falling, 0);
  EXPECT_EQ(game.state<Loadout>().number_bomb1, carried.number_bomb1);
}

TEST_F(OperationTest, AnEscortFliesOnPastItsPointAndCirclesNoPointThatItCannotTurnFor) {
  const struct {
    Vec2 point;
    const char* what;
  } cases[]{
      {{4000, 600}, "ahead"},
      {{5990, 750}, "beside it, within its turn"},
  };
  for (const auto& [point, what] : cases) {
    SCOPED_TRACE(what);
    auto& escort = spawn<EscortJet>(Kind::obj_airplane1, {6000, 600});
    escort.fly_to(point, 9);
    step(500);
    const double heading = escort.heading();
    step(100);
    EXPECT_TRUE(escort.there());
    EXPECT_NEAR(escort.heading(), heading, 1e-9);
    EXPECT_GT(distance(escort.position, point), 1000);
    escort.discard();
  }
}

TEST_F(OperationTest, EscortsFlyTheirOwnWayAndLeaveThePlayersJetAlone) {
  enter(Room::benhaet_room_baqdad);
  const Loadout carried = game.state<Loadout>();
  hold_at({46000, 1200}, 30);
  ASSERT_EQ(world.count(Kind::obj_airplane1), 1);
  auto* escort = world.first<EscortJet>(Kind::obj_airplane1);
  battle().sokht = 80;
  hold_at({46000, 1200}, 300);
  // In formation it closes on the player, and circles a player held still.
  EXPECT_LT(distance(escort->position, {46000, 1200}), 700);
  EXPECT_EQ(game.state<Loadout>().number_bomb1, carried.number_bomb1);
  EXPECT_EQ(game.state<Loadout>().number_terbar, carried.number_terbar);
  EXPECT_EQ(battle().tekup, FlightState::airborne);
  EXPECT_NEAR(battle().sokht, 80 - 300 * operation_fuel_drain[1], 1e-6);

  // Over the city it breaks away, weaker, toward the east.
  escort->position = {16800, 1200};
  hold_at({16000, 1200}, 100);
  ASSERT_EQ(world.count(Kind::obj_airplane1), 1);
  EXPECT_EQ(escort->joon, 20);
  EXPECT_FALSE(points_left(escort->heading()));
}

}  // namespace
}  // namespace parvaz
