/*
 * Drops and fires munitions and checks how they leave the jet, what sets them off and what they
 * take from a target. Plain bombs and rockets come from pools of fifteen and are parked after use,
 * so their tests count instances and look at the parked ones; the other munitions are spawned and
 * vanish when they end. A glide bomb also takes over the view and freezes play, and its tests
 * check that all of this is handed back.
 */
#include "core/settings.hpp"
#include "tests/weapons/firing_range.hpp"
#include "weapons/munitions/pooled.hpp"
#include "weapons/munitions/timed_bomb.hpp"

namespace parvaz {
namespace {

using PooledMunitions = FiringRangeTest;
using Bombs = FiringRangeTest;

// Each round empties both pools, so the sixteenth request is refused. The second round can succeed
// only if the 80 steps brought all of them back, and the counts show that none was added.
TEST_F(PooledMunitions, FifteenFlyAtOnceAndComeBackWithoutNewInstances) {
  lay_ground();
  for (int round = 0; round < 2; ++round) {
    for (int shot = 0; shot < 15; ++shot) ASSERT_TRUE(drop_bomb(game, jet) && fire_rocket(game, jet));
    EXPECT_FALSE(drop_bomb(game, jet));
    EXPECT_FALSE(fire_rocket(game, jet));
    step(80);
  }
  EXPECT_EQ(world.count(Kind::bomb), 15);
  EXPECT_EQ(world.count(Kind::racket_obj), 15);
  EXPECT_FALSE(whistling());
}

// get_bomb() does not itself mark a bomb as used, so the drop that follows takes the same one.
// Destroying it in flight must end its whistle too, and the pool makes up its number again.
TEST_F(PooledMunitions, ASuspendedBombIsInUseAndADestroyedOneIsReplaced) {
  Bomb& first = *get_bomb(world);
  drop_bomb(game, jet);
  first.suspend();
  EXPECT_NE(get_bomb(world), &first);
  first.resume();
  EXPECT_EQ(world.count(Kind::bomb), 15);

  first.destroy();
  EXPECT_FALSE(whistling());
  EXPECT_TRUE(drop_bomb(game, jet));
  EXPECT_EQ(world.count(Kind::bomb), 15);
}

TEST_F(PooledMunitions, ASpentOneIsHarmlessAndItsFuseIsOut) {
  Rocket& rocket = *get_racket(world);
  Bomb& bomb = *get_bomb(world);
  fire_rocket(game, jet);
  drop_bomb(game, jet);
  explode_rocket(rocket);
  explode(bomb);
  // Both go off close to the jet that has just released them: at least 30 from the rocket and 138
  // from the bomb.
  EXPECT_GE(jet.lost(), 30 + 138);

  // The rocket's position is now its parking place. Setting off a parked munition again must do
  // nothing, even to something that stands right there.
  const StandIn& beside_the_parked = stand_in(rocket.position);
  explode_rocket(rocket);
  explode(bomb);
  EXPECT_FALSE(beside_the_parked.overlaps(rocket) || beside_the_parked.overlaps(bomb));
  EXPECT_FALSE(rocket.fuse.running());
  EXPECT_EQ(beside_the_parked.lost(), 0);
}

// At 100 a step the rocket passes all four fighters in one move. It skips its own side at 1020 and
// the dead one at 1030, and takes 1050 before 1075 although that one was made earlier. It ends on
// the target's own position, 5 lower than its path.
TEST_F(PooledMunitions, AFastRocketStopsOnTheFirstLiveEnemyInItsWay) {
  fighter({1020, 600}, Team::blue);
  fighter({1030, 600}, Team::red).joon = 0;
  fighter({1075, 600}, Team::red);
  const StandIn& first = fighter({1050, 605}, Team::red);
  const Rocket& rocket = fire_team_rocket(world, Team::blue, {1000, 600}, 0, 100);
  step();
  EXPECT_EQ(rocket.position, first.position);
}

TEST_F(PooledMunitions, RocketsFromOutsideThePoolAreRemoved) {
  lay_ground();
  for (const double heading : {0, 90, 180, 270}) fire_team_rocket(world, Team::red, {1000, 600}, heading, 20);
  step(150);
  // What is left is the pool alone; the four fired here were extra and are destroyed, not parked.
  EXPECT_EQ(world.count(Kind::racket_obj), 15);
}

// The speed is read at the spawn, before a step can change it. The jet's heading picks the side: a
// glide bomb goes left at 255 and right at 265. The two sides need not mirror each other, as the
// homing rocket's 7 and -13 show.
TEST_F(Bombs, EachLeavesTheJetAtItsOwnSpeed) {
  const struct {
    Kind kind;
    double jet_heading;
    double speed_x;
  } cases[] = {{Kind::big_bomb, 180, -10},        {Kind::big_bomb, 270, 10}, {Kind::big_bomb1, 180, -9},
               {Kind::bomb_khoshe, 0, 10},        {Kind::tbomb_obj, 0, 0},   {Kind::bomb1099, 90, 9},
               {Kind::Gbomb, 255, -16},           {Kind::Gbomb, 265, 16},    {Kind::racket_hdaet_obj, 0, 7},
               {Kind::racket_hdaet_obj, 180, -13}};
  for (const auto& [kind, jet_heading, speed_x] : cases) {
    jet.set_heading(jet_heading);
    EXPECT_EQ(spawn(kind).speed_x(), speed_x) << kind_names()[static_cast<std::size_t>(kind)];
  }
}

TEST_F(Bombs, AClusterDriftsLeftAndOpensUnlessItHitsFirst) {
  const Instance& cluster = spawn(Kind::bomb_khoshe, jet.position);
  step(30);
  EXPECT_LT(cluster.speed_x(), 0);
  EXPECT_EQ(cluster.frame, 13);
  const int opened_at = 30 + frames_until_gone(Kind::bomb_khoshe);
  EXPECT_TRUE(opened_at >= 45 && opened_at <= 60) << opened_at;
  EXPECT_EQ(world.count(Kind::khoshee_bomb_part), 5);

  const StandIn& vehicle = stand_in({500, 500}, Kind::abrams_obj);
  spawn(Kind::bomb_khoshe, vehicle.position);
  step();
  EXPECT_EQ(vehicle.lost(), 50);
  // Still the five parts of the first cluster: one that strikes a target deals its damage and does
  // not open, or there would be ten.
  EXPECT_EQ(world.count(Kind::khoshee_bomb_part), 5);
}

// Suspended instances are not counted, so 0 means that the freeze has put the pool away. The
// cluster brings it back at its end although the Freezer is still there.
TEST_F(Bombs, AClusterThatEndsDuringAFreezeResumesThePooledBombs) {
  spawn(Kind::bomb_khoshe, jet.position);
  world.create<Freezer>(Kind::viseo_obj, {});
  step();
  EXPECT_EQ(world.count(Kind::bomb), 0);
  frames_until_gone(Kind::bomb_khoshe);
  EXPECT_EQ(world.count(Kind::bomb), 15);
}

// Alone, the bomb lasts 100 + 300 frames. With a vehicle it goes off early, but not at a distance
// of 91; one pixel nearer sets it off within four frames.
TEST_F(Bombs, ATimedBombWaitsForAVehicleUntilFrame400) {
  lay_ground();
  const Instance& lonely = spawn(Kind::tbomb_obj, jet.position);
  step(100);
  EXPECT_FALSE(whistling());
  EXPECT_LT(lonely.position.y, ground_y);
  EXPECT_EQ(frames_until_gone(Kind::tbomb_obj), 300);

  const Instance& mine = spawn(Kind::tbomb_obj, jet.position);
  step(100);
  StandIn& vehicle = stand_in(mine.position + Vec2{91, 0}, Kind::abrams_obj);
  step(20);
  EXPECT_EQ(vehicle.lost(), 0);
  vehicle.position.x -= 1;
  step(4);
  EXPECT_EQ(vehicle.lost(), 300);
}

// The vehicle is 50 away, well within the 90 that would set off the fuse of the test above. A
// delay of 30 ends in frame 31, one after the landing frame. The mode has to be set before the
// bomb's first step.
TEST_F(Bombs, TheOtherFusesCountFromTheLandingAndWatchNothing) {
  lay_ground();
  stand_in({550, ground_y}, Kind::abrams_obj);
  for (const auto& [mode, frames] : {std::pair{FuseMode::impact, 1}, {FuseMode::delay, 31}}) {
    auto& bomb = spawn<TimedBomb>(Kind::tbomb_obj, {500, ground_y});
    bomb.fuse_mode = mode;
    bomb.fuse_delay = 30;
    EXPECT_EQ(frames_until_gone(Kind::tbomb_obj), frames);
  }
}

// The tower's position is at its foot, 500 below its roof, far beyond the reach of these blasts.
// Measured by distance it would lose nothing, so the loss must come from the direct hit.
TEST_F(Bombs, ADirectHitOnATallTargetCountsAsAtTheCentreOfTheBlast) {
  const auto loss_of = [this](Kind kind, const std::function<void()>& fire) {
    StandIn& tower = stand_in(jet.position + Vec2{0, 600}, kind);
    tower.set_mask({-300, -500, 300, 0});
    fire();
    driver.step_until([&] { return tower.lost() > 0; }, 44);
    const double loss = tower.lost();
    // Out of the way before the next munition is tried.
    tower.destroy();
    return loss;
  };
  const Vec2 roof = jet.position + Vec2{0, 100};
  EXPECT_GE(loss_of(Kind::abrams_obj1, [&] { drop_bomb(game, jet); }), 140);
  EXPECT_GE(loss_of(Kind::us_raket1, [&] { fire_team_rocket(world, Team::blue, roof, 270, 5); }), 30);
  EXPECT_EQ(loss_of(Kind::us_raket1, [&] { spawn(Kind::racket_hdaet_obj, roof); }), 50);
  EXPECT_EQ(loss_of(Kind::magar1_obj, [&] { spawn(Kind::khoshee_bomb_part, roof); }), 50);
  EXPECT_EQ(loss_of(Kind::magar1_obj, [&] { spawn(Kind::bomb_khoshe, roof); }), 50);
}

TEST_F(Bombs, OnlyTheBigBombSplashes) {
  stand_in({500, 500}, Kind::water_obj);
  // The bomb without a splash goes first, as a splash of the other could still be there to be
  // counted. Both leave a blast zone, hence the 2 below.
  for (const auto& [kind, splashes] : {std::pair{Kind::big_bomb1, 0}, {Kind::big_bomb, 1}}) {
    spawn(kind, {500, 500});
    step();
    EXPECT_FALSE(world.exists(kind));
    EXPECT_EQ(world.count(Kind::water_ex2), splashes);
  }
  EXPECT_EQ(world.count(Kind::ex5_obj), 2);
}

// Alone in a room: no jet, aim point, terrain or effect controller. At volume 0, too.
TEST_F(StandInTest, EveryMunitionEndsByItselfAndKeepsSilentAtVolumeZero) {
  game.state<Settings>().sound_vulom = 0;
  // Voice ids are taken to rise one by one, so this silent sound marks where the ids of the
  // munitions' sounds begin.
  const std::uint64_t first_voice = game.audio.play("s1"_sound, {.gain = 0}).id;
  // Goes by the order of the enum, both ends included: a new munition is covered only if its kind
  // stands between these two.
  const auto each_munition = [](const auto& visit) {
    for (int kind = static_cast<int>(Kind::racket_obj2); kind <= static_cast<int>(Kind::missile_inset);
         ++kind) {
      visit(static_cast<Kind>(kind));
    }
  };
  each_munition([&](Kind kind) { world.spawn(kind, {4000, 300}); });
  double loudest = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    step();
    for (std::uint64_t id = first_voice; id < first_voice + 100; ++id)
      loudest = std::max(loudest, game.audio.gain({id}));
  }
  each_munition(
      [&](Kind kind) { EXPECT_FALSE(world.exists(kind)) << kind_names()[static_cast<std::size_t>(kind)]; });
  // Without this the test would also pass if nothing had been played at all.
  EXPECT_GT(played("big_bomb_sound"_sound), 0);
  EXPECT_EQ(loudest, 0);
  EXPECT_FALSE(inactive(game));
}

class GlideBombs : public FiringRangeTest {
 protected:
  // Runs after the members below are made, so the stick comes last. Among the members the camera
  // precedes the bomb, which suspends it.
  GlideBombs() { stand_in({}, Kind::obj_analog_stick); }

