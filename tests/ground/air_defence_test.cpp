// Guns, their shots, their mounts, and the soldiers.
#include "ground/air_defence/team_gun.hpp"
#include "ground/fire/flak_shell.hpp"
#include "ground/fire/interception.hpp"
#include "ground/fire/shots.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

// A target with a side, whose part in the fight a test switches by hand through `fighting`. Both
// answers are needed: a gun has to pass over a fighter that is out of the fight and take the same
// one once it is back in.
struct StandInFighter final : StandIn, TeamMember, TeamFighter {
  StandInFighter(const Spawn& spawn, Team side) : StandIn(spawn), TeamMember{side} {}
  bool in_the_fight() const override { return fighting; }

  bool fighting = true;
};

class AirDefenceTest : public BattlefieldTest {
 protected:
  static constexpr Vec2 post{2000, ground - 30};

  AirDefenceTest() { open_battlefield(); }

  StandInFighter& fighter(Vec2 at, Team side) {
    return world.create<StandInFighter>(Kind::anim1air, at, side);
  }
};

// The first target lies down and to the left: y grows downwards, so 210 degrees gives (-86.6, 50).
// The gun stores that as facing -1 and angle 210 - 180 = 30. The second target is straight above,
// with no sideways offset to choose a side by, and leaves both values as they were. The muzzle 20
// px out is then at (-20 cos 30, 20 sin 30) = (-17.3, 10).
TEST(GunLayingTest, MirrorsToTheLeftAndKeepsItsFacingUnderTheTarget) {
  GunLaying gun;
  gun.face({}, polar(100, 210));
  gun.face({}, {0, -100});
  EXPECT_EQ(gun.facing, -1);
  EXPECT_NEAR(gun.angle, 30, 1e-9);
  EXPECT_NEAR(distance(gun.muzzle(20), {-17.3, 10}), 0, 0.05);
}

TEST_F(AirDefenceTest, GunsFireOnlyAtTheirOwnQuarryInRange) {
  struct Case {
    Kind gun, target;
    double away;
    Kind shot;
    bool fires;
    // Puts a `manage_level` in the room. The first two rows differ in nothing else, and the gun
    // that holds its fire at 1000 px without it shoots with it.
    bool operation = false;
  };
  // Rows for the same gun differ in target, distance or setting, so that a silent gun is compared
  // with one that does fire: `terbar11` shoots at `mig23_obj1` from 700 px, but not at `mig23_obj`
  // from the same place.
  const Case cases[]{
      {Kind::tank_top1_1_obj1, Kind::obj_airplane, 1000, Kind::tank_top_ter, false},
      {Kind::tank_top1_1_obj1, Kind::obj_airplane, 1000, Kind::tank_top_ter, true, true},
      {Kind::terbar1, Kind::obj_airplane, 850, Kind::ter1, false},
      {Kind::terbar1_hilicopter, Kind::hilecopter_obj, 300, Kind::ter_tr_hile_human1, true},
      {Kind::ter_bar_tank1_1_obj1, Kind::hilecopter_obj, 800, Kind::ter_tr_hile_human1, true},
      {Kind::ter_bar_tank1_1_obj1, Kind::iranian_soljer, 300, Kind::ter_tr_hile_human1, false},
      {Kind::terbar11, Kind::mig23_obj1, 700, Kind::ter11, true},
      {Kind::terbar11, Kind::mig23_obj, 700, Kind::ter11, false},
      {Kind::terbar11, Kind::character_ract_obj, 450, Kind::ter11, true},
      {Kind::irag_soljer1, Kind::hilecopter_obj, 150, Kind::ter12_hile_human, true},
      {Kind::irag_soljer1, Kind::iranian_soljer, 900, Kind::ter12_hile_human_iran, true},
  };
  for (const Case& row : cases) {
    // Each row gets a room of its own; shots left from the row before would otherwise be counted
    // as this gun's.
    open_battlefield();
    if (row.operation) stand_in({}, Kind::manage_level);
    spawn(row.gun, post);
    // The target stands 30 degrees above the horizon to the right. For 1000 px from the post at
    // (2000, 1120) that is about (2866, 620).
    stand_in(post + polar(row.away, 30), row.target);
    EXPECT_EQ(most_alive(row.shot, 90) > 0, row.fires) << "case " << &row - cases;
  }
}

