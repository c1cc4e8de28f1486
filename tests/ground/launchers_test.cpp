// Warships, missile launchers, and the missiles of both sides.
#include <set>

#include "engine/world/registry.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

// Shared fixture: each test starts on the battlefield that the constructor opens, and some open
// another with their own level settings. Height grows downwards, so a smaller y is higher up and
// `ground - 20` lies just above the ground.
class LaunchersTest : public BattlefieldTest {
 protected:
  static constexpr Vec2 site{2000, ground - 20};

  LaunchersTest() { open_battlefield(); }

  // The frames, counted from now, in which one of `missile` appeared. Each is removed at once.
  std::vector<int> launches(Kind missile, int frames) {
    // A frame is listed once per missile, so two missiles in one frame give it twice, and a
    // missile already in flight at the call counts in frame 1. Removing each one keeps it from
    // being counted again in the next frame.
    std::vector<int> seen;
    for (int frame = 1; frame <= frames; ++frame) {
      step();
      for (Instance& launched : world.each(missile)) {
        seen.push_back(frame);
        launched.discard();
      }
    }
    return seen;
  }

  bool alert_shown() const { return world.insets[4].visible; }
};

// The jet at 700 is high enough for the first launcher but not for the second, which in a later
// test fires at a jet at 400 and holds at 500. The two launches, 210 frames apart, are thus the
// first one's, as the alert area around `site` confirms.
TEST_F(LaunchersTest, AWatchLauncherFiresOnlyAtAJetAboveItsLine) {
  hanging_jet({3000, 700});
  Instance& low_watch = spawn(Kind::us_raket1_2_1, site);
  spawn(Kind::us_raket1_1_1, site + Vec2{600, 0});
  EXPECT_EQ(launches(Kind::zed_have_obj, 305), (std::vector{79, 289}));
  EXPECT_TRUE(alert_shown());
  EXPECT_TRUE(world.insets[4].area.contains(site));
  low_watch.destroy();
  EXPECT_FALSE(alert_shown());
}

// It wakes 200 frames after it is made. Each later stage is armed by the one before and ends a frame short
// of its length: the rail rises from frame 229, stands raised from 247, launches at 306 and is lowered at
// 325.
TEST_F(LaunchersTest, TheTimedLauncherRaisesAimsFiresAndLowersOnItsFrames) {
  hanging_jet({3000, 700});
  const Instance& launcher = spawn(Kind::us_raket1, site);
  std::vector<std::pair<int, std::string>> seen;
  for (int frame = 1; frame <= 340; ++frame) {
    // Both values are read before the step, so a change is credited to the frame that made it.
    const bool was_rising = launcher.animation_speed > 0;
    const double was_shown = launcher.frame;
    step();
    if (!was_rising && launcher.animation_speed > 0) seen.emplace_back(frame, "rises");
    if (was_rising && launcher.animation_speed == 0 && launcher.frame == 19)
      seen.emplace_back(frame, "raised");
    if (world.exists(Kind::zed_have_obj)) {
      seen.emplace_back(frame, "launches");
      // Without the removal the missile would be reported again in the frames that follow.
      world.first(Kind::zed_have_obj)->discard();
    }
    // Lowering is dated by its first step back from the top pose, 19 to 18, not by the rail
    // reaching the bottom.
    if (was_shown == 19 && launcher.frame == 18) seen.emplace_back(frame, "lowered");
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{
                      {229, "rises"}, {247, "raised"}, {306, "launches"}, {325, "lowered"}}));
}

TEST_F(LaunchersTest, ADipBelowTheLineSetsTheCountBack) {
  HangingJet& jet = hanging_jet({3000, 400});
  spawn(Kind::us_raket1_1_1, site);
  step(50);
  jet.position.y = 500;
  step(20);
  EXPECT_FALSE(alert_shown());
  jet.position.y = 400;
  // The 49 frames run from the jet's return to 400. The 50 frames it spent there before the dip
  // are not credited.
  EXPECT_EQ(launches(Kind::zed_have_obj, 100), std::vector{49});
}

TEST_F(LaunchersTest, NeitherAFreezeNorAMissingJetDisarmsALauncher) {
  spawn(Kind::us_raket1, site);
  spawn(Kind::kshte_2_obj, {3000, ground});
  // 320 frames take the launcher past 306, the frame in which it would launch with a jet present.
  // It must still be able to fire after that missed chance, the freeze and another 100 idle
  // frames.
  step(320);
  Instance& freeze = freeze_play();
  step(100);
  freeze.destroy();
  step(100);
  hanging_jet({3000, ground - 300});
  EXPECT_EQ(launches(Kind::character_ract_obj, 250).size(), 9u);
  EXPECT_FALSE(launches(Kind::zed_have_obj, 650).empty());
}

