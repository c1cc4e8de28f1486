/*
 * Runs whole trains through the field. Spawning a locomotive brings its wagons, which the tests
 * then find by kind; they set joon directly or step the world, and compare places to see which
 * members follow, stop, burn or vanish. The same tests follow the count of targets and the purse,
 * which treat obj_tran1 and obj_tran11049 differently. Since members are found by kind, a test
 * that measures the wagons keeps one train in its field.
 */
#include <array>

#include "core/wallet.hpp"
#include "engine/world/registry.hpp"
#include "tests/ground/battlefield_test.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

using enum Kind;

constexpr std::array freight_train{obj_tran1, obj_tran2, obj_tran3, obj_tran4, obj_tran5, obj_tran6};
constexpr double coupling = 185;

class TrainTest : public BattlefieldTest {
 protected:
  TrainTest() { open_battlefield(); }

  // Takes the first instance of the kind without a test, so that member must still exist.
  Instance& member(Kind kind) { return *world.first(kind); }
  double x_of(Kind kind) { return member(kind).position.x; }
  double& joon(Kind kind) { return health_of(member(kind))->joon; }
};

TEST_F(TrainTest, BurnsWagonByWagonAndUncouples) {
  spawn(obj_tran1, {1000, ground});
  step(30);
  EXPECT_NEAR(member(obj_tran1).position.y, ground, 4) << "it rides on the ground";
  // The first wagon is placed from where the locomotive was before its 5 of movement, so this gap
  // is 190, while the gaps between wagons are 185.
  EXPECT_DOUBLE_EQ(x_of(obj_tran1) - x_of(obj_tran2), coupling + 5) << "the wagon is put before it moves";
  for (std::size_t i = 2; i < freight_train.size(); ++i) {
    EXPECT_DOUBLE_EQ(x_of(freight_train[i - 1]) - x_of(freight_train[i]), coupling);
  }

  // A burning wagon follows on, and lets the rest of the train go.
  joon(obj_tran3) = 10;
  // Kept so that the uncoupled part can be shown not to have moved at all; the fifth wagon is
  // still 185 behind the fourth.
  const double left_at = x_of(obj_tran4);
  step(60);
  EXPECT_DOUBLE_EQ(x_of(obj_tran2) - x_of(obj_tran3), coupling);
  EXPECT_EQ(x_of(obj_tran4), left_at);
  EXPECT_EQ(x_of(obj_tran5), left_at - coupling);

  // One that is shot to pieces leaves a wreck and a fire, and strands its successor unhurt.
  joon(obj_tran2) = -1;
  step();
  EXPECT_FALSE(world.exists(obj_tran2));
  EXPECT_TRUE(world.exists(ruin));
  EXPECT_TRUE(world.exists(destro_car));
  const double stranded_at = x_of(obj_tran3);
  step(30);
  EXPECT_EQ(x_of(obj_tran3), stranded_at);
  EXPECT_EQ(joon(obj_tran3), 10) << "the blast does not reach the next member";
  EXPECT_EQ(purse(), 0) << "wagons pay nothing";

  // A burning locomotive stops; a dead one pays through the battle purse.
  joon(obj_tran1) = 20;
  const double stopped_at = x_of(obj_tran1);
  step(10);
  EXPECT_EQ(x_of(obj_tran1), stopped_at);
  EXPECT_EQ(battle.no_anim, 1);
  // The kill puts 21 in the purse but takes 6 from coin2, so the earlier value is needed for
  // comparison.
  const int coin2 = game.state<Wallet>().coin2;
  joon(obj_tran1) = -1;
  step();
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(kills(KillCounter::a_car_des), 1);
  EXPECT_EQ(purse(), 21);
  EXPECT_EQ(game.state<Wallet>().coin2, coin2 - 6);
  EXPECT_EQ(battle.score_anime, 0);
}

TEST_F(TrainTest, OnlyTheFirstLocomotiveCountsAndEveryEndBalances) {
  spawn(obj_tran1, {1000, ground}).destroy();  // before it is counted
  spawn(obj_tran11049, {3000, ground});
  step(5);
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 21) << "still a kill";

  battle.hack_danger = true;
  Instance& locomotive = spawn(obj_tran1, {5000, ground});
  step(5);
  EXPECT_EQ(battle.no_anim, 1);
  health_of(locomotive)->joon = -1;
  step();
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 21) << "withheld";
  // Two obj_tran1 have ended by now, yet the total for the whole test is 1.
  EXPECT_EQ(kills(KillCounter::a_car_des), 1);
}

