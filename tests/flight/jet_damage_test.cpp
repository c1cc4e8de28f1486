/*
 * Checks what costs the jet its health, its fuel or its life, and how it flies afterwards. A test
 * puts the jet in the air, then changes its health or fuel or places something in its way, steps
 * frames and reads the jet and the battle state. `JetHarm` and `JetTank` are both the `JetTest`
 * fixture under another name, which only groups the tests.
 */
#include "engine/platform/screen.hpp"
#include "mission/overlay/overlay.hpp"
#include "tests/flight/jet_test.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

using JetHarm = JetTest;

TEST_F(JetHarm, EachHazardTakesItsToll) {
  const struct {
    Kind kind;
    double least, most;
    bool survives;
    // Hazards are red unless a case says otherwise; the two blue ones must cost nothing and stay
    // in the world.
    Team team = Team::red;
  } cases[]{
      {Kind::character_ract_obj, 25, 25, false},
      {Kind::zed_have_obj, 150, 150, true},
      {Kind::uav_isis_obj, 50, 50, false},
      {Kind::ter1, 5, 10, false},
      {Kind::ex5_obj, 1, 1, true},
      {Kind::racket_hdaet_obj_Online_anime, 50, 50, false},
      {Kind::racket_hdaet_obj_Online_anime, 0, 0, true, Team::blue},
      {Kind::racket_obj, 0, 0, true, Team::blue},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(static_cast<int>(given.kind));
    // A new field for each case keeps a surviving hazard from hitting the next jet.
    open_field();
    fly(180);
    jet().joon = 500;
    const Handle<Dummy> hazard = world.create<Dummy>(given.kind, mid_air);
    hazard->team = given.team;
    step();
    EXPECT_GE(500 - jet().joon, given.least);
    EXPECT_LE(500 - jet().joon, given.most);
    // The handle turns false once the hazard is destroyed, so this tells whether it was used up by
    // the hit.
    EXPECT_EQ(static_cast<bool>(hazard), given.survives);
  }
}

TEST_F(JetHarm, AnEnemyRocketHurtsItButItsOwnDoesNot) {
  for (const Team team : {Team::blue, Team::red}) {
    open_field();
    fly(180);
    jet().joon = 500;
    // The rocket starts 300 to the left of the jet, which flies left towards it.
    fire_team_rocket(world, team, mid_air - Vec2{300, 0}, 0, 10);
    step(40);
    EXPECT_TRUE(team == Team::red ? jet().joon <= 480 : jet().joon == 500) << jet().joon;
  }
}

TEST_F(JetHarm, AfterAContinueItFliesLevelUnhurtAndAnswersAsBefore) {
  // The jet is lost in two ways: in the air with no health left, and at ground level with 5 still
  // left.
  for (const Vec2 lost_at : {Vec2{4000, 170}, {4000, ground_y}}) {
    SCOPED_TRACE(lost_at.y);
    open_field(true);
    fly(300, lost_at);
    jet().joon = lost_at.y < ground_y ? 0 : 5;
    ASSERT_TRUE(driver.step_until([&] { return world.exists(Kind::viseo_obj); }, 5));
    const auto& offer = dynamic_cast<Overlay&>(find(Kind::viseo_obj));
    // The tap has to wait, because the offer does not take input from its first moment.
    frames_until([&] { return offer.takes_input(); });
    driver.tap(offer.layout().place_of(OverlayAction::coin, game.screen.gui_size()).value());

    step(120);
    EXPECT_NEAR(jet().position.y, 167, 1e-6);
    EXPECT_EQ(jet().joon, loadout.joonn);
    EXPECT_FALSE(world.exists(Kind::viseo_obj) || world.exists(Kind::bould_effict));
    stick().point_knob(270);
    step(5);
    // Five frames of turning at the full rate from level flight at 180, so no frame is lost before
    // the stick answers.
    EXPECT_NEAR(jet().heading(), 180 + 5 * jet().turn_rate(), 1e-6);
    driver.press(Key::space);
    EXPECT_TRUE(world.exists(Kind::ter_air));
  }
}