TEST_F(LaunchersTest, ALauncherDiesOnlyBelowTenAndPaysNothingWhileRewardsAreWithheld) {
  battle.hack_danger = true;
  Instance& launcher = spawn(Kind::us_raket1, site);
  // A loss of 90 brings it to the limit of ten, where it still stands and is still counted in
  // `no_anim`. One point more puts it below and ends it.
  hurt(launcher, 90);
  step(5);
  ASSERT_EQ(battle.no_anim, 1);
  hurt(launcher, 1);
  step();
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 0);
  EXPECT_FALSE(world.exists(Kind::ex_sky_raket1));
}

TEST_F(LaunchersTest, ARocketSiteHasFiveRocketsAndWaitsOutAFreeze) {
  hanging_jet(site - Vec2{0, 400});
  Instance& launcher = spawn(Kind::raket_andaz_small_obj, site);
  Instance& freeze = freeze_play();
  EXPECT_TRUE(launches(Kind::character_ract_obj, 60).empty());
  freeze.destroy();
  EXPECT_EQ(launches(Kind::character_ract_obj, 600).size(), 5u);

  battle.hack_danger = true;
  launcher.destroy();
  // Unlike the launcher in the test before, this site pays its 40 on removal even while rewards
  // are withheld.
  EXPECT_EQ(purse(), 40);
}

TEST_F(LaunchersTest, ARocketSiteTurnsItsRadarAndShowsItsScarsOnceItBurns) {
  for (const Kind kind : {Kind::raket_andaz_small_obj, Kind::raket_andaz_small_obj11}) {
    SCOPED_TRACE(world.registry.name(kind));
    Instance& launcher = spawn(kind, site);
    // Gathers the distinct whole frame numbers shown over 100 steps, enough for the radar to pass
    // through its 16 poses. The set is sorted, so its ends are the lowest and highest pose.
    const auto poses_shown = [&] {
      std::set<int> poses;
      for (int frame = 0; frame < 100; ++frame) {
        step();
        poses.insert(static_cast<int>(launcher.frame));
      }
      return poses;
    };
    const std::set<int> intact = poses_shown();
    EXPECT_EQ(intact.size(), 16u);
    EXPECT_EQ(*intact.rbegin(), 15);
    // Past this damage the same 16 poses come from the second half of the sprite: 0 to 15 while
    // intact, 16 to 31 when scarred, 32 frames in all.
    hurt(launcher, 45);
    const std::set<int> scarred = poses_shown();
    EXPECT_EQ(scarred.size(), 16u);
    EXPECT_EQ(*scarred.begin(), 16);
    EXPECT_EQ(launcher.frame_count(), 32);
    launcher.destroy();
  }
}

TEST_F(LaunchersTest, AJetThatRamsARocketSiteGoesDownWithItAndTheSiteStillPays) {
  for (const Kind kind : {Kind::raket_andaz_small_obj, Kind::raket_andaz_small_obj1}) {
    SCOPED_TRACE(world.registry.name(kind));
    open_battlefield("start = 'air'");
    // The kill log and the score are cleared by hand in each round, since both are compared with
    // the takings of a single site.
    enemy_kills_reset(game);
    battle.score_anime = 0;
    const Handle<> launcher = spawn(kind, site);
    // The site needs to have been counted before it is rammed, or `no_anim` returning to 0 would
    // prove nothing.
    step(2);
    player_jet(world)->position = launcher->box().centre();
    step();
    EXPECT_FALSE(launcher);
    EXPECT_FALSE(player_jet(world));
    EXPECT_EQ(battle.no_anim, 0);
    EXPECT_EQ(battle.score_anime, 10);
    EXPECT_EQ(purse(), 40);
    EXPECT_EQ(kills(KillCounter::a_us_missle_des), 1);
    EXPECT_EQ(world.exists(Kind::ex_sky_raket1), kind == Kind::raket_andaz_small_obj1);
  }
}

TEST_F(LaunchersTest, TheOpenRocketSiteHurtsWhatStandsBesideIt) {
  Instance& near = spawn(Kind::raket_andaz_small_obj1, site + Vec2{20, 0});
  Instance& farther = spawn(Kind::raket_andaz_small_obj1, site + Vec2{-50, 0});
  // The neighbours are checked with no step in between, so the harm is done within `destroy()`
  // itself. It fades with distance: 50 points at 20 units, 10 points at 50.
  spawn(Kind::raket_andaz_small_obj, site).destroy();
  EXPECT_EQ(joon_of(near), 50);
  EXPECT_EQ(joon_of(farther), 90);

  // This one goes up 280 units from `near`, which loses nothing more.
  spawn(Kind::raket_andaz_small_obj1, site + Vec2{300, 0}).destroy();
  EXPECT_EQ(joon_of(near), 50);
}

