/*
 * Flies one jet frame by frame over the field that JetTest opens and checks its speed, frames and
 * sounds, then the manoeuvres that lever and stick set off. fly() sets place, speed and heading
 * and points the knob the same way, so a step goes straight on unless the test changes something.
 * The manoeuvre tests let the lever rest in start() and then move it within one frame in slam(),
 * because the choice depends on how far it jumps. Headings run anticlockwise from 0 in the east,
 * while y grows downwards.
 */
#include "core/settings.hpp"
#include "flight/cockpit/turbo.hpp"
#include "flight/jet/flight_routines.hpp"
#include "tests/flight/jet_test.hpp"

namespace parvaz {
namespace {

using JetFlight = JetTest;

TEST_F(JetFlight, ASecondJetVanishesAndChangesNothing) {
  fly(180);
  // Rounds and fuel are set by hand first, so that a second jet that ran its set-up before
  // vanishing would show as a refill.
  loadout.number_terbar = 3;
  battle.sokht = 40;
  EXPECT_EQ(world.spawn(Kind::obj_airplane, {100, 100}), nullptr);
  EXPECT_EQ(loadout.number_terbar, 3);
  EXPECT_EQ(battle.sokht, 40);
  EXPECT_TRUE(jet().flying());
  EXPECT_TRUE(game.audio.is_playing("jet_fly_sound"_sound));
}

TEST_F(JetFlight, WithoutAButtonItStartsWestwardInTheAirWithItsBoost) {
  open_empty_room();
  loadout.weapon_boost_pending = WeaponBoost{.number_terbar = 90, .number_bomb1 = 7};
  spawn(Kind::obj_airplane, mid_air);
  const int own_rockets = loadout.number_racket1;
  EXPECT_EQ(jet().heading(), 180);
  EXPECT_EQ(frames_until([&] { return jet().flying(); }), 3);
  EXPECT_EQ(frames_until([&] { return battle.invent_view; }), 7);
  EXPECT_LT(jet().position.x, mid_air.x - 20);
  EXPECT_EQ(loadout.number_terbar, 90);
  EXPECT_EQ(loadout.number_bomb1, 7);
  EXPECT_EQ(loadout.number_racket1, own_rockets);  // it was not raised
  EXPECT_GT(own_rockets, 0);
  EXPECT_FALSE(loadout.weapon_boost_pending);
}

TEST_F(JetFlight, TurboComesAtOnceAndFadesSlowly) {
  fly(180, mid_air, 10);
  jet().set_turbo_target(1.8);
  // The factor leaps from 1 to 1.7 in the first frame and stops at its target in the second: 10 *
  // 1.7 = 17, then 18. On the way back it loses only 0.12 in two frames, which leaves 16.8.
  for (const double speed : {17, 18, 18}) {
    step();
    EXPECT_NEAR(jet().speed(), speed, 1e-9);
  }
  jet().set_turbo_target(1);
  step(2);
  EXPECT_NEAR(jet().speed(), 16.8, 1e-9);
}

TEST_F(JetFlight, AShallowDiveBringsTheTurboBackToTheEffectsVolume) {
  const struct {
    double heading;
    bool brought_back;
  } cases[]{{320, true}, {290, false}, {200, false}, {180, false}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.heading);
    fly(given.heading);
    game.state<Settings>().sound_vulom = 1;
    Turbo turbo{game, 1};
    turbo.start();
    for (int frame = 0; frame < 3; ++frame) turbo.step(frame);
    const Voice rush = game.state<TurboSound>().voice;
    ASSERT_DOUBLE_EQ(game.audio.gain(rush), 1);
    // The local turbo is not stepped again after this, so it is the world's step that brings the
    // gain to 0.3. It does so at 320, which is 40 degrees below level, but not at 290, which is 70
    // below, nor at 200, a slight dive to the west.
    game.state<Settings>().sound_vulom = 0.3;
    step();
    EXPECT_DOUBLE_EQ(game.audio.gain(rush), given.brought_back ? 0.3 : 1);
    game.audio.stop(rush);
  }
}

TEST_F(JetFlight, AFrozenJetWaitsInTheAirAndGetsItsVelocityBack) {
  fly(300);
  step();
  const Vec2 place = jet().position;
  const Vec2 velocity = jet().velocity();
  auto& freezer = world.create<Freezer>(Kind::obj_toast, {});
  step(200);
  EXPECT_EQ(jet().position, place);
  freezer.destroy();
  step();
  EXPECT_LT(distance(jet().position, place + velocity), 1e-6);
}

TEST_F(JetFlight, ItRollsUprightAfterTurningRoundAndShowsItsGearNearTheRunway) {
  fly(180);
  step(30);
  EXPECT_GE(jet().frame, 16);
  stick().point_knob(10);
  // From 180 to 10 the shorter way leads up through 90, where the jet stops facing left. The roll
  // starts there at frame 1 and gains one a frame: 1 + 19 = 20.
  frames_until([&] { return !jet().faces_left(); });
  EXPECT_EQ(jet().frame, 1);
  step(19);
  EXPECT_EQ(jet().frame, 20);
  fly(0, runway().top_left() - Vec2{0, 400});
  step();
  EXPECT_EQ(jet().frame, 0);
}

TEST_F(JetFlight, WarnsOnceOfTheGround) {
  fly(180, {4000, ground_y - 100});
  step(60);
  EXPECT_EQ(played("ertfah_kam_shodh"_sound), 1);
  fly(180);
  step();
  EXPECT_FALSE(game.audio.is_playing("ertfah_kam_shodh"_sound));
}

TEST_F(JetFlight, ThePlainRoutinesSteerAndAnimateAnyAircraft) {
  auto& aircraft = world.create<Dummy>(Kind::air_747, mid_air);
  airplane_move_towards(aircraft, mid_air + Vec2{0, 100}, 10, 5, 0.2);
  EXPECT_EQ(aircraft.heading(), 355);
  EXPECT_EQ(aircraft.speed(), 2);

  airplane_update_animation(aircraft, false);
  EXPECT_EQ(aircraft.frame, 20);
  airplane_update_animation(aircraft, true);
  EXPECT_EQ(aircraft.frame, 1);

  // A tilt of 0.5 is past the limit of 0.25 and gets the larger rate, signed by the flag. A tilt
  // right on the limit gets the smaller one, which is positive here though the flag is false.
  EXPECT_EQ(scr_get_tilt_speed(0.5, false, 2, 4, 0.25), -4);
  EXPECT_EQ(scr_get_tilt_speed(0.5, true, 2, 4, 0.25), 4);
  EXPECT_EQ(scr_get_tilt_speed(0.25, false, 2, 4, 0.25), 2);
}

class JetManoeuvres : public JetTest {
 protected:
  // Moves the lever in one frame, with the knob pointing as given.
  Manoeuvre slam(double to, double knob) {
    battle.speed_p_h = to;
    stick().point_knob(knob);
    step();
    return jet().manoeuvres.current();
  }