TEST_F(JetHarm, GroundWaterAndVehiclesDestroyIt) {
  for (const Kind kind : {Kind::t2_obj, Kind::water_obj, Kind::truk_obj}) {
    open_field();
    fly(180);
    world.create<Dummy>(kind, mid_air);
    step();
    EXPECT_FALSE(world.exists(Kind::obj_airplane));
    EXPECT_LT(distance(battle.last_aircraft_position, mid_air), 10);
    EXPECT_FALSE(game.audio.is_playing("jet_fly_sound"_sound));
  }
}

TEST_F(JetHarm, ABadlyHurtJetSinksEverFasterAndIsLostBelowOneHealth) {
  fly(180);
  jet().joon = 0.25 * loadout.joonn;
  step(100);
  const double first = jet().position.y - mid_air.y;
  step(100);
  EXPECT_GT(first, 3);
  // Sinking at a steady rate would give twice the first distance after 200 frames; more than three
  // times shows that it speeds up.
  EXPECT_GT(jet().position.y - mid_air.y, 3 * first);
  jet().joon = 0.9;
  step();
  EXPECT_FALSE(world.exists(Kind::obj_airplane));
}

TEST_F(JetHarm, AHardHitShakesTheViewAfterTheCamera) {
  // The shake is how far the centre of the view lies from the object it follows.
  const auto shake = [&] { return distance(world.view.centre(), find(Kind::fllowe_mouse).position); };
  fly(180);
  jet().joon -= 3;
  step();
  EXPECT_LT(shake(), 1e-9);
  jet().joon -= 10;
  for (int frame = 1; frame <= 9; ++frame) {
    step();
    // The loss of 10 shakes the view for exactly 8 frames, and the ninth is still again; the loss
    // of 3 did not shake it at all.
    EXPECT_EQ(shake() > 1e-9, frame <= 8);
    EXPECT_LE(shake(), length({4, 4}));
  }
}

using JetTank = JetTest;

TEST_F(JetTank, UseDependsOnTurboAndOnHowTheBattleBegan) {
  const auto used_in_a_second = [&] {
    // Lets a change made just before settle, so that the 60 frames measured are all alike.
    step(5);
    const double before = battle.sokht;
    step(60);
    return before - battle.sokht;
  };
  EXPECT_EQ(used_in_a_second(), 0);
  fly(180);
  EXPECT_NEAR(used_in_a_second(), 2.7, 1e-6);
  jet().set_turbo_target(1.8);
  EXPECT_NEAR(used_in_a_second(), 2.7 * 1.64, 1e-6);

  for (const auto& [room, use] : {std::pair{Room::level1_room, 2.7},
                                  {Room::level2_room, 2.7 + 100.0 / 120},
                                  {Room::benhaet_room_0, 0.0},
                                  {Room::desghi_room_attack2, 0.0}}) {
    open_empty_room(room);
    spawn(Kind::contrul_puy);
    spawn(Kind::obj_airplane, mid_air);
    EXPECT_NEAR(used_in_a_second(), use, 1e-6) << world.room_name();
  }
}

TEST_F(JetTank, ADryJetSinksHoweverTheStickIsHeldUntilItIsRefuelled) {
  fly(180, {5000, 200});
  // Normal use is 2.7 / 60 = 0.045 a frame, so this is gone within one frame.
  battle.sokht = 0.01;
  stick().point_knob(120);
  step(2);
  ASSERT_TRUE(jet().fuel.exhausted());
  for (int frame = 0; frame < 300; ++frame) {
    const double y = jet().position.y;
    step();
    // Y grows downwards, so the jet must lose at least 0.6 of height in every single frame
    // although the stick points up.
    ASSERT_GE(jet().position.y - y, 0.6);
  }
  battle.sokht = 50;
  step(30);
  EXPECT_FALSE(jet().fuel.exhausted());
  // The stick has not moved since, so with fuel again the jet climbs by itself.
  EXPECT_LT(jet().position.y, jet().previous_position.y);
}

}  // namespace
}  // namespace parvaz
