/*
 * Takes jets off from the runway and brings them back through the gate, by button, autopilot or
 * keys, and checks what the stop on the ground gives and decides. A test usually sets the jet
 * before the gate with fly(); a level, eastward jet that meets the gate goes over to landing, and
 * the wait runs until it is parked or number_tikup shows a finished stop. frames_until() gives -1
 * when that does not come in time, which the checks for more than 0 catch.
 */
#include "core/fleet.hpp"
#include "flight/jet/jet_stores.hpp"
#include "flight/jet/landing_aid.hpp"
#include "tests/flight/jet_test.hpp"

namespace parvaz {
namespace {

constexpr Vec2 take_off_button{960, 950};

using JetRunway = JetTest;

TEST_F(JetRunway, TheButtonAnswersOnlyWhileItIsShown) {
  driver.open(Room::proving_ground);
  step(15);
  driver.tap(take_off_button);
  EXPECT_TRUE(parked()) << "too early";
  step(15);
  // The button ends between 143 and 145 px to the side of its centre: this tap misses, and the
  // later one at 143 takes off.
  driver.tap(take_off_button + Vec2{145, 0});
  EXPECT_TRUE(parked()) << "beside it";
  auto& freezer = world.create<Freezer>(Kind::obj_toast, {});
  driver.tap(take_off_button);
  EXPECT_TRUE(parked()) << "frozen";
  freezer.destroy();

  driver.tap(take_off_button + Vec2{143, 0});
  EXPECT_NEAR(frames_until([&] { return jet().flying(); }), 59, 1);
  EXPECT_EQ(jet().angle, 160);
  driver.tap(take_off_button);
  EXPECT_TRUE(jet().flying()) << "in the air";
}

TEST_F(JetRunway, TheOlderButtonServesEverySortie) {
  find(Kind::contrul_fast1).destroy();
  spawn(Kind::contrul_fast1_5);
  EXPECT_EQ(jet().scale.y, -Jet::size);
  step(31);
  for (int sortie = 0; sortie < 2; ++sortie) {
    driver.tap(take_off_button);
    ASSERT_GT(frames_until([&] { return jet().flying(); }, 100), 0);
    fly(0, gate());
    ASSERT_GT(frames_until([&] { return parked(); }), 0);
    step();
  }
}

TEST_F(JetRunway, TheGateTakesOnlyAJetThatFliesLevelAndEastward) {
  for (const auto& [heading, lands] :
       {std::pair{10, true}, {350, true}, {11, false}, {349, false}, {180, false}}) {
    open_field();
    fly(heading, gate());
    step(2);
    EXPECT_EQ(battle.tekup == FlightState::landing, lands) << heading;
  }
}

TEST_F(JetRunway, EveryApproachThroughTheGateEndsOnTheWheels) {
  for (const double above : {-110, 0, 135}) {
    for (const double heading : {-10, 0, 10}) {
      SCOPED_TRACE(testing::Message() << above << " above, heading " << heading);
      open_field();
      // A positive value starts higher, since y grows downwards. Over the 100 px to the gate a
      // heading of 10 degrees adds about 18 px, so the outermost paths cross some 128 px below and
      // 153 px above the gate's position.
      fly(heading, gate() - Vec2{100, above}, 20);
      ASSERT_GT(frames_until([&] { return parked(); }, 400), 0);
      step(5);
      EXPECT_NEAR(jet().box().bottom, runway().top, 2.5);
      EXPECT_GT(jet().position.x, runway().left);
      EXPECT_FALSE(world.exists(Kind::chatr_obj));
    }
  }
}

TEST_F(JetRunway, TheStopRefuelsRepairsAndRearms) {
  const Loadout full = loadout;
  fly(0, gate());
  loadout.restock({});
  loadout.number_flar = 0;
  // Less than the 0.02 that even the thriftiest jet burns in a frame, so the next step empties the
  // tank and the landing has to go through without fuel.
  battle.sokht = 0.01;
  jet().joon = 10;
  step();
  ASSERT_TRUE(jet().fuel.exhausted());
  ASSERT_GT(frames_until([&] { return parked(); }), 0);
  EXPECT_EQ(battle.sokht, 100);
  EXPECT_FALSE(jet().fuel.exhausted());
  EXPECT_EQ(battle.number_tikup, 1);
  EXPECT_EQ(jet().joon, full.joonn);
  EXPECT_EQ(loadout.number_terbar, full.number_terbar);
  EXPECT_EQ(loadout.number_missile_c(), full.number_missile_c());
  EXPECT_EQ(loadout.number_flar, 5);
}

// The rows that differ from jet to jet, by `air_select`; 9 stands for the jets beyond the table. A landing
// leaves the flares of the row, or those that are left when the row has none. Without a gate marker the
// landing begins 350 px short of the runway and 150 px above its touchdown height, whichever the jet.
TEST_F(JetRunway, EachJetBurnsAndRearmsByItsRowAndLandsThroughTheSameGate) {
  const struct {
    int jet;
    double fuel_a_frame;  // percent
    std::optional<int> flares;
  } rows[]{{0, 0.045, 5},  {1, 0.04, 8},   {2, 0.035, 10}, {3, 0.03, 13}, {4, 0.03, 14},
           {5, 0.025, 15}, {6, 0.025, 15}, {7, 0.02, 16},  {8, 0.02, 18}, {9, 0.025, {}}};
  find(Kind::frod_obj).discard();
  step();
  fly(180);
  step(5);
  const Rect strip = runway();
  for (const auto& [jet_row, fuel_a_frame, flares] : rows) {
    SCOPED_TRACE(jet_row);
    game.state<Fleet>().air_select = jet_row;
    const double before = battle.sokht;
    step();
    EXPECT_NEAR(before - battle.sokht, fuel_a_frame, 1e-12);

    // No row gives 3, so a count that stays at 3 shows that the row left the flares alone.
    loadout.number_flar = 3;
    rearm(game);
    EXPECT_EQ(loadout.number_flar, flares.value_or(3));

    // The height of the jet's position when its box just rests on the runway. With a box that
    // reaches 30 px below the position, touchdown is 30 px above the strip and the gate 180 px
    // above it.
    const double touchdown = strip.top - (jet().box().bottom - jet().position.y);
    const Vec2 gate = landing_gate(jet(), strip);
    EXPECT_EQ(gate.x, strip.left - 350);
    EXPECT_EQ(gate.y, touchdown - 150);
  }
}

TEST_F(JetRunway, WhatTheStopDecidesDependsOnTheBattle) {
  const struct {
    Room room;
    int targets_left;
    std::optional<Kind> screen;
    bool helicopter = false;
  } cases[]{{Room::level2_room, 0, Kind::win_obj1},
            {Room::level2_room, 1, {}},
            {Room::benhaet_room_h3, 0, Kind::win_obj1},
            {Room::benhaet_room_h3, 1, Kind::game_over_plan},
            {Room::level2_room_h_mersad, 0, {}, true}};
  // Each room is opened with the proving ground's plan, so runway, gate and jet lie in the same
  // places and only the rules of the room differ.
  const RoomPlan field = world.room_plan();
  for (const auto& given : cases) {
    world.open(given.room, field);
    SCOPED_TRACE(world.room_name());
    battle.no_anim = given.targets_left;
    fly(0, gate() - Vec2{200, 0});
    ASSERT_GT(frames_until([&] { return battle.number_tikup == 1; }), 0);
    for (const Kind screen : {Kind::win_obj1, Kind::game_over_plan})
      EXPECT_EQ(world.exists(screen), screen == given.screen);
    EXPECT_EQ(battle.hilecopter_truee, given.helicopter);
  }
}

TEST_F(JetRunway, TheLandButtonNeedsAGoodApproachAndThenLingers) {
  const struct {
    const char* what;
    Vec2 from_gate;
    double heading;
    bool shown;
  } cases[]{
      {"lined up", {-900, -100}, 0, true},       {"too far", {-1400, -100}, 0, false},
      {"flying away", {-900, -100}, 180, false}, {"at the gate", {-100, -400}, 0, false},
      {"diving low", {-900, 0}, 310, false},
  };
  for (const auto& given : cases) {
    open_field();
    fly(given.heading, gate() + given.from_gate);
    step();
    EXPECT_EQ(jet().land_button() == LandButton::land, given.shown) << given.what;
  }

  // A jet that appears 100 px before the gate gets no offer, but an offer made farther out
  // outlasts the gate: it still stands some 40 px beyond and is gone 5 frames, or 40 px, later.
  fly(0, gate() - Vec2{200, 400});
  frames_until([&] { return jet().position.x > gate().x + 40; });
  EXPECT_EQ(jet().land_button(), LandButton::land);
  step(5);
  EXPECT_EQ(jet().land_button(), LandButton::hidden);
}

TEST_F(JetRunway, TheAutopilotIgnoresTheStickAndCanBeCancelled) {
  fly(0, gate() - Vec2{1000, 0});
  step();
  jet().press_land_button();
  stick().point_knob(270);
  step(40);
  EXPECT_NEAR(jet().position.y, gate().y, 5);
  ASSERT_EQ(jet().land_button(), LandButton::cancel);
  jet().press_land_button();
  EXPECT_NEAR(distance(find(Kind::target_jet).position, jet().position + polar(150, jet().heading())), 0,
              1e-9);
  // The knob has pointed down since before the cancel, so the jet must dive as soon as the stick
  // counts again: a sine below -0.3 is more than 17 degrees under level.
  step(5);
  EXPECT_LT(sin_deg(jet().heading()), -0.3);
}

TEST_F(JetRunway, TheAutopilotLandsFromWhereverItIsOffered) {
  int offers = 0;
  for (const double before : {150, 500, 1100}) {
    for (const double above : {-80, 200, 1100}) {
      for (const double heading : {-70, -20, 0, 80}) {
        SCOPED_TRACE(testing::Message() << before << " before, " << above << " above, heading " << heading);
        open_field();
        fly(heading, gate() - Vec2{before, above}, 10);
        step();
        if (jet().land_button() == LandButton::hidden) continue;
        ++offers;
        jet().press_land_button();
        double longest_move = 0;
        const auto down = [&] {
          // A lost jet has to end the wait here, because jet() throws when there is none; the
          // count of stops then tells the loss from a landing.
          if (!player_jet(world)) return true;
          longest_move = std::max(longest_move, distance(jet().position, jet().previous_position));
          return parked();
        };
        EXPECT_GT(frames_until(down, 900), 0);
        ASSERT_EQ(battle.number_tikup, 1);
        EXPECT_LT(longest_move, 40);
        EXPECT_LT(jet().position.x, runway().right);
      }
    }
  }
  // Starts without an offer are skipped, so this keeps the test from passing when hardly any of
  // the 36 was flown.
  EXPECT_GT(offers, 20);
}

TEST_F(JetRunway, AllFourteenJetsTakeOffAndLandByKeys) {
  for (const JetConfig& config : jet_get_catalog()) {
    SCOPED_TRACE(config.name_fa);
    // Saved before the room opens, so that the new jet comes out as this one. The cockpit stays in
    // this time, and enter serves twice: for take-off on the ground and for the land button in the
    // air.
    jet_save_global_progress(game, config);
    open_field(true);
    ASSERT_EQ(jet().sprite, config.flight_sprite);
    driver.press(Key::enter);
    ASSERT_GT(frames_until([&] { return jet().position.y < gate().y - 60; }), 0);
    hold(Key::left, 30);
    frames_until([&] { return jet().position.x < gate().x - 900; });
    hold(Key::right, 60);
    ASSERT_EQ(jet().land_button(), LandButton::land);
    driver.press(Key::enter);
    EXPECT_GT(frames_until([&] { return battle.number_tikup == 1; }, 600), 0);
  }
}

TEST_F(JetRunway, ACrateRefillsWeaponsButNotFlares) {
  const int rounds = loadout.number_terbar;
  fly(180);
  loadout.number_terbar = loadout.number_flar = 0;
  // The crate lies where fly() put the jet, so one step brings them together.
  world.create<Dummy>(Kind::obj_supply_drop, mid_air);
  step();
  EXPECT_EQ(loadout.number_terbar, rounds);
  EXPECT_EQ(loadout.number_flar, 0);
  EXPECT_FALSE(world.exists(Kind::obj_supply_drop));
}

}  // namespace
}  // namespace parvaz