  BattleState& battle = battle_state(game);
  const StandIn& camera = stand_in({}, Kind::fllowe_mouse);
  Instance& bomb = spawn(Kind::Gbomb, {500, 100});
};

// The sink rate tends to 9 x (1 + pitch), with the pitch held to at most 1: 3 gives 18, not 36. It
// is approached gradually, hence the 50 steps, and the height is set back so that the bomb does
// not run out of sky.
TEST_F(GlideBombs, TheStickSetsItsSinkRateAndTheViewFollows) {
  for (const auto& [pitch, sink] : {std::pair{-1.0, 0.0}, {0.0, 9.0}, {3.0, 18.0}}) {
    battle.stick_pitch = pitch;
    bomb.position.y = 100;
    step(50);
    EXPECT_NEAR(bomb.speed_y(), sink, 0.05);
    EXPECT_EQ(bomb.speed_x(), 16);
    EXPECT_TRUE(world.view.contains(bomb.position));
  }
  EXPECT_TRUE(inactive(game));
  EXPECT_TRUE(camera.suspended());
}

// The stick stays at -1, which would hold a steered bomb level. Sinking at 4.5 after ten frames,
// 0.45 a frame, shows that it now simply falls.
TEST_F(GlideBombs, LettingGoHandsEverythingBackAndItFallsOn) {
  battle.stick_pitch = -1;
  gbomb_return_control(game);
  EXPECT_FALSE(inactive(game) || battle.active_gbomb || camera.suspended());
  EXPECT_EQ(battle.cam_follow.get(), &jet);
  step(10);
  EXPECT_NEAR(bomb.speed_y(), 4.5, 1e-9);
}

// Two holders freeze play here, and it goes on only when both have let go.
TEST_F(GlideBombs, ItsEndLiftsOnlyItsOwnFreeze) {
  Instance& offer = world.create<Freezer>(Kind::viseo_obj, {});
  frames_until_gone(Kind::Gbomb);
  EXPECT_FALSE(camera.suspended());
  EXPECT_TRUE(inactive(game));
  offer.destroy();
  EXPECT_FALSE(inactive(game));
}

}  // namespace
}  // namespace parvaz