  // A parked jet gets used to the lever's position first.
  void start(double lever, double heading, Vec2 at = mid_air, double speed = 8) {
    open_field();
    battle.speed_p_h = lever;
    step(30);
    fly(heading, at, speed);
  }
};

TEST_F(JetManoeuvres, TheLeverAndTheStickChooseOne) {
  using enum Manoeuvre;
  const struct {
    const char* what;
    double from, to, heading, knob;
    Manoeuvre expected;
    Vec2 at = mid_air;
    bool threatened = false;
  } cases[]{
      {"a drop", 8, 2, 180, 180, cobra},
      {"a drop with the stick up", 8, 2, 180, 90, kulbit},
      {"a drop that ends too high", 8, 3, 180, 180, none},
      {"the same under threat", 8, 3, 180, 180, cobra, mid_air, true},
      {"a drop in a steep dive", 8, 2, 300, 300, none},
      {"a drop in a steep climb", 8, 2, 60, 60, kulbit},
      {"a surge, stick ahead", 5, 12, 180, 180, roll},
      {"a surge, stick up", 5, 12, 0, 90, loop},
      {"a surge, stick back", 5, 12, 0, 170, immelmann},
      {"a surge, stick down", 5, 12, 0, 270, none},
      {"too small a surge", 7, 12, 180, 180, none},
      {"no headroom", 5, 12, 0, 90, none, {4000, 630}},
      {"too near the edge", 5, 12, 0, 90, none, {500, 900}},
      {"at the airport", 8, 2, 180, 180, none, {7000, 1000}},
  };
  for (const auto& given : cases) {
    start(given.from, given.heading, given.at);
    // Made after start(), which opens the room anew. It stands 800 px behind the westbound jet,
    // and that is enough to turn the refused drop to 3 into a cobra.
    if (given.threatened) world.create<Dummy>(Kind::character_ract_obj, given.at + Vec2{800, 0});
    EXPECT_EQ(slam(given.to, given.knob), given.expected) << given.what;
  }
}

TEST_F(JetManoeuvres, EachHasItsLengthAndItsWindowOfEvasion) {
  // Frame 1 is the one in which the lever moved. Evasion starts an eighth of the way through,
  // rounded up (36 / 8 = 4.5, so 5), and ends 11 frames after the first number of the sum. The
  // kulbit therefore still evades at frame 55, though it ended at 48, while the cobra stops
  // evading at 67, before its end at 72.
  const struct {
    double from, to, knob, speed;
    int frames, first_evading, last_evading;
    double heading_after;
  } cases[]{
      {8, 2, 0, 8, 72, 9, 56 + 11, 0},        // cobra
      {8, 2, 90, 8, 48, 6, 44 + 11, 90},      // kulbit
      {5, 12, 0, 8, 36, 5, 33 + 11, 0},       // roll
      {5, 12, 40, 10, 120, 15, 110 + 11, 0},  // loop
      {5, 12, 170, 20, 30, 4, 27 + 11, 180},  // Immelmann
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(given.frames);
    start(given.from, 0, mid_air, given.speed);
    ASSERT_NE(slam(given.to, given.knob), Manoeuvre::none);
    for (int frame = 1; frame < 130; ++frame, step()) {
      EXPECT_EQ(jet().manoeuvres.current() != Manoeuvre::none, frame < given.frames) << frame;
      EXPECT_EQ(jet().evade_on(), frame >= given.first_evading && frame <= given.last_evading) << frame;
      if (frame != given.frames) continue;
      // The stick has had one frame's say before the manoeuvre took over.
      EXPECT_NEAR(angle_difference(jet().heading(), given.heading_after), 0, jet().turn_rate() + 1e-6);
      EXPECT_EQ(jet().faces_left(), given.heading_after == 180);
    }
  }
}

TEST_F(JetManoeuvres, TheCooldownKeepsThemApart) {
  start(5, 180, {5500, 900}, 4);
  ASSERT_EQ(slam(12, 180), Manoeuvre::roll);
  // The drop to 0 comes 597 frames after the roll began, too early for anything. The surge back to
  // 12 comes at 638, past the 635 that a roll after a roll needs.
  step(36 + 560);
  EXPECT_EQ(slam(0, 180), Manoeuvre::none);
  step(40);
  EXPECT_EQ(slam(12, 180), Manoeuvre::roll);
}

TEST_F(JetManoeuvres, TheCobraIsTestedAfterTheCountdownAndTheOthersBeforeIt) {
  struct Move {
    double from, to;
    Manoeuvre made;
  };
  constexpr Move cobra{8, 2, Manoeuvre::cobra};
  constexpr Move roll{5, 12, Manoeuvre::roll};
  // The first move sets the length of the wait, the second the exact frame: a cobra can follow one
  // frame sooner than a roll, at 791 against 792 or 634 against 635.
  const struct {
    Move first, second;
    int earliest;  // frames after the first started
  } cases[]{{cobra, cobra, 791}, {cobra, roll, 792}, {roll, cobra, 634}, {roll, roll, 635}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.earliest);
    start(given.first.from, 180, {5500, 900}, 4);
    ASSERT_EQ(slam(given.first.to, 180), given.first.made);
    // Set at once, so that this change, a surge of 6 between two cobras, is long past when the
    // wait ends.
    battle.speed_p_h = given.second.from;
    step(given.earliest - 2);
    // This slam comes one frame too early but is not lost: the next step still sees it and starts
    // the manoeuvre.
    EXPECT_EQ(slam(given.second.to, 180), Manoeuvre::none);
    step();
    EXPECT_EQ(jet().manoeuvres.current(), given.second.made);
  }
}

TEST_F(JetManoeuvres, AMissileThatMeetsAnEvadingJetIsFooled) {
  start(8, 180);
  slam(2, 180);
  step(10);
  auto& missile = world.create<Dummy>(Kind::character_ract_obj, jet().position);
  step(2);
  EXPECT_TRUE(missile.fooled);
  EXPECT_EQ(jet().joon, loadout.joonn);
}

}  // namespace
}  // namespace parvaz
