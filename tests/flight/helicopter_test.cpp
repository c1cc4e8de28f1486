#include "flight/helicopter/helicopter.hpp"

#include <set>

#include "battle/sortie_file.hpp"
#include "core/wallet.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_store.hpp"
#include "flight/cockpit/cockpit.hpp"
#include "flight/helicopter/helicopter_pad.hpp"
#include "flight/stick/stick.hpp"
#include "mission/revival.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// In the first helicopter room, standing on its pad, with a counted target left so that no landing wins.
class HelicopterTest : public GameTest {
 protected:
  HelicopterTest() {
    driver.open(Room::level1_room_h);
    step(60);
  }

  Helicopter& helicopter() {
    auto* flown = world.first<Helicopter>(Kind::hilecopter_obj);
    if (!flown) throw std::logic_error{"no helicopter"};
    return *flown;
  }
  Stick& stick() { return *find_stick(world); }
  double ground_top(double x) {
    for (const Instance& tile : world.each(Kind::t2_obj)) {
      if (tile.box().left <= x && tile.box().right > x) return tile.box().top;
    }
    throw std::logic_error{"no ground there"};
  }
  bool has_helicopter() { return world.exists(Kind::hilecopter_obj); }

  // Lever up until it is airborne, the stick level to the west; the number of frames that took.
  int lift_off(double lever = 12) {
    stick().point_knob(180);
    battle.speed_p_h = lever;
    return frames_while([&] { return !helicopter().up_hil; }, 600);
  }

  // Airborne just above the ground at `at_x`, facing left with the nose at `drawn_angle`, the lever at
  // `lever`.
  void hover_low(double drawn_angle, double lever) {
    lift_off();
    Helicopter& h = helicopter();
    h.position = {2000, ground_top(2000) - 36};
    stick().point_knob(drawn_angle);
    h.set_motion(drawn_angle, lever > 0 ? 8 : 0);
    h.angle = drawn_angle;
    h.scale.y = points_left(drawn_angle) ? -1 : 1;
    battle.speed_p_h = lever;
  }

  BattleState& battle = battle_state(game);
  Loadout& loadout = game.state<Loadout>();
};

TEST_F(HelicopterTest, ItRestsOnThePadAndLiftsOffWithTheLever) {
  ASSERT_TRUE(battle.hilecopter_truee);
  EXPECT_EQ(player_aircraft(game), &helicopter());
  const double resting_y = helicopter().position.y;
  step(120);
  EXPECT_EQ(helicopter().position.y, resting_y);  // it neither sinks into the ground nor bounces
  EXPECT_FALSE(helicopter().up_hil);

  const int climb = lift_off();
  EXPECT_TRUE(has_helicopter());
  EXPECT_LE(helicopter().position.y, Helicopter::lift_off_height);
  EXPECT_NEAR(climb, (resting_y - Helicopter::lift_off_height) / Helicopter::climb_rate, 15);
}

TEST_F(HelicopterTest, LeverBandsAndTheNoseSetItsSpeed) {
  lift_off(12);
  stick().point_knob(180);
  step(200);
  EXPECT_DOUBLE_EQ(helicopter().speed(), Helicopter::top_speed);  // band 11, but no faster than 9 by itself

  // Nose up: 4 off the band within 20 frames, and the cap holds it there.
  stick().point_knob(150);
  step(60);
  EXPECT_NEAR(helicopter().spee, 11 - 4, 1e-9);

  const struct {
    double lever, band;
  } bands[]{{0, 0}, {8, 0}, {9, 8}, {10, 9}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {16, 12}};
  for (const auto& given : bands) EXPECT_EQ(Helicopter::band_of(given.lever), given.band) << given.lever;
}

TEST_F(HelicopterTest, TheStickTurnsItWithinItsAttitudeAndRoundBothWays) {
  lift_off();
  const struct {
    double knob;
    bool left;
    double heading;
  } cases[]{
      {0, false, 0},    {60, false, Helicopter::most_pitch},       {300, false, 360 - Helicopter::most_pitch},
      {180, true, 180}, {120, true, 180 - Helicopter::most_pitch}, {240, true, 180 + Helicopter::most_pitch},
      {350, false, 350}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.knob);
    stick().point_knob(given.knob);
    step(40);
    const Helicopter& h = helicopter();
    EXPECT_EQ(h.faces_left(), given.left);
    EXPECT_EQ(h.scale.y, given.left ? -1 : 1);
    EXPECT_NEAR(h.heading(), given.heading, 1e-9);
    EXPECT_EQ(h.angle, h.heading());
    EXPECT_EQ(h.heads_left(), given.left);
  }
}

