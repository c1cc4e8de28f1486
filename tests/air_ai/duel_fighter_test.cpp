/*
 * Checks the duel's computer-flown fighter by running it in a simulated online room. The tests
 * place fighters through the helpers of the fixture, step the world frame by frame and look at
 * state, motion and stores. They cover setup, the full flight from take-off to landing, the frames
 * shown, flares against a missile, supply crates, and retreat or sinking.
 */
#include "air_ai/duel_fighter/duel_fighter.hpp"

#include <algorithm>
#include <set>

#include "core/rooms.hpp"
#include "tests/support/stand_ins.hpp"
#include "weapons/munitions/team_missile.hpp"

namespace parvaz {
namespace {

class DuelFighterTest : public GameTest {
 protected:
  static constexpr double parking_y = 2016;

  DuelFighterTest() {
    world.open(Room::level1_room_online, {.size = {14400, 2200}, .view_size = {1387, 780}});
  }

  // Creation alone is not enough: `configure` gives the side, jet and skill. The defaults suit
  // tests that do not care which jet it is.
  DuelFighter& fighter(Team team, Vec2 at, int jet = 4, int difficulty = 2) {
    DuelFighter& made = world.create<DuelFighter>(Kind::anim1air, at);
    made.configure(team, jet, Label{"test"}, difficulty, Support::both);
    return made;
  }
  // Already up and fighting.
  DuelFighter& airborne(Team team, Vec2 at, double heading) {
    DuelFighter& made = fighter(team, at);
    // Setting the state by hand skips the take-off, so a test can start in mid-air with a known
    // heading and a speed of 12.
    made.ai_flight_state = AiFlightState::in_combat;
    made.set_motion(heading, 12);
    return made;
  }
};

TEST_F(DuelFighterTest, ConfigurationGivesSideJetAndSkillButNotTheLandingHeading) {
  const DuelFighter& red = fighter(Team::red, {768, parking_y}, 0, 0);
  EXPECT_EQ(red.heading(), 0);
  EXPECT_EQ(red.max_joon, 48);
  // Skill is held between 1 and 4: the 0 given here becomes 1, and the 7 below becomes 4.
  EXPECT_EQ(red.ai_difficulty, 1);
  const DuelFighter& first = fighter(Team::blue, {11616, parking_y}, 13, 7);
  EXPECT_EQ(first.heading(), 180);
  EXPECT_EQ(first.max_joon, 158);
  EXPECT_EQ(first.ai_difficulty, 4);
  EXPECT_TRUE(first.has_multi_missile);
  // This one is never looked at. It takes the second slot, so that the next blue fighter must get
  // the third.
  fighter(Team::blue, {12128, parking_y});
  const DuelFighter& third = fighter(Team::blue, {12600, parking_y}, 99);
  EXPECT_EQ(first.wingman_slot, 1);
  EXPECT_EQ(third.wingman_slot, 3);
  EXPECT_EQ(third.max_joon, 100);  // a jet that the catalog lacks
  for (const DuelFighter* each : {&red, &first, &third}) {
    // Blue faces 180, yet its landing direction is 0 like red's, and its touchdown point also lies
    // 350 pixels to the left of its spot.
    EXPECT_EQ(each->start_direction, 0);
    EXPECT_EQ(each->touchdown, (each->start - Vec2{350, 0}));
  }
}

// Nothing hostile is left from the start, so each takes off, turns home and lands where it stood. The red
// spot lies so near the west end that its approach is too short, and it must go round.
TEST_F(DuelFighterTest, BothTeamsTakeOffAndLandOnTheirSpots) {
  for (const auto& [team, x] : {std::pair{Team::red, 768.0}, std::pair{Team::blue, 12128.0}}) {
    // A handle, not a reference, since the fighter might be lost during the long run. The
    // assertion after the loop would then report it.
    const Handle<DuelFighter> made = fighter(team, {x, parking_y});
    bool flew = false;
    const int frames = frames_while(
        [&] {
          flew = flew || made->ai_flight_state == AiFlightState::returning;
          return made && made->ai_flight_state != AiFlightState::landed;
        },
        20000);
    ASSERT_TRUE(made) << (team == Team::red ? "red" : "blue");
    EXPECT_TRUE(flew);
    EXPECT_LT(frames, 20000);
    step(2);
    EXPECT_EQ(made->position, made->start);
    // It must go before the next round, or the blue fighter would find a red one to fight and not
    // simply fly home.
    made->destroy();
  }
}

TEST_F(DuelFighterTest, ParkedItStandsOnItsWheelsAndInCombatItRollsItsWingsButNeverShowsThem) {
  const Handle<DuelFighter> parked{fighter(Team::red, {768, parking_y})};
  const Handle<DuelFighter> flying{airborne(Team::blue, {6000, 800}, 180)};
  world.spawn(Kind::red_home1, {1000, 2050});  // something to stay in combat for
  // The last frame of the sprite shows level flight; frame 0 shows the jet on its wheels.
  const double level = flying->frame_count() - 1;
  std::set<double> shown;
  for (int frame = 0; frame < 600 && flying && flying->ai_flight_state == AiFlightState::in_combat; ++frame) {
    step();
    if (flying) shown.insert(flying->frame);
    // The parked one is checked only while it is on the runway, as it may take off during the 600
    // frames.
    if (parked && parked->ai_flight_state == AiFlightState::on_runway) {
      EXPECT_EQ(parked->frame, 0);
    }
  }
  EXPECT_FALSE(shown.contains(0));
  EXPECT_TRUE(shown.contains(level));
  // Frames from 20 up to the level one are the rolled wings. At least one must turn up, or the jet
  // never banked.
  EXPECT_TRUE(std::ranges::any_of(shown, [&](double each) { return each >= 20 && each < level; }));
}

TEST_F(DuelFighterTest, AMissileLockedOnItBringsABreakAndFlaresOnce) {
  HangingJet& player = world.create<HangingJet>(Kind::obj_airplane, {11000, 400});
  DuelFighter& red = airborne(Team::red, {6000, 1000}, 0);
  airborne(Team::blue, {12000, 1000}, 0);  // far away, but still to be fought
  const int flares = red.flare_ammo;
  TeamMissile& missile = fire_team_missile(world, {6000, 1500}, {.owner_team = Team::blue});
  // The lock is set by hand right after the launch, so the test does not hang on the missile's own
  // choice of target.
  missile.locked_target = Handle<>{red};
  step(30);
  EXPECT_LT(red.flare_ammo, flares);
  // The lower bound shows that it does not go on dropping flares through all 30 frames.
  EXPECT_GE(red.flare_ammo, flares - 2);  // one burst of one or two pairs
  EXPECT_TRUE(world.exists(Kind::palse_anime_obj));
  EXPECT_EQ(player.engine_pitch, 1);  // it boosts away, and the engine is heard to rise
  step(70);
  // After 100 frames in all the boost is over, and the pitch is back at 0.8.
  EXPECT_EQ(player.engine_pitch, 0.8);
}

TEST_F(DuelFighterTest, ANeedyFighterClaimsACrateThatNoOtherTakesAndIsRepairedByIt) {
  DuelFighter& needy = airborne(Team::blue, {5000, 1000}, 0);
  DuelFighter& other = airborne(Team::blue, {5000, 1200}, 0);
  needy.joon = other.joon = 40;
  world.spawn(Kind::red_home1, {1000, 2050});  // something to stay in combat for
  Instance& crate = spawn(Kind::obj_supply_drop, {5600, 1000});
  // Without gravity the crate hangs 600 pixels ahead of the first fighter and level with it. The
  // second is just as needy but flies 200 lower, so it is farther away.
  crate.gravity = 0;
  step();
  const SupplyClaim* claim = claim_of(&crate);
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->claimed_by.get(), &needy);
  EXPECT_EQ(other.my_claimed_supply.get(), nullptr);
  // More than 0 frames means the crate was still there after the claim. The next check tells a
  // pick-up from a wait that ran out at 300.
  EXPECT_GT(frames_while([&] { return world.exists(Kind::obj_supply_drop); }, 300), 0);
  EXPECT_FALSE(world.exists(Kind::obj_supply_drop));
  // The crate mends 30, from 40 to 70.
  EXPECT_EQ(needy.joon, 70);
}

TEST_F(DuelFighterTest, OutOfWeaponsItRunsFromTheHostileAndCrippledItSinks) {
  DuelFighter& blue = airborne(Team::blue, {6000, 1000}, 0);
  airborne(Team::red, {6600, 1000}, 0);
  // Every store must be empty, since any one left could keep it in the fight.
  blue.total_ammo = blue.rocket_ammo = blue.missile_ammo = blue.bomb_ammo = blue.cluster_ammo = 0;
  step(40);
  EXPECT_TRUE(blue.is_retreating);
  // The hostile is straight ahead at heading 0, so more than 90 degrees off means that it has
  // turned its back.
  EXPECT_GT(std::abs(angle_difference(blue.heading(), 0)), 90);

  DuelFighter& hurt = airborne(Team::red, {3000, 800}, 0);
  hurt.joon = 5;
  const double y = hurt.position.y;
  step(20);
  // `y` grows downward, so it must sink by more than 60 pixels in 20 frames, over 3 a frame on
  // average, though it started level.
  EXPECT_GT(hurt.position.y, y + 60);
}

}  // namespace
}  // namespace parvaz
