// The objects that give single levels an objective of their own.
#include "battle/loadout.hpp"
#include "campaign/objectives/bombing_level.hpp"
#include "campaign/objectives/escorted_helicopter.hpp"
#include "campaign/objectives/helicopter_entry.hpp"
#include "campaign/objectives/taken_target.hpp"
#include "core/fleet.hpp"
#include "flight/cockpit/cockpit.hpp"
#include "flight/helicopter/helicopter.hpp"
#include "flight/helicopter/helicopter_pad.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

// Adds two shorthands to the battlefield fixture. The end screens are counted rather than looked
// up, so a test can tell a win or defeat shown once from one that is repeated.
class ObjectivesTest : public BattlefieldTest {
 protected:
  int screens(Kind screen) const { return world.count(screen); }
  EscortedHelicopter& escort(Vec2 at) { return spawn<EscortedHelicopter>(Kind::bell214_hell, at); }
};

// Both objects count as targets in no_anim. The jet hangs over the compound from the start, so the
// 20 frames without effect show that it is the other target that holds the taking back. Once that
// is destroyed the compound is taken, the count falls from 2 to 0, and 30 frames still bring just
// one win screen.
TEST_F(ObjectivesTest, TheCompoundIsTakenOnlyAsTheLastTargetAndOnlyOnce) {
  TakenTarget& compound = spawn<TakenTarget>(Kind::alrashid_obj, {3000, 900});
  EXPECT_LT(compound.frame, 3);
  Instance& other = spawn(Kind::alrashid_obj, {6000, 900});
  ASSERT_EQ(battle.no_anim, 2);

  hanging_jet(compound.position);
  step(20);
  EXPECT_FALSE(compound.taken());
  EXPECT_EQ(battle.no_anim, 2);
  EXPECT_EQ(screens(Kind::win_obj1), 0);

  other.destroy();
  step(30);
  EXPECT_TRUE(compound.taken());
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(screens(Kind::win_obj1), 1);
}

TEST_F(ObjectivesTest, TheThirdEscortAcrossWinsAndOneShotDownLoses) {
  // They start 260 px or more apart, because escorts that touch push each other away.
  EscortedHelicopter* flights[]{&escort({40, 600}), &escort({300, 600}), &escort({600, 600})};
  for (int crossed = 1; crossed <= 3; ++crossed) {
    // Just past the left edge, which counts as across. The three frames that follow would show a
    // crossing counted twice.
    flights[crossed - 1]->position.x = -10;
    step(3);
    EXPECT_EQ(game.state<EscortState>().bell_number, crossed);
    EXPECT_EQ(screens(Kind::win_obj1), crossed == 3 ? 1 : 0) << crossed;
  }
  EXPECT_EQ(screens(Kind::game_over_plan), 0);
}

TEST_F(ObjectivesTest, AnEscortFallsBelowThirtyAndIsLostBelowTen) {
  EscortedHelicopter& first = escort({4000, 600});
  EscortedHelicopter& second = escort({5000, 600});
  // Between the two limits, 10 and 30: it falls, but is not yet lost.
  first.joon = 20;
  step(5);
  EXPECT_GT(first.gravity, 0);
  EXPECT_EQ(screens(Kind::game_over_plan), 0);

  // The escort is gone after the next step, so its end is read from the handle and not through the
  // reference.
  const Handle<> lost{first};
  first.joon = 5;
  step();
  EXPECT_FALSE(lost);
  EXPECT_EQ(screens(Kind::game_over_plan), 1);

  // With the defeat up already, the next one stays, and its end does not repeat.
  const Handle<> stays{second};
  second.joon = 5;
  step(5);
  EXPECT_TRUE(stays);
  EXPECT_TRUE(second.look);
  EXPECT_EQ(screens(Kind::game_over_plan), 1);
}

TEST_F(ObjectivesTest, AFallingEscortThatReachesTheGroundIsLost) {
  open_battlefield();
  EscortedHelicopter& falling = escort({4000, ground - 200});
  const Handle<> lost{falling};
  // Low enough to fall but above 10, so it is the ground, 200 px below, that ends the flight and
  // not the damage.
  falling.joon = 20;
  step(120);
  EXPECT_FALSE(lost);
  EXPECT_EQ(screens(Kind::game_over_plan), 1);
}

TEST_F(ObjectivesTest, AnEscortWaitsThenClimbsToCruiseAndGathersSpeedWest) {
  EscortedHelicopter& flight = escort({6000, 1100});
  // Still within its wait: after 49 frames it has not moved at all.
  step(49);
  EXPECT_EQ(flight.position, (Vec2{6000, 1100}));
  step(1400);
  // Height grows downward, so the climb from 1100 ends at a smaller y, between 511 and 650.
  EXPECT_LE(flight.position.y, 650);
  EXPECT_GE(flight.position.y, 511);
  EXPECT_LT(flight.speed_x(), -2.9);
  // West is negative: hsp is the cruising speed that it nears from above, with 0.01 to spare for
  // rounding.
  EXPECT_GE(flight.speed_x(), flight.hsp - 0.01);
  EXPECT_LT(flight.position.x, 6000 - 1000);
}