TEST_F(HelicopterTest, OnlyALevelIdleTouchdownInOnePieceStands) {
  const struct {
    double angle, lever, health_share;
    bool stands;
  } cases[]{{180, 0, 1, true},  {170, 0, 1, true},   {10, 0, 1, true},  {160, 0, 1, false},
            {200, 0, 1, false}, {185, 12, 1, false}, {180, 0, 0, false}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.angle);
    if (!has_helicopter()) {
      driver.open(Room::level1_room_h);
      step(60);
    }
    hover_low(given.angle, given.lever);
    helicopter().joon = given.health_share * loadout.joonn;
    const Handle<> flown{helicopter()};
    step(60);
    EXPECT_EQ(static_cast<bool>(flown), given.stands);
    if (given.stands) {
      EXPECT_FALSE(helicopter().up_hil);
      EXPECT_EQ(helicopter().heading(), 270);
      EXPECT_EQ(helicopter().angle, given.angle > 90 ? 180 : 0);
      EXPECT_EQ(helicopter().speed(), 0);
    } else {
      EXPECT_TRUE(world.exists(Kind::viseo_obj));
    }
  }
}

// Its end clears the one-call effects that are running, smoke and glows alike; a crash clears them before it
// lights its own glow, which stays.
TEST_F(HelicopterTest, ItsEndClearsTheRunningEffectsButNotTheGlowOfItsCrash) {
  Particles& particles = game.particles;
  const auto light_far_off = [&] {
    particles.effect(Effect::cloud, {5000, 300}, effect_size::large, white, EffectLayer::above);
    particles.effect(Effect::smoke, {5000, 300}, effect_size::large, black, EffectLayer::below);
  };
  lift_off();
  light_far_off();
  ASSERT_GT(particles.effect_count(EffectLayer::above), 0);
  helicopter().destroy();
  EXPECT_EQ(particles.effect_count(EffectLayer::above), 0);
  EXPECT_EQ(particles.effect_count(EffectLayer::below), 0);

  // Half of all crashes light the glow, beside a flash.
  bool glowed = false;
  for (int attempt = 0; attempt < 12 && !glowed; ++attempt) {
    driver.open(Room::level1_room_h);
    step(60);
    hover_low(160, 0);
    while (has_helicopter()) {
      light_far_off();
      step();
    }
    EXPECT_EQ(particles.effect_count(EffectLayer::above), 0);
    glowed = world.exists(Kind::ex_flash_bj);
    EXPECT_EQ(particles.effect_count(EffectLayer::below) > 0, glowed);
  }
  ASSERT_TRUE(glowed);
  step(5);
  EXPECT_GT(particles.effect_count(EffectLayer::below), 0);
}

// Health below 40 or 30 is counted against a full health of 100: a fresh helicopter of 30 flies.
TEST_F(HelicopterTest, DamageGoesByTheShareOfFullHealth) {
  const struct {
    int full;
    double joon;
    bool sinks, veiled;
  } cases[]{{30, 30, false, false}, {30, 11, true, false}, {100, 39, true, false}, {30, 8, true, true}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.joon);
    driver.open(Room::level1_room_h);
    step(60);
    lift_off(9);
    loadout.joonn = given.full;
    helicopter().joon = given.joon;
    step(10);
    const double y = helicopter().position.y;
    step(20);
    EXPECT_EQ(helicopter().position.y > y + 40, given.sinks);
    EXPECT_EQ(world.exists(Kind::bould_effict), given.veiled);
  }
}

TEST_F(HelicopterTest, ItsButtonsFireTheHelicopterMunitions) {
  lift_off();
  step(10);
  loadout.number_bomb1 = loadout.number_racket1 = loadout.number_hdraket = 3;
  loadout.number_multi = 3;
  auto& cockpit = *world.first<Cockpit>(Kind::control_hud);
  const Vec2 gui = game.screen.gui_size();
  const struct {
    CockpitButton button;
    Kind munition;
  } cases[]{{CockpitButton::bomb, Kind::bomb_hl},
            {CockpitButton::rocket, Kind::racket_hil_obj1},
            {CockpitButton::homing, Kind::racket_hdaet_obj1}};
  for (const auto& given : cases) {
    SCOPED_TRACE(static_cast<int>(given.button));
    step(20);
    const int before = world.count(given.munition);
    driver.tap(button_place(given.button, gui).centre);
    EXPECT_EQ(world.count(given.munition), before + 1);
  }
  EXPECT_EQ(world.count(Kind::racket_hdaet_obj), 0);
  EXPECT_LT(loadout.number_racket1, 3);
  EXPECT_LT(loadout.number_hdraket, 3);
  // What it does not carry is not shown.
  driver.tap(button_place(CockpitButton::multi, gui).centre);
  EXPECT_EQ(loadout.number_multi, 3);
  (void)cockpit;
}