TEST_F(TrainTest, RocketsPassOnlyTheThirdWagon) {
  for (const auto& [kind, x] : {std::pair{obj_tran3, 2000.0}, std::pair{obj_tran4, 4000.0}}) {
    SCOPED_TRACE(world.registry.name(kind));
    Instance& wagon = *world.spawn(kind, {x, ground});
    const double full = health_of(wagon)->joon;
    Rocket& rocket = fire_team_rocket(world, Team::blue, wagon.box().centre(), 270, 1);
    Handle<> fired{rocket};
    step();
    const bool passes = kind == obj_tran3;
    EXPECT_EQ(static_cast<bool>(fired), passes);
    if (passes) {
      EXPECT_EQ(health_of(wagon)->joon, full);
      // The rocket that flew through is still alive, and would otherwise be in the field when the
      // next wagon is tried.
      fired.get()->destroy();
    } else {
      EXPECT_LE(health_of(wagon)->joon, full - 20);
    }
  }
}

TEST_F(TrainTest, ComesRoundJustPastTheEastEndOfAnyField) {
  // 19300 in the bases' field; a campaign field is narrower, and its camera would sweep a train that ran on.
  for (const int width : {19200, 7200}) {
    SCOPED_TRACE(width);
    open_battlefield("start = 'air'", width);
    spawn(obj_tran1, {width - 200.0, ground});
    // The turning line at width + 100 is 300 away, which is 60 frames at 5 a frame; the train has
    // to go past it before it comes round.
    ASSERT_EQ(frames_while([&] { return x_of(obj_tran1) > 0; }, 100), 62) << "past x + 100, then round";
    // It is put at -160 and moves 5 in the same frame. The wagons are still placed from -160, so
    // the last is at -160 - 925 = -1085.
    EXPECT_EQ(x_of(obj_tran1), -155);
    EXPECT_EQ(x_of(obj_tran6), -160 - 5 * coupling);
    EXPECT_EQ(battle.no_anim, 1) << "still there to be stopped";
  }
}

TEST_F(TrainTest, ComesRoundWithItsWholeTrainAndLosesWhatItLetsGo) {
  open_battlefield("start = 'air'", 20000);
  spawn(obj_tran1, {20050, ground});
  ASSERT_LT(frames_while([&] { return x_of(obj_tran1) > 0; }, 100), 100);
  EXPECT_EQ(x_of(obj_tran1), -155);
  EXPECT_EQ(x_of(obj_tran6), -160 - 5 * coupling);

  // Frozen, the locomotive keeps its first wagon behind it and sinks onto the ground, but nothing runs on.
  Instance& freezer = freeze_play();
  // Lifted so that there is something to sink through; the freeze stops the train's run but not
  // its settling.
  member(obj_tran1).position.y -= 30;
  step(220);
  EXPECT_EQ(x_of(obj_tran1), -155);
  // The locomotive no longer moves after the wagon is placed, so the gap is a plain 185 without
  // the extra 5.
  EXPECT_EQ(x_of(obj_tran2), -155 - coupling);
  EXPECT_NEAR(member(obj_tran1).position.y, ground, 4);
  for (const Kind kind : freight_train) EXPECT_TRUE(world.exists(kind)) << "coupled wagons are kept";

  // Behind a burning wagon the rest is no longer coupled, and the sweep takes what lies beyond the battle.
  joon(obj_tran3) = 10;
  step(220);
  for (const Kind kind : {obj_tran1, obj_tran2, obj_tran3}) EXPECT_TRUE(world.exists(kind));
  for (const Kind kind : {obj_tran4, obj_tran5, obj_tran6}) EXPECT_FALSE(world.exists(kind));
  freezer.destroy();
}

TEST_F(TrainTest, TheArmouredTrainCarriesItsLandingGateAndRunsOffTheField) {
  // An air start puts no frod_obj on a runway, so the gate found below belongs to the train.
  open_battlefield("start = 'air'");
  spawn(obj_tran11049, {8000, ground});
  step(20);
  const Instance& locomotive = member(obj_tran11049);
  // Searched for around the place where the gate should be, 80 ahead of the locomotive and 316
  // above it.
  const Instance* gate = world.nearest(frod_obj, locomotive.position + Vec2{80, -316});
  ASSERT_TRUE(gate);
  EXPECT_NEAR(gate->position.x, locomotive.position.x + 80, 3) << "put there before it moves on";
  EXPECT_NEAR(gate->position.y, locomotive.position.y - 316, 4);
  EXPECT_EQ(gate->angle, -90);
  EXPECT_EQ(battle.no_anim, 0) << "no battle waits for it";

  // A result below the limit shows that the train really left before the frames ran out.
  EXPECT_LT(frames_while([&] { return world.exists(obj_tran11049); }, 500), 500);
  // Running off the field is counted and paid like a kill.
  EXPECT_EQ(kills(KillCounter::a_car_des), 1);
  EXPECT_EQ(purse(), 21);
}

}  // namespace
}  // namespace parvaz
