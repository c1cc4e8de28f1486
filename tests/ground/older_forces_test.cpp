/*
 * Drives the older ground vehicles, the sleeping, dug-in and parked targets, and the convoy
 * through whole frames, and checks what their ends leave behind. Two fixtures share the base
 * battlefield: one sets vehicles on open ground, the other sends units along a road where those
 * that get through cost lives. A test spawns its units, steps the world, sets or takes health, and
 * steps again so that the change takes effect. It then reads the shared battle state: `no_anim`
 * counts the targets still standing, `anime_number_red` the lives left, and the purse and kill log
 * hold the rewards. Units can vanish during a step, so tests that outlast one watch it through a
 * handle or by its kind.
 */
#include "core/wallet.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/legacy/older_vehicle.hpp"
#include "ground/targets/target.hpp"
#include "tests/ground/battlefield_test.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/wreck_fire.hpp"

namespace parvaz {
namespace {

using enum KillCounter;

class OlderForcesTest : public BattlefieldTest {
 protected:
  OlderForcesTest() { open_battlefield(); }

  // Sets the vehicle at ground height. The reference is good only while the vehicle lives, so a
  // test that sees it removed has to ask a handle or the world instead.
  OlderVehicle& vehicle(Kind kind, double x = 1000) { return spawn<OlderVehicle>(kind, {x, ground}); }
};

TEST_F(OlderForcesTest, ARaiderBurnsAsAWreckAndDiesFiveFramesAfterItsLastBlast) {
  OlderVehicle& car = vehicle(Kind::car1_mr_obj11);
  step(20);
  EXPECT_GT(car.speed_x(), 2);
  EXPECT_EQ(battle.no_anim, 1);

  // Health of 1.5 is low enough to burn but still above the 1 that sets off the last blast further
  // down.
  car.joon = 1.5;
  step();
  EXPECT_TRUE(car.burning);
  EXPECT_EQ(car.speed_x(), 0);
  EXPECT_EQ(game.state<GroundWar>().tamere, 1);
  step(60);
  EXPECT_TRUE(car.alive()) << "a burning wreck stays, and stays counted";
  EXPECT_GE(world.count(Kind::irag_soljer1), 1);

  car.joon = 1;
  // One frame for the blast to begin and five more until the wreck is removed make six.
  EXPECT_EQ(frames_until_gone(Kind::car1_mr_obj11), 6);
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(game.state<GroundWar>().tamere, 0);
  EXPECT_EQ(kills(a_car_des), 1);
  EXPECT_EQ(purse(), 15);
  EXPECT_EQ(game.state<Wallet>().coin2, 2);
}

TEST_F(OlderForcesTest, WithheldRewardsLeaveOnlyTheCoinsOfThoseThatPayWhenRemoved) {
  battle.hack_danger = true;
  vehicle(Kind::car1_mr_obj).joon = 0;
  vehicle(Kind::toyou_ob_obj11, 1500).joon = 0;
  step(10);
  EXPECT_EQ(world.count(Kind::car1_mr_obj) + world.count(Kind::toyou_ob_obj11), 0);
  EXPECT_EQ(battle.no_anim, 0);
  // Both are gone and uncounted, but the 15 come from the first one alone. No kill is logged and
  // no coins are given for either.
  EXPECT_EQ(purse(), 15) << "the first pays on removal, the second only for a kill";
  EXPECT_EQ(kills(a_car_des), 0);
  EXPECT_EQ(game.state<KillLog>().coin_give, 0);
}

TEST_F(OlderForcesTest, EveryCountedEndBalancesTheTargets) {
  // One that drives off the east end and is swept away, one swept before it is counted, and one killed.
  open_battlefield("start = 'air'", 3000);
  vehicle(Kind::car1_mr_obj1, 2900);
  // Destroyed before its first step, so it was never added to the count and must not be taken off
  // it. That leaves 2 after three frames, not 3.
  vehicle(Kind::ter_bar_tank1_obj, 2950).destroy();
  vehicle(Kind::ter_bar_tank1_obj1, 1500);
  step(3);
  EXPECT_EQ(battle.no_anim, 2);
  world.first<OlderVehicle>(Kind::ter_bar_tank1_obj1)->joon = 1;
  // The bound keeps a vehicle that fails to leave from hanging the test. The check after the loop
  // tells the two ways out apart.
  for (int frame = 0; frame < 2000 && world.exists(Kind::car1_mr_obj1); ++frame) step();
  EXPECT_FALSE(world.exists(Kind::car1_mr_obj1));
  EXPECT_EQ(battle.no_anim, 0);
}

TEST_F(OlderForcesTest, AWreckFallsAtTheSameRateWhateverItsDrive) {
  for (const Kind kind : {Kind::car1_mr_obj, Kind::ter_bar_tank1_obj1}) {
    // Made 300 units up and weak enough to burn at once, so the wreck is still in the air when its
    // gravity is read.
    OlderVehicle& wreck = spawn<OlderVehicle>(kind, {1000, ground - 300});
    wreck.joon = 30;
    step();
    ASSERT_TRUE(wreck.burning);
    EXPECT_EQ(wreck.gravity, 1) << static_cast<int>(kind);
    wreck.destroy();
    step();
  }
}

TEST_F(OlderForcesTest, OnFlatGroundTheTiltComesBackToLevel) {
  // The road climbs 100 units over 300, a slope of about 18 degrees, and is flat again from 1500.
  open_battlefield("terrain = [[1200, 0], [1500, 100], [3000, 100]]");
  set_difficulty(3);
  OlderVehicle& car = vehicle(Kind::ter_bar_tank1_obj1, 900);
  double steepest = 0;
  for (int frame = 0; frame < 400; ++frame) {
    step();
    steepest = std::max(steepest, car.tilt);
  }
  // The level reading at the end means something only if the car did tilt on its way up. Its
  // position past 1700 shows that it is back on flat ground by then.
  EXPECT_GT(steepest, 10) << "up the slope, nose up";
  EXPECT_GT(car.position.x, 1700);
  EXPECT_EQ(car.tilt, 0);
}

TEST_F(OlderForcesTest, OurTruckShuttlesBetweenTheMarkersAndPaysNothing) {
  open_battlefield("instances = [{kind = 'com_obj', x = 800}, {kind = 'back_obj', x = 1500}]");
  OlderVehicle& truck = vehicle(Kind::truk_iran_obj1, 1000);
  const Handle<> truck_handle{truck};
  int turns = 0;
  // `travel` keeps the last direction seen, starting with eastward, so each change counts as one
  // turn. The limits of 700 and 1600 allow 100 units beyond either marker.
  for (int frame = 0, travel = 1; frame < 1200; ++frame) {
    step();
    if (truck.travel != travel) ++turns;
    travel = truck.travel;
    ASSERT_GT(truck.position.x, 700);
    ASSERT_LT(truck.position.x, 1600);
    // The first eastward leg still shows the sprite it starts with. The other one appears only
    // once the truck has turned and heads east again.
    EXPECT_EQ(truck.sprite, travel > 0 && turns > 0 ? "truk_iran_ap02"_sprite : "truk_iran_ap01"_sprite);
  }
  EXPECT_GE(turns, 2);
  truck.joon = 1;
  step();
  EXPECT_FALSE(truck_handle);
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 0);
  EXPECT_EQ(battle.score_anime, 0);