TEST_F(HelicopterTest, APadLandingAfterShootingHealsAndCallsTheTruckOnce) {
  auto& pad = *world.first<HelicopterPad>(Kind::frod_hil);
  ASSERT_TRUE(pad.p);  // it handled the helicopter's first standing, with nothing used
  EXPECT_FALSE(world.exists(Kind::homan_mohamat_hil));
  EXPECT_EQ(battle.number_tikup, 0);

  const Vec2 on_pad = helicopter().position;
  lift_off();
  EXPECT_FALSE(pad.p);
  loadout.number_racket1 = 0;
  helicopter().joon = loadout.joonn / 2.0;
  battle.speed_p_h = 0;
  helicopter().position.x = on_pad.x;
  stick().point_knob(180);
  EXPECT_GT(frames_while([&] { return helicopter().up_hil; }, 300), 0);
  step(2);
  EXPECT_EQ(helicopter().joon, loadout.joonn);
  EXPECT_EQ(battle.number_tikup, 1);
  EXPECT_TRUE(battle.frod);
  step(100);
  EXPECT_EQ(world.count(Kind::homan_mohamat_hil), 1);
  EXPECT_EQ(battle.number_tikup, 1);

  // The truck reaches it, re-arms it from the sortie's loadout and drives home, where it is gone.
  EXPECT_GT(frames_while([&] { return loadout.number_racket1 == 0; }, 900), 0);
  EXPECT_GT(loadout.number_racket1, 0);
  EXPECT_FALSE(battle.frod);
  EXPECT_LT(frames_while([&] { return world.exists(Kind::homan_mohamat_hil); }, 3000), 3000);
  EXPECT_FALSE(world.exists(Kind::win_obj1));
}

// Out to the pad and home again, it faces the way it drives, and its wheels turn as it goes.
TEST_F(HelicopterTest, TheTruckFacesTheWayItDrivesWithItsWheelsTurning) {
  const Vec2 marker = world.first(Kind::hommm)->position;
  const Handle<> truck{spawn(Kind::homan_mohamat_hil, marker + Vec2{90, 0})};
  const struct {
    const char* leg;
    int frames;
  } legs[]{{"out", 30}, {"home", 120}};
  for (const auto& given : legs) {
    SCOPED_TRACE(given.leg);
    std::set<int> wheels;
    for (int i = 0; i < given.frames; ++i) {
      step(1);
      wheels.insert(static_cast<int>(truck->frame));
    }
    const double driving = truck->speed_x();
    ASSERT_NE(driving, 0);
    EXPECT_EQ(truck->scale.x < 0, driving < 0);
    EXPECT_GT(wheels.size(), 1u);
  }
  EXPECT_GT(truck->speed_x(), 0);  // it has met the marker and turned for home
}

TEST_F(HelicopterTest, ALandingWithNoTargetLeftWins) {
  battle.no_anim = 0;
  rearm_pads(world);
  step(2);
  EXPECT_EQ(world.count(Kind::win_obj1), 1);
  rearm_pads(world);
  step(2);
  EXPECT_EQ(world.count(Kind::win_obj1), 1);
}

TEST_F(HelicopterTest, TheTruckReloadsFromTheSortieFileOrElseFromTheSelectedAircraft) {
  const struct {
    bool file;
    int rockets;
  } cases[]{{true, 17}, {false, -1}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.file);
    game.saves.remove(sortie_file);
    if (given.file) {
      game.saves.write(sortie_file, SaveRecord{}.set("Damage3", 17).set("Damage4", 300).set("joon", 44));
    }
    loadout.number_racket1 = 0;
    loadout.number_terbar = 0;
    loadout.joonn = 0;
    reload_from_sortie(game);
    if (given.file) {
      EXPECT_EQ(loadout.number_racket1, 17);
      EXPECT_EQ(loadout.number_terbar, 300);
      EXPECT_EQ(loadout.joonn, 44);
    } else {
      EXPECT_GT(loadout.number_racket1, 0);
      EXPECT_GT(loadout.number_terbar, 0);
      EXPECT_GT(loadout.joonn, 0);
    }
  }
}