// On very hard the cap on live flak is 8 + 6, counted over every gun in the room.
TEST_F(AirDefenceTest, ATankGunHoldsFireWhileTheSkyIsFullOfFlak) {
  set_difficulty(3);
  for (const int others_alive : {13, 14}) {
    open_battlefield();
    hanging_jet(post + Vec2{0, -300});
    const Instance& gun = spawn(Kind::tank_top1_1_obj, post);
    bool fired = false;
    for (int frame = 0; frame < 60; ++frame) {
      // Shells end by themselves, so the sky is topped up before every step. The count includes
      // the gun's own shells, and the fillers hang without speed some 4000 px away.
      for (int alive = world.count(Kind::tank_top_ter); alive < others_alive; ++alive) {
        spawn(Kind::tank_top_ter, {6000, 200}).set_speed(0);
      }
      step();
      // Fillers and the gun's shells are of one kind, so only the distance tells them apart: what
      // is found within 1000 px of the gun came from it.
      for (const Instance& shell : world.each(Kind::tank_top_ter)) {
        fired |= distance(shell.position, gun.position) < 1000;
      }
    }
    // With 13 alive there is room for one more below 14, and the gun fires; with 14 it must stay
    // silent for all 60 frames.
    EXPECT_EQ(fired, others_alive < 14) << others_alive << " others alive";
  }
}

TEST_F(AirDefenceTest, AFreezeHoldsFireForItsLength) {
  hanging_jet(post + Vec2{0, -300});
  spawn(Kind::terbar1, post);
  // The jet and the gun are in place before the freeze, so the freeze alone explains the 60 silent
  // frames. Once the freezer is gone a shot must show within 6 frames.
  Instance& freezer = freeze_play();
  EXPECT_EQ(most_alive(Kind::ter1, 60), 0);
  freezer.destroy();
  EXPECT_GT(most_alive(Kind::ter1, 6), 0);
}

TEST_F(AirDefenceTest, FlakHitsAndThenBursts) {
  const HangingJet& jet = hanging_jet({2000, 500});
  spawn(Kind::tank_top_ter, jet.position + Vec2{30, 0}).set_speed(0);
  step();
  // Both parts of the damage, 40 and 20, fall in the one step, although the shell lies 30 px
  // beside the jet's position.
  EXPECT_EQ(jet.lost(), 40 + 20);

  const StandIn& bystander = stand_in({4000, 500});
  spawn(Kind::tank_top_ter, bystander.position).set_speed(0);
  EXPECT_LE(frames_until_gone(Kind::tank_top_ter), 30);
  EXPECT_EQ(bystander.lost(), 50);
}

TEST_F(AirDefenceTest, FlakPassesMountainsUntilItIsArmed) {
  open_battlefield("mountains = [{x = 2000}]");
  // All the shells start inside the mountain. None may go in the first 9 frames, and the last has
  // to go in the 6 after them, so the longest-lived lasts 9 + 6 = 15.
  for (int i = 0; i < 20; ++i) spawn(Kind::tank_top_ter, {2000, 1000});
  step(9);
  EXPECT_EQ(world.count(Kind::tank_top_ter), 20);
  EXPECT_EQ(frames_until_gone(Kind::tank_top_ter), 6);
}

TEST_F(AirDefenceTest, EveryShotEnds) {
  for (const Kind kind : {Kind::ter1, Kind::ter1_red, Kind::ter11, Kind::tank_top_ter_1,
                          Kind::ter_tr_hile_human1, Kind::ter12_hile_human, Kind::ter12_hile_human_iran,
                          Kind::gloleh_ter_tank, Kind::ter_top, Kind::ter1_3, Kind::ter_follow_particl}) {
    Instance& shot = spawn(kind, {2000, 500});
    shot.set_motion(90, 35);
    // The ground shot's lifetime is started by hand here, with 30 frames, well inside the 90
    // allowed below.
    if (kind == Kind::gloleh_ter_tank) as<GroundShot>(&shot)->lifetime.start(30);
    EXPECT_LE(frames_until_gone(kind), 90);
  }
}

TEST_F(AirDefenceTest, TeamGunsRankBombsAsNearerAndSpareTheirOwnSide) {
  const TeamGun& red = spawn<TeamGun>(Kind::tank_top1_1_obj1_red, post);
  const TeamGun& blue = spawn<TeamGun>(Kind::tank_top1_1_obj1_blue, post);
  // Distances from the guns: the wingman 450, the bomb 500 (300 across, 400 up), the jet 750. The
  // red gun must still take the bomb first, so plain distance does not decide. As each target is
  // destroyed it moves on to the next, while the blue gun takes none of the three.
  Instance& wingman = fighter(post + Vec2{0, -450}, Team::blue);
  Instance& bomb = stand_in(post + Vec2{300, -400}, Kind::bomb_khoshe);
  hanging_jet(post + Vec2{0, -750});
  step();
  EXPECT_EQ(red.cur_target.get(), &bomb);
  EXPECT_FALSE(blue.cur_target);
  bomb.destroy();
  step();
  EXPECT_EQ(red.cur_target.get(), &wingman);
  wingman.destroy();
  step();
  EXPECT_EQ(red.cur_target.get(), player_jet(world));
}