  battle.hack_danger = true;
  vehicle(Kind::bos_abj1).destroy();
  EXPECT_TRUE(world.exists(Kind::ex5_obj)) << "the bus leaves a blast zone whatever happens";
}

TEST_F(OlderForcesTest, TheSleepingTankWakesOnceAndHandsOnItsCount) {
  Target& sleeper = spawn<Target>(Kind::tank_level9, {3000, ground});
  const Handle<> sleeper_handle{sleeper};
  step(3);
  EXPECT_EQ(battle.no_anim, 1);
  // Health is set before the jet arrives, so that the waking and the wrecking fall in the same
  // step.
  sleeper.joon = 5;  // wrecked in the frame that it wakes: it wakes, and pays nothing
  hanging_jet({3000, ground - 200});
  step();
  EXPECT_FALSE(sleeper_handle);
  ASSERT_TRUE(world.exists(Kind::tank_level3_obj));
  // The sleeper leaves and its successor arrives, yet the count stays at 1. Were it dropped or
  // added twice, the battle would have one target too few or too many.
  EXPECT_EQ(battle.no_anim, 1);
  EXPECT_EQ(purse(), 0);

  world.first<OlderVehicle>(Kind::tank_level3_obj)->joon = 1;
  step(8);
  EXPECT_FALSE(world.exists(Kind::tank_level3_obj));
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 15);
  EXPECT_EQ(battle.score_anime, 4);
  EXPECT_EQ(kills(a_tank_des), 1);
}

