/*
 * Checks how the jet's guided missiles and the team missiles choose targets, steer, and react to
 * flares, evasion and freezes. Targets are placed round the fixture's jet at (3000, 300), then
 * missiles are fired through the launch functions or spawned directly, and the world is stepped
 * before their locks, speeds or ends are read. Tests of the jet's missiles read all locks together
 * through one helper, while the team tests follow the missiles they fired.
 */
#include "tests/weapons/firing_range.hpp"
#include "weapons/munitions/guided_missile.hpp"
#include "weapons/munitions/team_missile.hpp"

namespace parvaz {
namespace {

class GuidedMissiles : public FiringRangeTest {
 protected:
  // Spawns the missile directly, so neither the loadout's count nor the launch functions play a
  // part.
  GuidedMissile& launch() { return spawn<GuidedMissile>(Kind::racket_hdaet_obj, jet.position); }

  // Locks come in the order in which the world lists the missiles, which the tests compare with
  // the order of launch. A missile without a target gives null.
  std::vector<const Instance*> locks() const {
    std::vector<const Instance*> targets;
    for (const GuidedMissile& missile : world.each<GuidedMissile>(Kind::racket_hdaet_obj)) {
      targets.push_back(missile.locked_target.get());
    }
    return targets;
  }
};

using TeamMissiles = FiringRangeTest;

TEST_F(GuidedMissiles, SinglesTakeFreeTargetsByPriorityAndShareOnlyAtTheLast) {
  // The vehicle is nearest at about 781, but the tanks at 1500 and 1900 go first, which shows that
  // kind outranks distance. The mig21_obj2 at 2000 is not picked even when the fourth missile has
  // to share.
  const Instance* vehicle = &stand_in({3500, 900}, Kind::abrams_obj);
  const Instance* far_tank = &stand_in({4900, 300}, Kind::M_1);
  const Instance* near_tank = &stand_in({4500, 300}, Kind::M_1);
  stand_in({5000, 300}, Kind::mig21_obj2);
  loadout.number_hdraket = 4;
  for (int shot = 0; shot < 4; ++shot) fire_guided_missile(game, jet);
  step();
  EXPECT_EQ(locks(), (std::vector{near_tank, far_tank, vehicle, near_tank}));
  EXPECT_EQ(loadout.number_hdraket, 0);
}

TEST_F(GuidedMissiles, ASalvoIsDealtItsTargetsAndIgnitesInTurn) {
  const Instance* vehicle = &stand_in({4000, 900}, Kind::abrams_obj);
  const Instance* launcher = &stand_in({4800, 900}, Kind::tank_raket_1_obj);  // also a vehicle
  const Instance* aircraft = &stand_in({4900, 300}, Kind::mig23_obj);
  fire_salvo(game, jet);
  // The locks are read without a step, so the salvo has them from launch. With three targets for
  // four missiles, the deal starts again at the aircraft.
  EXPECT_EQ(locks(), (std::vector{aircraft, launcher, vehicle, aircraft}));
  EXPECT_EQ(loadout.number_hdraket, 0);

  int frame = 0;
  std::vector<int> ignitions;
  for (const Instance& missile : world.each(Kind::racket_hdaet_obj)) {
    // Gravity above zero marks a missile that has not ignited. The frame count runs on from one
    // missile to the next, which works because they ignite in launch order.
    for (; missile.gravity > 0; ++frame) step();
    ignitions.push_back(frame);
  }
  EXPECT_EQ(ignitions, (std::vector{26, 30, 34, 38}));
}

TEST_F(GuidedMissiles, EachKindRunsDownAMovingVehicleOnEitherSide) {
  lay_ground();
  const struct {
    Kind missile;
    Kind vehicle;
  } cases[] = {{Kind::racket_hdaet_obj, Kind::abrams_obj},
               {Kind::racket_hdaet_obj1, Kind::abrams_obj},
               {Kind::racket_hdaet_obj_grap, Kind::car_new_obj1}};
  for (const auto& [missile, kind] : cases) {
    for (const double side : {-1, 1}) {
      StandIn& vehicle = stand_in({jet.position.x + 900 * side, ground_y}, kind);
      // The mask ends at the vehicle's origin, so it stands on the ground line.
      vehicle.set_mask({-45, -40, 45, 0});
      // Driving right, the vehicle approaches the jet from the left side and moves away from it on
      // the right side.
      vehicle.set_speed_x(1);
      // A hit may destroy the vehicle, so a handle is kept; an empty one counts as a kill.
      const Handle<StandIn> survivor{vehicle};
      spawn(missile, jet.position);
      frames_until_gone(missile);
      EXPECT_TRUE(!survivor || survivor->lost() >= 101)
          << kind_names()[static_cast<std::size_t>(missile)] << side;
      // A damaged survivor would otherwise be a second target in the next case.
      world.destroy_all(kind);
    }
  }
}

TEST_F(GuidedMissiles, AFlareDrawsItOffWithoutClearingItsLock) {
  StandIn& target = stand_in({4900, 300}, Kind::mig23_obj);
  const Handle<> flare = stand_in({3900, 900}, Kind::palse_anime_obj);
  // The lock is set by hand so that the flare, about 1082 away, has an existing lock to compete
  // with.
  launch().locked_target = target;
  step(40);
  EXPECT_EQ(locks().front(), &target);
  EXPECT_LT(frames_until_gone(Kind::racket_hdaet_obj), 100);
  EXPECT_FALSE(flare);
}

TEST_F(GuidedMissiles, AFreezeStopsItAndItHangsUntilIgnition) {
  const Instance& missile = launch();
  step(5);
  const Vec2 stopped_at = missile.position;
  battle_state(game).freezes = 1;
  step(5);
  battle_state(game).freezes = 0;
  step(7);
  EXPECT_EQ(missile.position, stopped_at);
  step();
  // The missile keeps its place through the freeze and seven frames after it. The eighth gives its
  // first speed, 0.17 * 59 / 30, or about 0.334.
  EXPECT_NEAR(missile.speed(), 0.17 * (2 - 1.0 / 30), 1e-9);
}

TEST_F(GuidedMissiles, TheInsetFollowsOneUntilAnyEnds) {
  InsetView& inset = world.insets[7];
  inset.port = Rect::at({40, 170}, {260, 124});
  const Instance& first = launch();
  step(60);
  Instance& second = launch();
  step();
  EXPECT_TRUE(inset.visible && inset.area.contains(first.position));
  // The inset was following the first missile, which still flies; the end of the other one is
  // enough to hide it.
  second.destroy();
  step();
  EXPECT_FALSE(inset.visible);
}

TEST_F(TeamMissiles, EachHuntsOnlyTheOtherSide) {
  const StandIn& blue = fighter({4000, 600}, Team::blue);
  const StandIn& red = fighter({4400, 600}, Team::red);
  const auto lock_of = [&](Team side, double from_x) {
    // Missiles start level with the fighters and face them: rightwards from the left of 4000,
    // leftwards otherwise. Eight frames give them time to lock.
    TeamMissile& missile = fire_team_missile(world, {from_x, 600}, {side, from_x < 4000 ? 0 : 180});
    step(8);
    return missile.locked_target.get();
  };
  EXPECT_EQ(lock_of(Team::blue, 3500), &red);
  // The jet is about 1825 away and the blue fighter only 800, so a red missile prefers the jet
  // while it is in range.
  EXPECT_EQ(lock_of(Team::red, 4800), &jet);
  EXPECT_EQ(lock_of(Team::red, 5500), &blue);  // the jet is out of range
}

TEST_F(TeamMissiles, OnceShakenOffItNeverLocksTheJetAgain) {
  jet.evading = true;
  const Handle<TeamMissile> missile = fire_team_missile(world, {2000, 300}, {Team::red, 0});
  ASSERT_TRUE(driver.step_until([&] { return missile->fooled; }, 100));
  EXPECT_LT(distance(missile->position, jet.position), jet.evade_range());
  jet.evading = false;
  // Evasion is already off here, so a lock in any frame up to the missile's end would mean that it
  // had recovered.
  for (; missile; step()) ASSERT_FALSE(missile->locked_target);
}

TEST_F(TeamMissiles, AFreezeStopsOnlyThoseWithNoTargetLeft) {
  // No red fighter exists, so the blue missile has nothing to hunt, while the red one has the jet
  // and flies on through the freeze.
  const Instance& blue = fire_team_missile(world, {2000, 600}, {Team::blue, 0});
  const Instance& red = fire_team_missile(world, {2000, 600}, {Team::red, 0});
  battle_state(game).freezes = 1;
  step(10);
  EXPECT_EQ(blue.speed(), 0);
  EXPECT_GT(red.speed(), 10);
}

TEST_F(StandInTest, GuidedMissilesCostNothingInTheDuel) {
  // The duel's room is opened before the jet is placed in it.
  open_empty_room(Room::level1_room_online);
  const HangingJet& jet = hanging_jet({3000, 300});
  fire_guided_missile(game, jet);
  fire_salvo(game, jet);
  // One single shot and a salvo of four make five, all of the duel's own missile kind.
  EXPECT_EQ(world.count(Kind::racket_hdaet_obj_Online_anime), 5);
  EXPECT_EQ(team_of(*world.first(Kind::racket_hdaet_obj_Online_anime)), Team::blue);
  EXPECT_EQ(game.state<Loadout>().number_hdraket, 0);
}

}  // namespace
}  // namespace parvaz
