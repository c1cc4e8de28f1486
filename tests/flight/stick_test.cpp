/*
 * Checks how touches and keys move the stick's knob and how the jet follows it. In a step the knob
 * turns the jet and sets battle.stick_pitch, but while a bomb is steered the heading stays, and
 * near the edges of the field the jet is turned back against the knob. It matters whether a finger
 * or a key moved the knob last, as the heading rests once a key is let go.
 */
#include "tests/flight/jet_test.hpp"

namespace parvaz {
namespace {

class StickTest : public JetTest {
 protected:
  void touch(Vec2 offset) { driver.tap(stick_centre + offset); }
  // Signed and wrapped at 360, so a heading of 359 is 1 away from 0, not 359.
  double turned_from(double heading) { return angle_difference(jet().heading(), heading); }
};

TEST_F(StickTest, TheKnobFollowsATouchWithinReachAndStays) {
  fly(180);
  // 200 px is full deflection: 100 / 200 = 0.5. A touch 500 px out counts but is cut to 1, and one
  // at 601 is ignored, so the third row finds the knob where the second left it.
  for (const auto& [offset, deflection] :
       {std::pair{Vec2{100, -50}, Vec2{0.5, -0.25}}, {{0, -500}, {0, -1}}, {{601, 0}, {0, -1}}}) {
    touch(offset);
    step(3);
    EXPECT_LT(distance(stick().deflection(), deflection), 1e-9);
    EXPECT_NEAR(scr_get_analog_stick_axis(stick(), StickAxis::horizontal), deflection.x, 1e-9);
    EXPECT_NEAR(scr_get_analog_stick_axis(stick(), StickAxis::vertical), deflection.y, 1e-9);
    EXPECT_NEAR(battle.stick_pitch, deflection.y, 1e-9);
  }
}

TEST_F(StickTest, AFingerLiftedInReachMakesTheKnobLookLetGoWhereTheLastOneDownPutIt) {
  fly(180);
  // Fingers stay down from row to row, so the rows only make sense in this order.
  const struct {
    int finger;
    bool down;
    Vec2 offset;
    Vec2 deflection;
    bool held_down;
  } moves[]{
      // finger, down, offset; then the knob's deflection and whether it looks held down
      {1, true, {4, 0}, {0.02, 0}, true},
      {2, true, {50, 0}, {0.25, 0}, true},    // the higher-numbered finger counts
      {2, false, {50, 0}, {0.02, 0}, false},  // lifted in reach, after the one still down
      {2, true, {700, 0}, {0.02, 0}, true},   // out of reach: ignored
      {1, false, {4, 0}, {0.02, 0}, false},   // the knob stays
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(&move - moves);
    if (move.down) {
      game.input.touch_down(move.finger, stick_centre + move.offset);
    } else {
      game.input.touch_up(move.finger, stick_centre + move.offset);
    }
    step();
    EXPECT_LT(distance(stick().deflection(), move.deflection), 1e-9);
    EXPECT_EQ(stick().held_down(), move.held_down);
  }
}

TEST_F(StickTest, ItTurnsTheJetAtItsFullRateAlsoAfterAContinue) {
  for (int life = 0; life < 2; ++life) {
    fly(0);
    step();
    stick().point_knob(170);
    step(10);
    EXPECT_NEAR(jet().heading(), 10 * jet().turn_rate(), 1e-6) << life;
    // The continued jet is a new instance, and the stick must steer that one in the second round.
    jet().discard();
    spawn(Kind::obj_airplane, mid_air);
  }
}

TEST_F(StickTest, TheJetFacesLeftBetween90And260) {
  for (const auto& [heading, left] : {std::pair{90, false}, {91, true}, {259, true}, {260, false}}) {
    jet().steer_to(heading);
    EXPECT_EQ(jet().faces_left(), left) << heading;
  }
}

TEST_F(StickTest, TheEdgesTurnTheJetBack) {
  fly(180, {39, 900});
  // The turn is 16 degrees a frame down to 100, then smaller, and it wins over the knob, which
  // fly() pointed at 180.
  for (const double heading : {164, 148, 132, 116, 100, 90, 78}) {
    step();
    EXPECT_NEAR(jet().heading(), heading, 0.5);
  }
  step(20);
  EXPECT_NEAR(turned_from(0), 0, 1e-6);

  for (const auto& [climb, dive] : {std::pair{90, 210}, {60, 330}}) {
    open_field();
    fly(climb, {4000, 59});
    step(20);
    EXPECT_NEAR(turned_from(dive), 0, 1e-6);
  }
}

TEST_F(StickTest, AKeyTrimsFinelySwingsFastAndStopsWhenLetGo) {
  fly(0);
  hold(Key::up, 4);
  step(10);
  EXPECT_GT(jet().heading(), 2);
  EXPECT_LT(jet().heading(), 6);

  hold(Key::w, 20);
  const double let_go = jet().heading();
  EXPECT_GT(let_go, 50);
  step(10);
  EXPECT_NEAR(jet().heading(), let_go, 1e-6);
}

TEST_F(StickTest, ATapTrimsFinelyAlsoWhileAnotherKeyIsHeld) {
  fly(180);
  game.input.key_down(Key::left);
  step(60);
  hold(Key::up, 4);
  // Up lowers a westward heading towards 90: four frames take off about 4 degrees, the same fine
  // trim as without the other key.
  EXPECT_NEAR(turned_from(180), -4, 2);
}

TEST_F(StickTest, OnKeysNoEdgeSpiralsTheJetIntoTheGroundOrPinsItToTheTop) {
  fly(180, {100, 1200});
  step(200);
  EXPECT_NEAR(turned_from(0), 0, 1e-6);

  fly(160, {4000, 100});
  step(100);
  EXPECT_NEAR(turned_from(180), 0, 1e-6);
  EXPECT_GT(jet().position.y, 90);

  fly(180, {100, 1200});
  hold(Key::left, 400);
  EXPECT_LT(jet().position.y, 1200);
}

TEST_F(StickTest, AKnobThatAFingerLeftStillPointsAtTheEdge) {
  fly(180, {100, 900});
  touch({-200, 0});
  step(100);
  EXPECT_EQ(stick().deflection().x, -1);
}

TEST_F(StickTest, TheOppositeKeyAndTheSlamStruckTogetherFlyAnImmelmann) {
  for (const int lag : {0, 2, 8}) {
    // The cockpit stays in, so that the key can slam the lever. The 8 frames for which it is held
    // end well within the 30 that an Immelmann lasts, so the manoeuvre is still under way when
    // checked.
    open_field(true);
    fly(180);
    game.input.key_down(Key::right);
    step(lag);
    hold(Key::r, 8);
    game.input.key_up(Key::right);
    EXPECT_EQ(jet().manoeuvres.current(), Manoeuvre::immelmann) << lag;
  }
}

TEST_F(StickTest, KeysThatSentABombDownDoNotSendTheJetAfterIt) {
  fly(180);
  battle.active_gbomb = world.create<Freezer>(Kind::Gbomb, {});
  hold(Key::down, 40);
  step();
  EXPECT_NEAR(battle.stick_pitch, 1, 1e-9);
  battle.active_gbomb->destroy();
  // The knob was left pointing down, but by a key that is now released, so the freed jet must hold
  // its heading.
  step(20);
  EXPECT_NEAR(turned_from(180), 0, 1e-6);
}

TEST_F(StickTest, TheOppositeKeyTurnsOverTheTopWhereThereIsRoom) {
  // The height tells which way round the jet went, as a smaller y is higher. From dives of 25
  // degrees (335) and 10 degrees (190) it still turns upwards; at y 150 it turns underneath
  // instead.
  const struct {
    double heading, y;
    Key key;
    bool climbs;
  } cases[]{{0, 900, Key::left, true},
            {335, 900, Key::left, true},
            {190, 900, Key::right, true},
            {0, 150, Key::left, false}};
  for (const auto& given : cases) {
    open_field();
    fly(given.heading, {4000, given.y});
    step();
    hold(given.key, 70);
    EXPECT_NEAR(turned_from(given.key == Key::left ? 180 : 0), 0, 1e-6) << given.heading;
    EXPECT_EQ(jet().position.y < given.y, given.climbs) << given.heading;
  }
}

TEST_F(StickTest, WhileABombIsSteeredOnlyTheKnobMoves) {
  fly(180);
  battle.active_gbomb = world.create<Freezer>(Kind::Gbomb, {});
  touch({0, 200});
  EXPECT_EQ(battle.stick_pitch, 1);
  EXPECT_EQ(jet().heading(), 180);
}

}  // namespace
}  // namespace parvaz