TEST_F(OlderForcesTest, TheDugInTankBurnsDownByItself) {
  Target& tank = spawn<Target>(Kind::abrams_tank1, {1000, ground});
  tank.joon = 39;
  // It loses a point every six frames. From 39 down to 10 is 29 points, or 174 frames, and one
  // more frame removes it: 175.
  EXPECT_EQ(frames_until_gone(Kind::abrams_tank1), 29 * 6 + 1);
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(kills(a_tank_des), 1);
  EXPECT_EQ(purse(), 5);
}

TEST_F(OlderForcesTest, AParkedCarHasHealthForItsOwnBlastZoneToTake) {
  Target& car = spawn<Target>(Kind::car_level3_obj2, {1000, ground});
  EXPECT_EQ(car.joon, 100);
  // Two blast zones of different kinds lie on the car together. The range of 80 to 99 lets one of
  // them hurt it but leaves no room for heavy harm from both.
  world.spawn(Kind::ex5_obj4, car.position + Vec2{0, -10});
  world.spawn(Kind::ex5_obj2, car.position + Vec2{0, -10});
  step(3);
  EXPECT_LT(car.joon, 100);
  EXPECT_GE(car.joon, 80) << "only its own number reaches it";
  // A parked car is not one of the counted targets, so the count stays at nothing while it stands.
  EXPECT_EQ(battle.no_anim, 0);
}

// The convoy on its road in a room of the convoy's height.
class ConvoyTest : public BattlefieldTest {
 protected:
  ConvoyTest() {
    open_battlefield("", 7000, 2000);
    // Seven lives at the start, the number that later tests compare with to see whether a unit
    // cost one.
    battle.anime_number_red = 7;
  }

  // Sets a unit at road height, 1880. Road positions grow in the direction of travel, so a larger
  // `x` is closer to the end.
  Instance& unit(Kind kind, double x) { return spawn(kind, {x, 1880}); }
};

TEST_F(ConvoyTest, OnlyTheKindsThatCountTakeALifeAndEachOnlyOnce) {
  using enum Kind;
  const Kind stream[]{motor_new_obj, soljer_new_obj, car_new_obj1,  anti_new_obj2, jeep_new_obj,
                      jeep_new_obj1, nafar_new_obj1, tank_new_obj1, car_new_obj11, anti_new_obj1};
  for (const Kind kind : stream) unit(kind, 5340);
  // 2000 frames give the slowest unit time to finish. No unit may be seen beyond 6530 on the way,
  // so each has to be removed before it passes that point.
  for (int frame = 0; frame < 2000; ++frame) {
    step();
    for (const Kind kind : stream) {
      for (const Instance& member : world.each(kind)) ASSERT_LE(member.position.x, 6530);
    }
  }
  // Four of the ten kinds take a life: 7 - 4 = 3. A unit that was charged again while driving on
  // from the line would bring the figure lower.
  EXPECT_EQ(battle.anime_number_red, 3);
  for (const Kind kind : stream)
    EXPECT_FALSE(world.exists(kind)) << world.registry.name(kind) << " reaches the road's end";
}