// Two that touch part, one up and one down by about as much, also from one and the same height.
TEST_F(ObjectivesTest, EscortsThatTouchArePushedApartEvenAtOneHeight) {
  for (const double below : {0.0, 3.0}) {
    SCOPED_TRACE(below);
    // Opens the field anew for each case, so that the pair before cannot push this one.
    open_battlefield();
    EscortedHelicopter& first = escort({4000, 800});
    EscortedHelicopter& second = escort({4010, 800 + below});
    step(40);  // before either sets out
    ASSERT_EQ(first.position.x, 4000);
    EXPECT_FALSE(first.overlaps(second));
    EXPECT_LT(first.position.y, 800);
    EXPECT_GT(second.position.y, 800 + below);
    // Equal pushes up and down leave the sum of the heights as it was: 800 + 803 = 1603 in the
    // second case.
    EXPECT_NEAR(first.position.y + second.position.y, 1600 + below, 2);  // the last push may be one's alone
  }
}

TEST_F(ObjectivesTest, OnlyItsOwnBlastsAndTheStreakingTracerHurtAnEscort) {
  const struct {
    Kind hitter;
    double damage;  // in one frame of contact
    bool hitter_stays;
  } cases[]{{Kind::ter1_3, 10, false},
            {Kind::ex5_obj3, 5, true},
            {Kind::moj_obj3, 1, true},
            {Kind::ex5_obj, 0, true},
            {Kind::ter_air, 0, true}};
  for (const auto& given : cases) {
    SCOPED_TRACE(static_cast<int>(given.hitter));
    EscortedHelicopter& flight = escort({4000, 600});
    // Put right on the escort, so that they are in contact in the one frame that is stepped.
    Instance& hitter = stand_in(flight.position, given.hitter);
    const Handle<> kept{hitter};
    step();
    EXPECT_EQ(100 - flight.joon, given.damage);
    EXPECT_EQ(static_cast<bool>(kept), given.hitter_stays);
    // Both are cleared away, or they would touch the next case's pair at the same spot. A hitter
    // that was used up on contact is already gone, hence the check.
    if (kept) hitter.discard();
    flight.discard();
  }
}

TEST_F(ObjectivesTest, ARiflemanShootsDownAnEscortWithinItsSightAndTheBattleIsLost) {
  const struct {
    double above;  // the rifleman, in px; on easy it sees from 200 to 350
    // 150 is less than the shortest sight and 520 more than the longest, so the outcome does not
    // hang on which sight the rifleman has.
    bool lost;
  } cases[]{{150, true}, {520, false}};
  for (const auto& given : cases) {
    SCOPED_TRACE(given.above);
    open_battlefield();
    // Set before the rifleman is spawned, so that it finds the easy setting from its first frame.
    set_difficulty(1);
    const Instance& rifleman = spawn(Kind::irag_soljer1, {3000, ground});
    EscortedHelicopter& flight = escort({3000, ground - given.above});
    const Handle<> flying{flight};
    bool streaked = false;
    // Stops as soon as the escort is gone, because the body writes through the reference to it.
    for (int frame = 0; frame < 600 && flying; ++frame) {
      // Put back each frame, or the escort would climb and set off west and the distance under
      // test would change.
      flight.position = rifleman.position - Vec2{0, given.above};  // it hangs over the rifleman
      step();
      // Gathered frame by frame, since a tracer may be gone again by the time the loop ends.
      streaked |= world.exists(Kind::ter1_3);
    }
    EXPECT_EQ(streaked, given.lost);
    EXPECT_EQ(!flying, given.lost);
    EXPECT_EQ(screens(Kind::game_over_plan), given.lost ? 1 : 0);
    if (flying) {
      EXPECT_EQ(flight.joon, 100);
    }
  }
}

