// Structures, marked targets, bridges and loose props.
#include "engine/world/registry.hpp"
#include "ground/common/enemy_services.hpp"
#include "tests/ground/battlefield_test.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

class TargetsTest : public BattlefieldTest {
 protected:
  // Twenty above the ground line, since y grows downwards.
  static constexpr Vec2 plot{2000, ground - 20};

  TargetsTest() { open_battlefield(); }

  // One frame of contact with something of that kind; true if that is still there afterwards.
  bool touch(const Instance& target, Kind hitter) {
    Instance& other = stand_in(target.box().centre(), hitter);
    // The contact may destroy the other object, so its fate is read through a handle and not
    // through the reference.
    const Handle<> handle{other};
    step();
    const bool survived{handle};
    // A survivor left in place would go on touching the target in later steps.
    if (survived) other.discard();
    return survived;
  }
};

TEST_F(TargetsTest, EachTouchTakesItsToll) {
  // One contact: damage is the joon that the target loses in that frame. Zero damage with
  // hitter_survives false, as for dakall_obj and ter_air, means that the hitter is used up without
  // doing harm.
  struct Case {
    Kind target, hitter;
    double damage;
    bool hitter_survives;
  };
  const Case cases[]{
      {Kind::boshk_2_obj, Kind::bomb, 50, true},        {Kind::build_green_obj1, Kind::bomb, 30, false},
      {Kind::magar1_obj, Kind::ex5_obj, 10, true},      {Kind::magar1_obj1, Kind::ex5_obj, 1, true},
      {Kind::magar1_obj, Kind::ter_air, 1, false},      {Kind::magar1_obj, Kind::obj_airplane, 50, false},
      {Kind::build3_obj, Kind::zed_have_obj, 20, true}, {Kind::build1_obj, Kind::ter_air, 0, true},
      {Kind::dakall_obj, Kind::ter_air, 0, false},      {Kind::mil8_obj, Kind::racket_obj, 50, true},
      {Kind::dakal31, Kind::obj_airplane, 50, true},    {Kind::kantenr3, Kind::zed_have_obj, 20, false},
      {Kind::oil_level25, Kind::ex5_obj, 5, true},      {Kind::oil_level25, Kind::moj_obj, 1, true},
      {Kind::kshte_1_obj, Kind::bomb, 30, false},       {Kind::kshte_2_obj, Kind::bomb, 0, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(&row - cases);
    Instance& target = spawn(row.target, {2000, 600});
    const double before = *joon_of(target);
    EXPECT_EQ(touch(target, row.hitter), row.hitter_survives);
    EXPECT_EQ(before - *joon_of(target), row.damage);
    // Each row uses the same spot, so the target has to go before the next one is spawned.
    target.discard();
  }
}

TEST_F(TargetsTest, HealthOnABoundKeepsTheFrame) {
  Instance& bunker = spawn(Kind::magar1_obj, plot);
  hurt(bunker, 50);
  step();
  EXPECT_EQ(bunker.frame, 0);
  EXPECT_EQ(game.state<GroundWar>().tamere, 0);
  // A loss of exactly 50 still shows frame 0 and leaves tamere at 0; the 51st point brings frame 2
  // and raises tamere to 1.
  hurt(bunker, 1);
  step(2);
  EXPECT_EQ(bunker.frame, 2);
  EXPECT_EQ(game.state<GroundWar>().tamere, 1);
}

TEST_F(TargetsTest, SomeStructuresOutliveAreaDamageUntilTheyAreTouched) {
  for (const auto& [kind, finisher] : {std::pair{Kind::build9_obj, Kind::bomb},
                                       {Kind::dakall_obj, Kind::ex5_obj},
                                       {Kind::object185, Kind::ex5_obj}}) {
    open_battlefield();
    Instance& structure = spawn(kind, plot);
    // The loss alone does not bring these down. They still stand 20 frames later, and go in the
    // single frame in which the finisher touches them.
    hurt(structure, 500);
    step(20);
    ASSERT_TRUE(world.exists(kind));
    touch(structure, finisher);
    EXPECT_FALSE(world.exists(kind));
    EXPECT_TRUE(world.exists(Kind::ruin));
  }
}

TEST_F(TargetsTest, OfTheNumberedZonesEachFeelsOnlyItsOwn) {
  for (const auto& [kind, own] : {std::pair{Kind::oil_level25, Kind::ex5_obj6},
                                  {Kind::dakal_level3_1, Kind::moj_obj3},
                                  {Kind::us_raket1_1_4, Kind::ex5_obj5},
                                  {Kind::box1_5, Kind::moj_obj5},
                                  {Kind::boshk_obj2, Kind::ex5_obj2}}) {
    SCOPED_TRACE(world.registry.name(kind));
    open_battlefield();
    Instance& target = spawn(kind, plot);
    const Handle<> standing = target;
    // The full joon is captured here, before anything touches the target. The handle is tested
    // first, so the health of a target that is gone is not read.
    const auto whole = [&, full = joon_of(target)] { return standing && joon_of(target) == full; };
    // No row has ex5_obj4 as its own zone, so all five targets must come through this touch
    // unchanged.
    touch(target, Kind::ex5_obj4);
    ASSERT_TRUE(whole());
    touch(target, own);
    EXPECT_FALSE(whole());
  }
}

TEST_F(TargetsTest, DyingBeforeBeingCountedLeavesTheCountBalanced) {
  for (const Kind kind : {Kind::magar1_obj, Kind::oil_level20, Kind::dakal31, Kind::kshte_2_obj}) {
    // The damage lands before the first step, when the target has not yet been counted; taking it
    // off the count regardless would leave -1 instead of 0.
    hurt(spawn(kind, plot), 500);
    step(30);
    EXPECT_EQ(battle.no_anim, 0);
  }
}

TEST_F(TargetsTest, StoresGoUpOneAfterAnother) {
  for (const double x : {2000, 2100, 2200, 2500}) spawn(Kind::object185, {x, plot.y});
  // The zone lies 80 from the first store, and the next two stand 100 apart. The fourth is 300
  // beyond the third, so it remains and is the one target still counted.
  blast_zone(game, {1920, plot.y});
  step(30);
  EXPECT_EQ(world.count(Kind::object185), 1);
  EXPECT_EQ(battle.no_anim, 1);
}

TEST_F(TargetsTest, TwoBombsInTheDerrickMakeOneLateHit) {
  Instance& derrick = spawn(Kind::oil_dakal_obj, plot);
  // With the bomb that touch() adds, two are inside the derrick in the same frame. The joon is
  // still 100 after that frame and 70 later, so 30 is taken once and not twice.
  stand_in(plot, Kind::bomb);
  EXPECT_FALSE(touch(derrick, Kind::bomb));
  EXPECT_EQ(joon_of(derrick), 100);
  step(10);
  EXPECT_EQ(joon_of(derrick), 70);
}

TEST_F(TargetsTest, AMarkedTargetPaysOnceAndKeepsItsMarker) {
  open_battlefield("instances = [{ kind = 'oil_level25', x = 2000 }]");
  // This flag keeps a howitzer from paying, but the marked target still pays its 15.
  battle.hack_danger = true;
  Instance& refinery = *world.first(Kind::oil_level25);
  stand_in(refinery.position, Kind::ex5_obj);
  // The hit comes at once, yet the target stays in the count through the 59th frame and leaves it
  // in the 60th. The further 20 frames show that it is neither paid nor counted off a second time.
  step(59);
  EXPECT_EQ(battle.no_anim, 1);
  step();
  EXPECT_EQ(battle.no_anim, 0);
  step(20);
  EXPECT_EQ(refinery.frame, 1);
  EXPECT_EQ(purse(), 15);
  EXPECT_EQ(world.first(Kind::target_anime)->position, (refinery.position - Vec2{0, 120}));
}

TEST_F(TargetsTest, TheViaductFallsWithItsLastKeySpan) {
  Instance& first = spawn(Kind::pol_hadaf_1, {2000, ground});
  Instance& second = spawn(Kind::pol_hadaf_1, {2320, ground});
  // This span stands midway between the two key spans, 160 from each. It must outlast the first by
  // 40 frames and then fall within 20 of the second being hit.
  spawn(Kind::pol_hadaf_2, {2160, ground});
  touch(first, Kind::ex5_obj);
  step(40);
  ASSERT_TRUE(world.exists(Kind::pol_hadaf_2));
  touch(second, Kind::ex5_obj);
  EXPECT_LE(frames_until_gone(Kind::pol_hadaf_2), 20);
}

TEST_F(TargetsTest, TheRoadBridgeBearsVehiclesUntilItBreaks) {
  // The ground dips 70 below its level at x 2000, right under the bridge, so a truck that keeps to
  // the level there is being carried.
  open_battlefield("terrain = [[1780, 0], [2000, -70], [2220, 0]]");
  Instance& bridge = spawn(Kind::dakal31, {2000, ground});
  Instance& truck = spawn(Kind::truk_obj, {2000, ground - 30});
  step(25);
  EXPECT_NEAR(truck.box().bottom, ground, 3);
  // A loss of 40 still leaves the bridge whole; one point more breaks it, sets poll_abor and lets
  // the truck drop, while the count of targets stays at 1.
  hurt(bridge, 40);
  step();
  EXPECT_FALSE(game.state<GroundWar>().poll_abor);
  hurt(bridge, 1);
  step(20);
  EXPECT_TRUE(game.state<GroundWar>().poll_abor);
  EXPECT_EQ(battle.no_anim, 1);
  EXPECT_GT(truck.box().bottom, ground + 20);
}

TEST_F(TargetsTest, AHowitzerHurtsItsNeighbourAndCountsEvenWhenItCannotPay) {
  battle.hack_danger = true;
  Instance& neighbour = spawn(Kind::top_hovezeh_obj, plot + Vec2{25, 0});
  // No step follows, so the neighbour's loss of 50 and the kill must both come from the
  // destruction itself.
  spawn(Kind::top_hovezeh_obj, plot).destroy();
  EXPECT_EQ(joon_of(neighbour), 50);
  EXPECT_EQ(kills(KillCounter::a_tank_des), 1);
  EXPECT_EQ(purse(), 0);
}

TEST_F(TargetsTest, ABulletThrowsABarrelThatThenBlowsUp) {
  open_battlefield("instances = [{ kind = 'boshk_obj', x = 2000 }]");
  step(30);
  Instance& barrel = *world.first(Kind::boshk_obj);
  EXPECT_FALSE(touch(barrel, Kind::ter_air));
  step(5);
  // A smaller y is higher up: the underside of the barrel has to be more than 15 above the ground,
  // so it was really thrown.
  EXPECT_LT(barrel.box().bottom, ground - 15);
  EXPECT_LT(frames_until_gone(Kind::boshk_obj), 60);
  EXPECT_TRUE(world.exists(Kind::ex5_obj));
}

TEST_F(TargetsTest, AStackOfContainersSettlesWhenOneIsTakenOut) {
  // The containers are placed 42 apart, at 0, 42 and 84 above the ground. Removing the middle one
  // lets the top one down to 42, and removing the lowest lets it down to the ground.
  spawn(Kind::kantenr1, {2000, ground});
  Instance& middle = spawn(Kind::kantenr2, {2000, ground - 42});
  Instance& top = spawn(Kind::kantenr2, {2000, ground - 84});
  step(30);
  EXPECT_EQ(top.position.y, ground - 84);
  middle.destroy();
  step(40);
  EXPECT_NEAR(top.position.y, ground - 42, 1);
  world.destroy_all(Kind::kantenr1);
  step(40);
  EXPECT_NEAR(top.position.y, ground, 1);
}

}  // namespace
}  // namespace parvaz