// The convoy does not wait for a frozen battle: behind the continue offer or the defeat screen it drives on,
// what passes the line still takes its life, and the lives may fall below nothing.
TEST_F(ConvoyTest, WhileFrozenItDrivesOnAndStillTakesItsLives) {
  battle.anime_number_red = 1;
  Instance& truck = unit(Kind::car_new_obj1, 5300);
  Instance& soldier = unit(Kind::soljer_new_obj, 5340);
  const Handle<> truck_handle{truck};
  // Both units run for two frames before the freeze, so they are already on the move when it
  // comes.
  step(2);
  freeze_play();
  const Vec2 soldier_at = soldier.position;
  step(60);
  EXPECT_GT(soldier.position.x, soldier_at.x);
  // One life less the truck and the soldier gives 1 - 2 = -1. The figure is not held at zero.
  EXPECT_EQ(battle.anime_number_red, -1);
  EXPECT_LT(frames_until_gone(Kind::car_new_obj1, 400), 400) << "it reaches the road's end frozen";
  EXPECT_FALSE(truck_handle);
  EXPECT_EQ(battle.anime_number_red, -1) << "once each";
}

// The rocket jeep fires at a jet within its reach whether play runs or not, with no cap on its rockets, and
// stops for good once it is badly hit.
TEST_F(ConvoyTest, TheRocketJeepFiresFrozenOrNotUntilItIsBadlyHit) {
  Instance& jeep = unit(Kind::jeep_new_obj1, 1000);
  HangingJet& jet = hanging_jet({1000, 1500});
  const auto rockets_in = [&](int frames) {
    int made = 0;
    for (int frame = 0; frame < frames; ++frame) {
      // The jet is moved along with the jeep, 400 units above it, in every frame. The range then
      // stays the same however far the jeep drives, and a pause in the firing cannot come from
      // distance.
      jet.position = jeep.position + Vec2{0, -400};
      const int before = world.count(Kind::character_ract_obj);
      step();
      // Only growth counts as rockets made. A frame in which more rockets end than start would
      // otherwise take earlier ones off the total.
      made += std::max(0, world.count(Kind::character_ract_obj) - before);
      for (Instance& rocket : world.each(Kind::character_ract_obj)) rocket.discard();
    }
    return made;
  };
  // Integer division gives 3, so at least three rockets are wanted in 300 frames.
  EXPECT_GE(rockets_in(300), 300 / 85);
  Instance& freezer = freeze_play();
  EXPECT_GE(rockets_in(300), 300 / 85) << "frozen";
  freezer.destroy();
  // The jeep is wounded after both firing runs, with the jet still held in reach, so the silence
  // that follows comes from the wound.
  health_of(jeep)->joon = 39;
  EXPECT_EQ(rockets_in(300), 0);
}

TEST_F(ConvoyTest, ABulletKillsASoldierAndATruckIsStoppedBeforeItBurns) {
  Instance& soldier = unit(Kind::soljer_new_obj, 3000);
  const Handle<> soldier_handle{soldier};
  Instance& truck = unit(Kind::car_new_obj1, 3500);
  const Handle<> truck_handle{truck};
  // The bullet starts 40 units above the middle of the soldier and flies straight down at 20 a
  // frame. It gets there in two steps, and the third leaves time for the hit to take effect.
  Instance& bullet = spawn(Kind::ter_air, soldier.box().centre() + Vec2{0, -40});
  bullet.set_motion(270, 20);
  step(3);
  EXPECT_FALSE(soldier_handle);

  // The truck is worn down in two stages. 75 points stop it for good while it still stands, and 24
  // more, 99 in all, destroy it and leave a wreck.
  hurt(truck, 75);
  step(2);
  EXPECT_EQ(truck.speed_x(), 0);
  const double x = truck.position.x;
  step(30);
  EXPECT_EQ(truck.position.x, x);
  hurt(truck, 24);
  step();
  EXPECT_FALSE(truck_handle);
  EXPECT_TRUE(world.exists(Kind::destro_car));
  EXPECT_EQ(purse(), 0);
}