TEST_F(AirDefenceTest, ATeamMachineGunIgnoresWhatIsHiddenOrLanding) {
  open_battlefield(
      "mountains = [{x = 2400, height = 300}]\ninstances = [{kind = 'pae_zed_terbar_blue', x = 2000, team = "
      "'red'}]");
  // The room file places only the mount, which brings its gun along, so the gun is looked up by
  // kind. The file's `team = 'red'` sets its side, whatever the mount's name says.
  const TeamGun& gun = *world.first<TeamGun>(Kind::terbar1_red);
  // Both fighters are 700 px to the side of the gun, one each way. The mountain at x = 2400 stands
  // before this one; the other is in the open and is passed over only because it is out of the
  // fight.
  fighter({2700, 1000}, Team::blue);
  StandInFighter& landing = fighter({1300, 1000}, Team::blue);
  landing.fighting = false;
  step(10);
  EXPECT_FALSE(gun.cur_target);
  landing.fighting = true;
  step(8);
  EXPECT_EQ(gun.cur_target.get(), &landing);
}

TEST_F(AirDefenceTest, LeadsAFallingBomb) {
  StandIn& bomb = stand_in({400, -300});
  bomb.set_speed_x(6);
  bomb.gravity = 0.2;
  // The aim point is where bomb and shot arrive together. After t frames the bomb is at (400 + 6t,
  // -300 + 0.1t²). At t = 10.95 that is (465.7, -288), which is 547.6 px from the muzzle, just
  // what a shot of speed 50 covers in that time. Aiming by the present distance of 500 would give
  // t = 10 and fall short.
  EXPECT_NEAR(distance(calc_aim(bomb, {}, 50), {465.7, -288}), 0, 0.1);
}

TEST_F(AirDefenceTest, TeamShotsTakeOnlyTheOtherSidesBombsAndBulletsOnlyItsAircraft) {
  for (const Team team : {Team::blue, Team::red}) {
    open_battlefield();
    const HangingJet& jet = hanging_jet({5000, 500});
    world.create<TeamBullet>(Kind::ter1_red, jet.position, team);
    stand_in({2020, 300}, Kind::bomb_khoshe);
    world.create<TeamShell>(Kind::tank_top_ter_1, {2000, 300}, team).set_motion(0, 50);
    // Two hundred pairs, 25 px apart, each bullet 20 px below its bomb and rising 40 in the step,
    // so that every bullet crosses its bomb's height in the one frame.
    for (int i = 0; i < 200; ++i) {
      stand_in({25.0 * i, 100}, Kind::bomb_1);
      world.create<TeamBullet>(Kind::ter1_red, {25.0 * i, 120}, team).set_motion(90, 40);
    }
    step();
    const bool hostile = team == Team::red;
    EXPECT_EQ(jet.lost() >= 5, hostile);
    EXPECT_EQ(!world.exists(Kind::bomb_khoshe), hostile);
    // A red bullet does not always take its bomb: about 120 of 200 go, and the margin of 20 allows
    // for the spread. Blue bullets must spare all 200, so there the margin is 0.
    EXPECT_NEAR(world.count(Kind::bomb_1), hostile ? 80 : 200, hostile ? 20 : 0);
  }
}

TEST_F(AirDefenceTest, MountsAnswerOnlyToTheirOwnWeaknesses) {
  // It serves as both the limit of the wait and the expected result: a mount that outlasts the
  // contact gives back the limit itself.
  constexpr int never = 50;
  struct Case {
    Kind mount, weapon;
    int frames;  // of contact, to destroy it
  };
  const Case cases[]{
      {Kind::pae_zed_terbar, Kind::ter_air, 34},   {Kind::pae_zed_terbar, Kind::bomb, never},
      {Kind::pae_top_terbar, Kind::bomb, 1},       {Kind::pae_zed_terbar2, Kind::racket_obj, never},
      {Kind::pae_zed_terbar2, Kind::ex5_obj2, 20}, {Kind::pae_zed_terbar2, Kind::ex5_obj3, never},
      {Kind::pae_zed_terbar2, Kind::ex5_obj, 20},  {Kind::pae_zed_hilicopter, Kind::racket_hil_obj1, 1},
  };
  for (const Case& row : cases) {
    open_battlefield();
    stand_in(spawn(row.mount, {2000, ground}).box().centre(), row.weapon);
    EXPECT_EQ(frames_until_gone(row.mount, never), row.frames) << "case " << &row - cases;
  }

  // The same 200 points of damage go to two mounts: the first survives them and falls only to its
  // own weapons, the second is ended by them.
  hurt(spawn(Kind::pae_zed_hilicopter, {4000, ground}), 200);
  hurt(spawn(Kind::pae_top_terbar, {5000, ground}), 200);
  step();
  EXPECT_TRUE(world.exists(Kind::pae_zed_hilicopter)) << "area damage alone does not end it";
  EXPECT_FALSE(world.exists(Kind::pae_top_terbar));
}

