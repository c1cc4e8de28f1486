/*
 * Spawns enemy missiles and launch sites by kind against one hanging jet and judges them from
 * outside, by the health the jet loses, their speed and heading, and how many frames they last.
 * The fixture places the jet before a test body runs; tests then add flares, ground or a freeze
 * and step the world frame by frame. Objects end while the world is stepped, so a plain reference
 * serves only while its object lives, and a test that outlasts its object uses a handle.
 */
#include "battle/battle_state.hpp"
#include "core/milestones.hpp"
#include "engine/world/registry.hpp"
#include "tests/support/stand_ins.hpp"
#include "weapons/enemy_missiles/ambush_missile.hpp"
#include "weapons/enemy_missiles/missile_site.hpp"

namespace parvaz {
namespace {

// Y grows downwards, so the jet hangs 1200 to the right of the launcher and 600 above it, about
// 1342 away.
constexpr Vec2 launcher{1000, 1000};
constexpr Vec2 jet_place{2200, 400};

class EnemyMissilesTest : public StandInTest {
 protected:
  void set_frozen(bool frozen) { battle_state(game).freezes = frozen; }

  HangingJet& jet = hanging_jet(jet_place);
};

TEST_F(EnemyMissilesTest, EveryMissileFindsTheJetAndTakesItsToll) {
  const struct {
    Kind kind;
    double least, most;
  } cases[]{{Kind::character_ract_obj, 50, 100},
            {Kind::tank_raket2_ter_obj, 50, 100},
            {Kind::s6_misil_obj1, 50, 100},
            {Kind::roct_air_n, 50, 50},
            {Kind::roct_air, 50, 50},
            {Kind::pantrs_miss1, 50, 100}};
  for (const auto& [kind, least, most] : cases) {
    SCOPED_TRACE(world.registry.name(kind));
    // One jet serves all the cases, so its health is restored for lost() to measure this missile
    // alone.
    jet.joon = stand_in_health;
    spawn(kind, kind == Kind::pantrs_miss1 ? jet_place + Vec2{-500, 200} : launcher);
    frames_until_gone(kind);
    // Explosions left at the end may each add a quarter point, so two of them raise an upper limit
    // of 100 to 100.5.
    const double zones = 0.25 * world.count(Kind::ex5_obj);
    EXPECT_GE(jet.lost(), least);
    EXPECT_LE(jet.lost(), most + zones);
    step(20);
  }
}

TEST_F(EnemyMissilesTest, AFlareWithinReachDecoysAHomingMissileAndSurvivesIt) {
  for (const Kind kind : {Kind::character_ract_obj, Kind::tank_raket2_ter_obj}) {
    StandIn& flare = stand_in({1700, 950}, Kind::palse_obj);
    spawn(kind, launcher);
    EXPECT_LT(frames_until_gone(kind), 200);
    EXPECT_LT(distance(world.first(Kind::ex5_obj)->position, flare.position), 60);
    EXPECT_TRUE(flare.alive());
    EXPECT_EQ(jet.lost(), 0);
    // The second kind must meet one flare only, and world.first() must find its own explosion
    // rather than the last one.
    flare.destroy();
    step(20);
  }
}

TEST_F(EnemyMissilesTest, ABurningFlareSavesTheJet) {
  const Instance& missile = spawn(Kind::character_ract_obj, launcher);
  // The flare comes late, with the missile already within 600 of the jet, so it has to break a
  // chase that is under way.
  ASSERT_TRUE(driver.step_until([&] { return distance(missile.position, jet_place) < 600; }, 200));
  spawn(Kind::palse_obj, jet_place + Vec2{-300, 350});
  EXPECT_LT(frames_until_gone(Kind::character_ract_obj), 60);
  EXPECT_EQ(jet.lost(), 0);
}

TEST_F(EnemyMissilesTest, AFarFlareDrawsOnlyASitesMissile) {
  // The flare is 2500 straight above the launcher, while the jet is about 1342 away.
  stand_in({1000, -1500}, Kind::palse_obj);
  const Instance& homing = spawn(Kind::character_ract_obj, launcher);
  const Instance& long_range = spawn(Kind::s6_misil_obj1, launcher);
  step(70);
  EXPECT_NEAR(homing.heading(), heading_to(homing.position, jet_place), 1);
  // Straight up is 90. A missile that has drifted to the right sees the flare slightly past that,
  // hence 95 with a margin of 10.
  EXPECT_NEAR(long_range.heading(), 95, 10);
}

TEST_F(EnemyMissilesTest, EvasionBreaksTheLockWithinItsRangeForGood) {
  jet.evading = true;
  Instance& missile = spawn(Kind::character_ract_obj, jet_place - Vec2{700, 0});
  // A cast to a reference throws if the missile is not Evadable, so the test cannot go on with a
  // null lock.
  const auto& lock = dynamic_cast<Evadable&>(missile);
  step();
  EXPECT_FALSE(lock.fooled);
  step();
  EXPECT_TRUE(lock.fooled);
  const double heading = missile.heading();
  // The missile flew level at heading 0, so being fooled turns it 30 to 50 degrees to either side.
  EXPECT_NEAR(std::abs(angle_difference(heading, 0)), 40, 10);

  jet.evading = false;
  // Even placed right on the jet, with evasion over, the missile must neither steer nor hit. The
  // heading is compared exactly because no turn at all is allowed.
  missile.position = jet_place;
  step(100);
  EXPECT_EQ(missile.heading(), heading);
  EXPECT_EQ(missile.speed(), 26);
  EXPECT_EQ(jet.lost(), 0);
}

TEST_F(EnemyMissilesTest, AHomingMissileGathersSpeedAndStartsFromRestAfterAFreeze) {
  // With the jet 6000 away, the missile is still gathering speed after 100 frames.
  jet.position.x = 7000;
  const Instance& missile = spawn(Kind::character_ract_obj, launcher);
  step(100);
  EXPECT_NEAR(missile.speed(), 13, 1e-6);
  set_frozen(true);
  const Vec2 held_at = missile.position;
  step(10);
  EXPECT_EQ(missile.position, held_at);
  set_frozen(false);
  step();
  // The speed of 13 from before the freeze is not taken up again; the first free frame yields
  // 0.25, as from rest.
  EXPECT_EQ(missile.speed(), 0.25);
}

TEST_F(EnemyMissilesTest, TheGroundEndsAHomingMissileOnlyOnceItIsArmed) {
  // The ground covers the launcher on all sides, so the missile is inside it from the start and
  // its end at frame 50 marks the moment of arming.
  stand_in(launcher, Kind::t2_obj).set_mask(Rect::around({}, {2000, 2000}));
  spawn(Kind::character_ract_obj, launcher);
  EXPECT_EQ(frames_until_gone(Kind::character_ract_obj), 50);
}

TEST_F(EnemyMissilesTest, TheShoulderRocketHitsAHelicopterOrNosesOver) {
  StandIn& helicopter = stand_in(launcher + Vec2{300, 0}, Kind::hilecopter_obj);
  spawn(Kind::character_ract_obj1, launcher);
  frames_until_gone(Kind::character_ract_obj1);
  EXPECT_TRUE(helicopter.lost() == 30 || helicopter.lost() == 60 || helicopter.lost() == 100);

  // At tutorial step 7 the rocket still flies without gravity after 69 frames, while at step 6 it
  // already has 0.15. Seven frames later both have it.
  for (const auto& [tutorial_step, early_gravity] : {std::pair{7, 0.0}, {6, 0.15}}) {
    game.state<Milestones>().tuto = tutorial_step;
    const Instance& rocket = spawn(Kind::character_ract_obj1, {0, -5000});
    step(69);
    EXPECT_NEAR(rocket.gravity, early_gravity, 1e-9);
    step(7);
    EXPECT_NEAR(rocket.gravity, 0.15, 1e-9);
  }
}

TEST_F(EnemyMissilesTest, TheRailSiteFiresOnlyWhenClearedAndInReach) {
  auto& site = spawn<MissileSite>(Kind::s2_obj, jet_place + Vec2{-600, 500});
  // Spawning the site also creates its missile, which waits at the site's position until launch.
  const Instance& missile = *world.first(Kind::s2_misil_obj);
  step(30);
  // The first 30 frames had the jet in reach but no clearance; these have clearance but the jet
  // about 1676 away. The missile must stay through both.
  jet.position.x += 1000;
  site.clear_to_launch();
  step(30);
  EXPECT_EQ(missile.position, site.position);

  // Clearance given while the jet was out of reach still counts, so bringing the jet back is
  // enough to launch.
  jet.position = jet_place;
  EXPECT_LT(frames_until_gone(Kind::s2_misil_obj), 200);
  EXPECT_GE(jet.lost(), 50);
}

TEST_F(EnemyMissilesTest, TheBatteryIgnoresALowJetAndReloadsFor200Frames) {
  // One unit decides: at 1203 the jet is too low, at 1202 it is a target.
  jet.position.y = 1203;
  spawn(Kind::s2_obj2, launcher);
  step(50);
  EXPECT_FALSE(world.exists(Kind::s6_misil_obj1));

  jet.position.y = 1202;
  const auto launched = [this] { return world.exists(Kind::s6_misil_obj1); };
  ASSERT_TRUE(driver.step_until(launched, 5));
  world.destroy_all(Kind::s6_misil_obj1);
  // The launched missile is removed so that the condition can only be met by a new one, which must
  // come on frame 200 exactly.
  EXPECT_FALSE(driver.step_until(launched, 199));
  EXPECT_TRUE(driver.step_until(launched, 1));
}

TEST_F(EnemyMissilesTest, TheHunterSparesTheJetOnlyWhenOneTargetIsLeft) {
  jet.evading = true;
  // The flare lies exactly on the line from launcher to jet and the jet evades, yet neither keeps
  // the hunter from it when no_anim is 2.
  stand_in({1500, 750}, Kind::palse_obj);
  battle_state(game).no_anim = 1;
  spawn(Kind::s2_rol_obj1, launcher);
  step(600);
  EXPECT_EQ(jet.joon, 20);

  battle_state(game).no_anim = 2;
  spawn(Kind::s2_rol_obj1, launcher);
  EXPECT_LT(frames_until_gone(Kind::obj_airplane), 600);
}

TEST_F(EnemyMissilesTest, TheAmbushWakesForACloseJetButNotInTheEditor) {
  auto& missile = spawn<AmbushMissile>(Kind::pantrs_miss_ground, jet_place + Vec2{0, 300});
  step(5);
  EXPECT_FALSE(missile.awake());

  StandIn& editor = stand_in({}, Kind::ui_draq_obj_plan);
  // This brings the missile from 300 to 280 below the jet, close enough to wake it, so only the
  // editor now holds it back.
  missile.position.y -= 20;
  step(5);
  EXPECT_FALSE(missile.awake());

  editor.destroy();
  EXPECT_LT(frames_until_gone(Kind::pantrs_miss_ground), 20);
  EXPECT_NEAR(jet.lost(), 90, 0.25);
}

TEST_F(EnemyMissilesTest, ADivingVerticalRocketEndsAtTheGroundOfARoomOfAnyHeight) {
  const double bottom = world.room_size().y;
  // A jet far below the room makes the rocket dive at the bottom edge.
  jet.position.y = bottom + 3000;
  const Handle<> rocket{spawn(Kind::roct_air, {launcher.x, bottom - 200})};
  double last_height = 0;
  // The height is noted before each step, so the last value is from the frame before the rocket
  // vanished. The frame limit ends the loop if it never does.
  for (int frame = 0; rocket && frame < 1000; ++frame, step()) last_height = bottom - rocket->position.y;
  EXPECT_NEAR(last_height, 125, 10);
}

TEST_F(EnemyMissilesTest, StagingWaitsOutAFreezeButTheFallDoesNot) {
  jet.position.x = 7000;
  const Instance& missile = spawn(Kind::pantrs_miss1, launcher);
  step(99);
  set_frozen(true);
  step(10);
  EXPECT_FALSE(world.exists(Kind::pantrs_miss2));
  set_frozen(false);
  // This is the 100th free frame; the ten frozen ones did not count towards staging.
  step();
  EXPECT_TRUE(world.exists(Kind::pantrs_miss2));
  set_frozen(true);
  step(10);
  // The spawned missile outlives the staging and is falling, even though the last ten frames were
  // frozen.
  EXPECT_NEAR(missile.speed_y(), 3.3, 1e-9);
}

}  // namespace
}  // namespace parvaz