// The convoy's rocket ends at the height of the road in a blast, which takes the soldiers under it as it
// takes the vehicles.
TEST_F(ConvoyTest, TheConvoysRocketBlastsTheSoldiersUnderIt) {
  Instance& soldier = unit(Kind::soljer_new_obj, 3000);
  const Handle<> soldier_handle{soldier};
  step();
  // Destroying the rocket sets off its blast without a flight. It lies 30 units to the side and 20
  // above, so the soldier is caught by the blast and not by a direct hit.
  spawn(Kind::racket_obj2, soldier.position + Vec2{30, -20}).destroy();
  step(2);
  EXPECT_FALSE(soldier_handle);
  // A soldier killed on the road costs no life and earns nothing.
  EXPECT_EQ(battle.anime_number_red, 7);
  EXPECT_EQ(purse(), 0);
}

// The launchers and motorbikes have no armour of their own: the gun, the convoy's rocket and a blast zone
// wear them down.
TEST_F(ConvoyTest, LaunchersAndMotorbikesFallToTheGunTheRocketAndABlastZone) {
  for (const Kind kind : {Kind::anti_new_obj2, Kind::anti_new_obj1}) {
    Instance& launcher = unit(kind, 3000);
    const Handle<> handle{launcher};
    step();
    Instance& bullet = spawn(Kind::ter_air, launcher.box().centre() + Vec2{0, -40});
    bullet.set_motion(270, 20);
    step(3);
    EXPECT_EQ(joon_of(launcher), 79.0) << world.registry.name(kind);
    // The rocket is given a small box of its own, 16 by 16, so that it overlaps the launcher from
    // the start. It takes 40 points: 79 - 40 = 39.
    world.create<Instance>(Kind::racket_obj2, launcher.box().centre()).set_mask({-8, -8, 8, 8});
    step();
    EXPECT_EQ(joon_of(launcher), 39.0);
    EXPECT_FALSE(world.exists(Kind::racket_obj2)) << "the rocket ends on it";
    Instance& zone = world.create<Instance>(Kind::ex5_obj, launcher.box().centre());
    zone.set_mask({-50, -50, 50, 50});
    step(3);
    // The zone is removed by hand, or it would still lie there when the next launcher is set down
    // in the same place.
    zone.destroy();
    step();
    EXPECT_FALSE(handle) << world.registry.name(kind);
  }
  Instance& motorbike = unit(Kind::motor_new_obj, 3000);
  const Handle<> motorbike_handle{motorbike};
  world.create<Instance>(Kind::racket_obj2, motorbike.box().centre()).set_mask({-8, -8, 8, 8});
  step(2);
  EXPECT_FALSE(motorbike_handle) << "the rocket is a motorbike's end";
  EXPECT_EQ(battle.anime_number_red, 7);
  EXPECT_EQ(purse(), 0);
}

// The launchers leave a light smoke behind them in a system of their own, which lasts as long as the room.
// A launcher stopped by its wounds smokes where it stands instead.
TEST_F(ConvoyTest, ALauncherTrailsSmokeWhileItGoesWholeAndItsTrailEndsWithTheRoom) {
  Instance& launcher = unit(Kind::anti_new_obj2, 3000);
  const Handle<> handle{launcher};
  // Finds a trail by its depth, which is 1 less the launcher's height: 1 - 1880 = -1879. When none
  // matches, an empty system is returned and the check that follows fails.
  const auto trail_of = [this](const Instance& walker) {
    for (const Particles::Listed& listed : game.particles.systems()) {
      if (listed.depth == 1 - walker.position.y) return listed.system;
    }
    return ParticleSystem{};
  };
  // Looked up before the first step, while the launcher is still at the height it was made at. The
  // value is kept because the lookup needs a living launcher and the trail outlives it.
  const ParticleSystem trail = trail_of(launcher);
  ASSERT_TRUE(game.particles.exists(trail));
  step(30);
  EXPECT_GE(game.particles.count(trail), 20);

  hurt(launcher, 60);
  // 80 frames let the smoke already in the air fade, so a count of 0 shows that none has been
  // added since the stop.
  step(80);
  EXPECT_EQ(launcher.speed_x(), 0);
  EXPECT_EQ(game.particles.count(trail), 0) << "a stopped launcher only smokes";

  // Together with the 60 before, this makes 79 points, the loss that finishes a launcher.
  hurt(launcher, 19);
  step(2);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(game.particles.exists(trail)) << "it outlives its launcher";
  open_battlefield("", 7000, 2000);
  EXPECT_FALSE(game.particles.exists(trail));
}