TEST_F(ObjectivesTest, TheBombingLevelCutsTheLoadoutOnce) {
  // Chosen before the field opens, so that the cockpit is stocked for this jet.
  game.state<Fleet>().air_select = 1;  // a jet that carries a heavy bomb
  open_battlefield("start = 'runway'");
  const auto* cockpit = world.first<Cockpit>(Kind::control_hud);
  ASSERT_NE(cockpit, nullptr);
  // Without a heavy bomb at the start, the zero expected further down would prove nothing.
  ASSERT_GT(cockpit->count(CockpitButton::b1500), 0);
  Loadout& loadout = game.state<Loadout>();
  spawn(Kind::manage_mersad);
  step(10);
  EXPECT_EQ(loadout.number_bomb1, BombingLevel::bombs);
  for (const int stock :
       {loadout.bomb_fader, loadout.number_flar, loadout.number_racket1, loadout.number_terbar,
        loadout.number_hdraket, loadout.bomb_khosh, cockpit->count(CockpitButton::b1500)}) {
    EXPECT_EQ(stock, 0);
  }
  // Stocks changed after the cut must stay as they are. A level that cut again in the next 200
  // frames would put the bombs back to its own number and the rockets to 0.
  loadout.number_bomb1 = 3;
  loadout.number_racket1 = 2;
  step(200);
  EXPECT_EQ(loadout.number_bomb1, 3);
  EXPECT_EQ(loadout.number_racket1, 2);
}

TEST_F(ObjectivesTest, TheBombingLevelSendsUnitsWhileFewAreLeftAndStopsAtTwoHundred) {
  open_battlefield("", 8000);
  BombingLevel& level = spawn<BombingLevel>(Kind::manage_mersad);
  // With this many targets left the level sends nothing, even in 400 frames.
  battle.no_anim = 26;
  step(400);
  EXPECT_EQ(level.num, 0);

  battle.no_anim = 0;
  step(95);
  EXPECT_GE(level.num, 1);

  // Two short of the limit, with time for more than two units, so that an overshoot would show.
  level.num = BombingLevel::most_units - 2;
  step(400);
  EXPECT_EQ(level.num, BombingLevel::most_units);
}

TEST_F(ObjectivesTest, TheEntryBringsInTheHelicopterFlyingAndThenTheParkedJet) {
  ASSERT_TRUE(driver.open(Room::level10_room_h));
  // One frame short of the entry: neither aircraft may be there yet, and the single step after it
  // brings both.
  step(HelicopterEntry::entry_frames - 1);
  EXPECT_FALSE(world.exists(Kind::hilecopter_obj));
  EXPECT_FALSE(world.exists(Kind::obj_airplane));
  step();
  const auto* helicopter = world.first<Helicopter>(Kind::hilecopter_obj);
  ASSERT_NE(helicopter, nullptr);
  EXPECT_TRUE(helicopter->up_hil);
  EXPECT_GT(helicopter->joon, 0);
  // The helicopter's joon comes from the loadout, so the entry must have set that up too.
  EXPECT_EQ(helicopter->joon, game.state<Loadout>().joonn);
  EXPECT_EQ(battle.speed_p_h, HelicopterEntry::entry_lever);
  EXPECT_EQ(helicopter->heading(), 180);
  EXPECT_TRUE(helicopter->faces_left());
  const double entered_at = helicopter->position.y;
  const Instance* jet = world.first(Kind::obj_airplane);
  ASSERT_NE(jet, nullptr);
  EXPECT_EQ(jet->position, HelicopterEntry::jet_at);

  // Looked up through a handle, as the helicopter could be lost during the frames that follow, and
  // the ASSERTs then stop the test before it is read.
  const Handle<> flying{world.first(Kind::hilecopter_obj)};
  step(10);
  ASSERT_TRUE(flying);
  // A smaller y is higher, so this allows it to rise but not to sink.
  EXPECT_LE(flying->position.y, entered_at) << "it comes in level, not diving";
  step(110);
  ASSERT_TRUE(flying);
  EXPECT_NEAR(flying->position.y, entered_at, 10) << "with the stick untouched it flies on level";
  EXPECT_FALSE(inactive(game));
  EXPECT_EQ(battle.speed_p_h, HelicopterEntry::entry_lever);
  EXPECT_GT(flying->speed(), 0);
}

// The pad of the entry's room stands from the start, before the entry sets the stocks: it must measure use
// against those stocks, or a landing after firing would neither heal nor re-arm.
TEST_F(ObjectivesTest, ThePadOfTheEntrysRoomSeesWhatIsFiredAfterTheEntry) {
  // As a battle room begins: no aircraft has loaded its stocks yet.
  Loadout& before = game.state<Loadout>();
  // Cleared before the room opens, so that a pad which noted its stocks at that moment would hold
  // 0 and fail the comparisons below.
  before.number_racket1 = before.number_terbar = before.number_hdraket = 0;
  ASSERT_TRUE(driver.open(Room::level10_room_h));
  step(HelicopterEntry::entry_frames);
  const Loadout& loadout = game.state<Loadout>();
  // Were this 0, the pad's rocket count could match without having taken in the entry's stocks.
  ASSERT_GT(loadout.number_racket1, 0);
  const auto* pad = world.first<HelicopterPad>(Kind::frod_hil);
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->rak, loadout.number_racket1);
  EXPECT_EQ(pad->ter, loadout.number_terbar);
  EXPECT_EQ(pad->hid, loadout.number_hdraket);
}

}  // namespace
}  // namespace parvaz