TEST_F(HelicopterTest, AfterAContinueTheParkedJetIsInPlay) {
  lift_off();
  battle.speed_p_h = 4;
  step(5);
  ASSERT_EQ(world.first<Cockpit>(Kind::control_hud)->lev_pp(), 4);
  game.state<Wallet>().coin1 = 5000;
  helicopter().destroy();
  step(40);
  ASSERT_TRUE(world.exists(Kind::viseo_obj));
  continue_battle(game, 3);
  step(20);
  ASSERT_TRUE(has_helicopter());
  EXPECT_TRUE(helicopter().up_hil);
  EXPECT_EQ(battle.speed_p_h, 12);
  EXPECT_EQ(world.first<Cockpit>(Kind::control_hud)->lev_pp(), 12);  // the handle follows
  EXPECT_NE(player_jet(world), nullptr);
  EXPECT_FALSE(battle.inactive());
}

// Where the jet lands first and then hands over, the helicopter waits; one re-created after that landing
// flies.
TEST_F(HelicopterTest, WhereTheJetHandsOverTheHelicopterWaitsForItsLanding) {
  const struct {
    int landings;
    bool flown;
  } cases[]{{0, false}, {1, true}};
  for (const auto& given : cases) {
    open_empty_room(Room::level2_room_h_mersad);
    battle.number_tikup = given.landings;
    spawn(Kind::hilecopter_obj, {1000, 600});
    EXPECT_EQ(battle.hilecopter_truee, given.flown) << given.landings;
  }
}

// The column that drives past the pad while the jet flies must not leave the pilot nothing to land for.
TEST_F(HelicopterTest, AHelicopterThatWaitsForTheJetComesToNoHarm) {
  driver.open(Room::level2_room_h_mersad);
  step(60);
  ASSERT_FALSE(battle.hilecopter_truee);
  const Handle<> waiting{world.first(Kind::hilecopter_obj)};
  ASSERT_TRUE(waiting);
  hurt(*waiting.get(), 1000);
  spawn(Kind::ter_tr_hile_human1, waiting->position);
  step(2);
  hurt(*waiting.get(), 1000);
  spawn(Kind::abrams_obj1, waiting->position);
  step(30);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(helicopter().joon, loadout.joonn);
  EXPECT_FALSE(world.exists(Kind::viseo_obj));

  world.destroy_all(Kind::abrams_obj1);
  step();
  battle.hilecopter_truee = true;
  spawn(Kind::abrams_obj1, waiting->position);
  step(2);
  EXPECT_FALSE(waiting);
}

// A jet battle after the helicopter's flies the jet.
TEST_F(HelicopterTest, TheNextJetBattleFliesTheJet) {
  ASSERT_TRUE(battle.hilecopter_truee);
  driver.open(Room::proving_ground);
  step(40);
  EXPECT_FALSE(battle.hilecopter_truee);
  EXPECT_EQ(player_aircraft(game), player_jet(world));
  EXPECT_EQ(battle.speed_p_h, 0);
}

// A mission that sets the helicopter's lever before the cockpit exists keeps it, and the handle shows it. The
// jet's lever starts at rest.
TEST(ThrottleLeverStart, TheHelicopterKeepsALeverSetBeforeIt) {
  const struct {
    bool helicopter;
    double set, kept;
    int shown;
  } cases[]{{true, 12, 12, 12}, {true, 0, 0, 6}, {false, 12, 0, 6}};
  for (const auto& given : cases) {
    Driver driver{{.offline = true}};
    Game& game = driver.game();
    game.world.open(Room::level1_room, {.size = {8000, 1300}, .view_size = {1387, 780}});
    battle_state(game).hilecopter_truee = given.helicopter;
    battle_state(game).speed_p_h = given.set;
    auto* cockpit = game.world.spawn<Cockpit>(Kind::control_hud, {});
    ASSERT_NE(cockpit, nullptr);
    EXPECT_EQ(battle_state(game).speed_p_h, given.kept);
    EXPECT_EQ(cockpit->lev_pp(), given.shown);
  }
}

}  // namespace
}  // namespace parvaz