int burning_wrecks(World& world) {
  int burning = 0;
  // Fires that are not active are passed over, so this can be lower than the number of
  // `destro_car` instances. The cast relies on every instance of that kind being a `WreckFire`.
  for (Instance& fire : world.each(Kind::destro_car)) burning += static_cast<WreckFire&>(fire).active ? 1 : 0;
  return burning;
}

// A truck goes up in a burst of thirty pieces in the shared effects.
TEST_F(ConvoyTest, ATruckBurstsIntoThirtyPieces) {
  for (int fire = 0; fire < 30; ++fire) get_destro(game)->ignite({-5000, 1880}, 100000);  // out of sight
  Instance& truck = unit(Kind::car_new_obj1, 3000);
  step();
  // Counted immediately before the hit and one step after it. The comparison is exact, so a piece
  // that came or went for another reason in that step would upset it.
  const int before = fx_particle_count(game);
  hurt(truck, 99);
  step();
  EXPECT_EQ(fx_particle_count(game), before + 30);
}

// The launchers go up in one of three blasts, none of which leaves a blast zone to hurt the convoy round
// them.
TEST_F(ConvoyTest, ALauncherGoesInOneOfItsOwnBlastsAndLeavesAWreck) {
  // Twelve rounds take the two launcher kinds in turn, six times each, which gives the choice of
  // blast room to vary.
  for (int round = 0; round < 12; ++round) {
    Instance& launcher = unit(round % 2 ? Kind::anti_new_obj1 : Kind::anti_new_obj2, 3000);
    const int burning = burning_wrecks(world);
    step();
    hurt(launcher, 79);
    step();
    // The three counts are added up because any one of the blasts will do, but there must be
    // exactly one.
    EXPECT_EQ(
        world.count(Kind::moj_obj) + world.count(Kind::ex_flash_bj) + world.count(Kind::explozion_partic), 1);
    EXPECT_EQ(world.count(Kind::ex_sky_raket2) + world.count(Kind::ex5_obj), 0);
    EXPECT_EQ(burning_wrecks(world), burning + 1);
    // The blast has to be over before the next round, or it would be added to that round's sum.
    step(120);
  }
}

// The convoy's guided missile takes a truck away at once and whole; now and then ground control cheers.
TEST_F(ConvoyTest, AGuidedMissileTakesATruckAwayWholeAndSometimesWinsACheer) {
  int cheers = 0;
  constexpr int hits = 24;
  for (int hit = 0; hit < hits; ++hit) {
    Instance& truck = unit(Kind::car_new_obj1, 3000);
    const Handle<> handle{truck};
    step();
    // Sounds played add up over the whole test, so each hit is judged by the difference. Either
    // impact sound may be chosen, and exactly one must be heard.
    const int impacts = played("racket_sound1"_sound) + played("racket_sound2"_sound);
    const int burning = burning_wrecks(world);
    spawn(Kind::racket_hdaet_obj_grap, truck.box().centre());
    step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(world.exists(Kind::racket_hdaet_obj_grap));
    EXPECT_EQ(played("racket_sound1"_sound) + played("racket_sound2"_sound), impacts + 1);
    // The number is compared with the one before the hit rather than with zero, so a fire that was
    // already burning would not matter.
    EXPECT_EQ(burning_wrecks(world), burning) << "no wreck";
    step(300);
  }
  for (const SoundName voice : {"nice_shot"_sound, "nice_shot1"_sound, "nice_shot11"_sound,
                                "nice_shot111"_sound, "nice_shot1111"_sound})
    cheers += played(voice);
  // The cheer is a matter of chance, so the limits are wide: at least 1 and at most 11 in 24 hits.
  // That rules out both silence and a cheer for every hit.
  EXPECT_GT(cheers, 0);
  EXPECT_LT(cheers, hits / 2);
  // A truck taken away by the missile does not count as one that got through, so all seven lives
  // are left after 24 of them.
  EXPECT_EQ(battle.anime_number_red, 7);
}

}  // namespace
}  // namespace parvaz