// Whatever the height of the turret's pivot, the wreck's blast stands 20 below the mount's own place; and a
// background gun's shell leaves from the gun, not from its muzzle.
TEST_F(AirDefenceTest, DeathEffectsAndShellsLeaveFromTheirOwnPlace) {
  const std::pair<Kind, Kind> mounts[]{{Kind::pae_zed_terbar, Kind::ex_sky_raket1},
                                       {Kind::pae_zed_terbar2, Kind::ex_sky_raket1},
                                       {Kind::pae_top_terbar, Kind::ex_sky_raket1},
                                       {Kind::pae_zed_hilicopter, Kind::ex_sky_raket1},
                                       {Kind::pae_zed_terbar1_4, Kind::ex_sky_raket2}};
  for (const auto& [kind, effect] : mounts) {
    open_battlefield();
    Instance& mount = spawn(kind, {2000, ground});
    // Copied before the mount is destroyed. There is no step between, so the blast has to appear
    // within destroy() itself.
    const Vec2 at = mount.position;
    mount.destroy();
    const Instance* blast = world.first(effect);
    ASSERT_TRUE(blast) << static_cast<int>(kind);
    EXPECT_EQ(blast->position, at + Vec2(0, 20)) << static_cast<int>(kind);
  }

  for (const Kind kind : {Kind::tank_iraq_obj, Kind::tank_iraq_obj1}) {
    open_battlefield();
    const Vec2 at = spawn(kind, {2000, ground}).position;
    ASSERT_LT(frames_while([&] { return !world.exists(Kind::gloleh_ter_tank); }, 200), 200);
    // A shell may already have moved in the frame in which it is first seen, so its previous
    // position is compared with the gun's place.
    EXPECT_EQ(world.first(Kind::gloleh_ter_tank)->previous_position, at) << static_cast<int>(kind);
  }
}

TEST_F(AirDefenceTest, ABlastZoneFlingsSoldiersToTheirDeaths) {
  battle.hack_danger = true;
  for (const Kind kind : {Kind::soljer_normal1, Kind::irag_soljer1}) {
    const Instance& soldier = spawn(kind, {2000, ground});
    step(60);
    spawn(Kind::ex5_obj, soldier.position);
    step(4);
    EXPECT_LT(soldier.position.y, ground - 3);
    // Four frames have passed since the blast, so the soldier must be gone between 14 and 26
    // frames after it.
    EXPECT_NEAR(4 + frames_until_gone(kind), 20, 6);
  }
  EXPECT_EQ(kills(KillCounter::a_human_des), 2);
}

TEST_F(AirDefenceTest, RocketSoldiersKeepToTheirLimitOfRocketsAndRounds) {
  set_difficulty(3);
  hanging_jet({2000, ground - 300});
  // Thirty soldiers stand 1 px apart under one jet, far more than the limit, so only the shared
  // cap of 4 rockets can hold the number down.
  for (int i = 0; i < 30; ++i) spawn(Kind::soljer_normal1, {1900.0 + i, ground});
  EXPECT_EQ(most_alive(Kind::character_ract_obj, 120), 4);

  open_battlefield();
  HangingJet& jet = hanging_jet({});
  // A handle, unlike a reference, can be asked whether the soldier still lives, which the loop
  // does before it uses his position.
  const Handle<> soldier = spawn(Kind::soljer_normal1, {2000, ground});
  int rounds = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    ASSERT_TRUE(soldier);
    jet.position = soldier->position + Vec2{0, -300};
    step();
    // Rounds are counted right after the step and removed in the same frame, so none is counted
    // twice. Ten is thus his whole supply for the 2000 frames, with the jet kept 300 px above him
    // throughout.
    rounds += world.count(Kind::ter1);
    for (const Kind shot : {Kind::ter1, Kind::character_ract_obj, Kind::roct_air_n}) {
      for (Instance& fired : world.each(shot)) fired.discard();  // a burst this close would kill him
    }
  }
  EXPECT_EQ(rounds, 10);
}

}  // namespace
}  // namespace parvaz