TEST_F(LaunchersTest, TheHeavyMissileCirclesAFlareAndThenStrikes) {
  HangingJet& jet = hanging_jet({500, 300});
  Instance& flare = stand_in({2100, 500}, Kind::palse_obj);
  Instance& missile = spawn(Kind::zed_have_obj, {2000, 600});
  step(90);
  // After 90 frames the missile is still circling near the flare, although the jet is there to be
  // chased. It turns on the jet once the flare is gone.
  EXPECT_LT(distance(missile.position, flare.position), 450);
  flare.destroy();
  EXPECT_LT(frames_until_gone(Kind::zed_have_obj), 300);
  EXPECT_EQ(jet.lost(), 160);
  EXPECT_FALSE(game.audio.is_playing("shlek_raket1_sound"_sound));
}

TEST_F(LaunchersTest, OneHeavyMissileCostsTheRealJet310) {
  open_battlefield("start = 'air'");
  step(10);
  PlayerAircraft& jet = *player_jet(world);
  // Health is raised well above the 310 points of the hit, so the jet survives to be measured:
  // 1000 - 310 = 690.
  jet.joon = 1000;
  spawn(Kind::zed_have_obj, jet.position);
  step();
  EXPECT_NEAR(jet.joon, 690, 1);
}

TEST_F(LaunchersTest, TheAlliedMissileGoesForTheNearerFighter) {
  // The two kinds swap places in the second round, which shows that distance decides and not kind:
  // the quarry is 600 units from the site across the field, the other fighter 900.
  for (const auto& [near, far] :
       {std::pair{Kind::mig23_obj, Kind::mig23_obj1}, {Kind::mig23_obj1, Kind::mig23_obj}}) {
    open_battlefield();
    const StandIn& quarry = stand_in({2600, 700}, near);
    const StandIn& other = stand_in({1100, 700}, far);
    spawn(Kind::zed_have_obj_sef, site);
    EXPECT_LT(frames_until_gone(Kind::zed_have_obj_sef), 200);
    EXPECT_GT(quarry.lost(), 0);
    EXPECT_EQ(other.lost(), 0);
  }
}

TEST_F(LaunchersTest, ARailSitePlacedOnTheGroundKeepsItsMissile) {
  open_battlefield("instances = [{kind = 's2_obj', x = 2000}]");
  step(30);
  ASSERT_TRUE(world.exists(Kind::s2_misil_obj));
  EXPECT_EQ(world.first(Kind::s2_misil_obj)->position, world.first(Kind::s2_obj)->position);
}

TEST_F(LaunchersTest, TheAlliedSiteFiresOnlyAtFightersInRangeAndItsMissilesBurnOut) {
  spawn(Kind::raket_andaz_small_obj11, site);
  // At 1100 units the fighter is out of reach for 1000 frames, and at 900 it is fired at, so the
  // range ends somewhere between.
  Instance& fighter = stand_in(site - Vec2{1100, 0}, Kind::mig23_obj1);
  EXPECT_EQ(most_alive(Kind::zed_have_obj_sef, 1000), 0);
  fighter.position = site - Vec2{0, 900};
  EXPECT_FALSE(launches(Kind::zed_have_obj_sef, 1500).empty());
  fighter.destroy();
  // `launches()` has removed what the site fired, and with no fighter left it fires no more. The
  // missile timed here is therefore the one just made, which burns out after 600 frames without a
  // target.
  spawn(Kind::zed_have_obj_sef, site);
  EXPECT_EQ(frames_until_gone(Kind::zed_have_obj_sef), 600);
}

TEST_F(LaunchersTest, TheFrigateOfAnEndlessBattleStopsAtTheSurface) {
  open_battlefield("water = [[0, 3400]]");
  stand_in({}, Kind::creat_anime);
  const double waterline = ground + 10;
  Instance& frigate = spawn(Kind::kshte_2_obj, {1500, waterline + 60});
  // The frigate starts 60 units under the surface, and 1000 frames are ample for it to rise.
  // Ending within 5 units of the waterline shows that it does not climb on past it.
  step(1000);
  EXPECT_NEAR(frigate.position.y, waterline, 5);
}

TEST_F(LaunchersTest, APatrolBoatFoundersUnarmedBeforeItPays) {
  hurt(spawn(Kind::kshte_1_obj, {2000, 600}), 99);
  step(3);
  EXPECT_FALSE(world.exists(Kind::kshte_1_top));
  EXPECT_EQ(purse(), 0);
  // The purse is read before and after the sinking, as the 20 are paid when the hull goes and not
  // when the boat is beaten.
  EXPECT_NEAR(frames_until_gone(Kind::kshte_1_obj), 19, 1);
  EXPECT_EQ(purse(), 20);
}

}  // namespace
}  // namespace parvaz
