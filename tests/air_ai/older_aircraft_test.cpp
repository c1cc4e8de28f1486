// The challenge fighter, the legacy fighter, the enemy helicopter and the drone.
#include "air_ai/older_aircraft/challenge_fighter.hpp"
#include "air_ai/older_aircraft/enemy_drone.hpp"
#include "air_ai/older_aircraft/enemy_helicopter.hpp"
#include "air_ai/older_aircraft/legacy_fighter.hpp"
#include "battle/kills.hpp"
#include "core/progress.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "online/coin_ledger.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

using enum KillCounter;

// A truck that carries a drone until it is told to let it go, as a vehicle does that knows it only by kind.
struct Carrier final : Instance {
  // The drone is spawned with the truck and held by handle, so a refused or destroyed drone leaves
  // the handle empty.
  explicit Carrier(const Spawn& spawn) : Instance(spawn) {
    set_mask(Rect::around({}, {90, 40}));
    uv = world.spawn(Kind::uav_isis_obj, position + seat);
  }
  // The drone is carried by being placed anew at each step; once released it is left alone and
  // flies by its own rules.
  void on_step() override {
    if (aboard()) uv->position = position + seat;
  }
  // A drone still aboard ends with its truck, while one let go earlier outlives it.
  void on_destroy() override {
    if (aboard()) uv->destroy();
  }
  // An empty handle gives a null pointer, which the cast passes on, so a lost drone counts as not
  // aboard.
  bool aboard() const {
    const auto* drone = dynamic_cast<const Carried*>(uv.get());
    return drone && !drone->released;
  }
  // Dereferences without a check, so call it only while the drone exists.
  EnemyDrone& drone() const { return *as<EnemyDrone>(uv.get()); }

  // Forty above the truck's position, as y grows downwards.
  static constexpr Vec2 seat{0, -40};
  Handle<> uv;
};

class OlderAircraftTest : public StandInTest {
 protected:
  // Something of that kind with no rules of its own, as large as the sky.
  Instance& everywhere(Kind kind) {
    Instance& thing = world.create<Instance>(kind, {});
    thing.set_mask({-1000, -1000, 9000, 2300});
    return thing;
  }
  int kills(KillCounter counter) { return game.state<KillLog>()[counter].kills; }
  int purse() { return game.state<CoinLedger>().coin_battle_pending; }
  // Bound once per test and still read after open_empty_room, so the state has to outlast a change
  // of room.
  BattleState& battle = battle_state(game);
};

// ---- Both older fighters ----

// The challenge fighter counts as one of the enemy's fighters; the legacy one does not, and never meets more
// than five of them.
TEST_F(OlderAircraftTest, TheChallengeFighterStaysOutOfAFullSky) {
  // Four fighters and one challenge fighter fill the sky at five, after which either kind is
  // refused. The single target_air_anime shows that the refused one leaves no marker behind.
  for (int index = 0; index < 4; ++index) spawn(Kind::mig23_obj, {1000.0 + 300 * index, 300});
  spawn(Kind::mig23_obj11106, {2500, 500});
  EXPECT_EQ(world.spawn(Kind::mig23_obj11106, {2000, 500}), nullptr);
  EXPECT_EQ(world.spawn(Kind::mig23_obj, {2000, 500}), nullptr);
  EXPECT_EQ(world.count(Kind::target_air_anime), 1);
  EXPECT_NE(world.spawn(Kind::mig21_obj2, {2000, 500}), nullptr);
}

// While play is frozen nothing of theirs moves, fires, lets flares go, ends or pays, not even a fighter far
// out of the area, where a decision would end it; then each flies on as it flew.
TEST_F(OlderAircraftTest, FrozenTheyHangStillAndFireNothingAndGoOnAsTheyWere) {
  for (const Kind kind : {Kind::mig23_obj11106, Kind::mig21_obj2, Kind::hilicopter_obj, Kind::uav_isis_obj}) {
    SCOPED_TRACE(world.registry.name(kind));
    open_empty_room();
    HangingJet& jet = hanging_jet({2300, 100});
    Instance& aircraft = spawn(kind, {2000, 300});
    auto* helicopter = as<EnemyHelicopter>(&aircraft);
    // Sets the helicopter flying at once instead of making it wait for the jet to come near.
    if (helicopter) helicopter->fly = helicopter->up = true;
    step(30);
    if (helicopter) {
      // Armed and with tt at 0 it is ready to fire, so that only the freeze can be what holds it
      // back.
      helicopter->missle = 1;
      helicopter->tt = 0;
    }
    const Vec2 velocity = aircraft.velocity();
    const Vec2 at = aircraft.position;
    const int paid = purse();
    {
      Instance& popup = world.create<Freezer>(Kind::target_anime, {});
      // The counts are taken one step into the freeze, so that whatever was let go before it took
      // hold is not held against it.
      step();
      const int bullets = world.count(Kind::ter1);
      const int launches = played("lounch_aket_sound1"_sound);
      const int flares = world.count(Kind::palse_anime_obj);
      const bool fighter = as<OlderFighter>(&aircraft) != nullptr;
      // Far outside the area, where the next decision would end a fighter if decisions were still
      // being made.
      if (fighter) aircraft.position.x = 9000;
      const Vec2 held = aircraft.position;
      for (int frame = 0; frame < 900; ++frame) {
        // The jet is kept 180 above the aircraft for all 900 frames, so there is a target close by
        // throughout.
        jet.position = aircraft.position - Vec2{0, 180};
        step();
      }
      EXPECT_EQ(aircraft.position, held);
      EXPECT_EQ(world.count(Kind::ter1), bullets);
      EXPECT_EQ(played("lounch_aket_sound1"_sound), launches);
      EXPECT_EQ(world.count(Kind::palse_anime_obj), flares);
      EXPECT_TRUE(aircraft.alive());
      popup.destroy();
    }
    // Both go back before play resumes; a fighter left at x 9000 would be ended by its first
    // decision.
    aircraft.position = at;
    jet.position = {2300, 100};
    step();
    // The step after the thaw may already change the speed a little, hence the tolerance.
    EXPECT_NEAR(length(aircraft.velocity()), length(velocity), 0.6);
    EXPECT_EQ(purse(), paid);
    jet.destroy();
  }
}

// ---- The challenge fighter ----

TEST_F(OlderAircraftTest, TheChallengeFighterStartsHighWithItsMarkerAheadOfItsNose) {
  ChallengeFighter& fighter = spawn<ChallengeFighter>(Kind::mig23_obj11106, {300, 900});
  // The requested height of 900 is ignored: it begins at y 100 wherever it is spawned.
  EXPECT_EQ(fighter.position.y, 100);
  for (const double heading : {0.0, 30.0, 150.0}) {
    // With no speed the fighter stays put while its marker is measured. At heading 30 the marker
    // belongs about 433 to the right and 250 up, which is 500 away.
    fighter.set_motion(heading, 0);
    fighter.angle = heading;
    step();
    ASSERT_TRUE(fighter.marker);
    EXPECT_NEAR(distance(fighter.marker->position, fighter.position), 500, 1e-6);
    EXPECT_NEAR(heading_to(fighter.position, fighter.marker->position), heading, 1e-6);
  }
}

TEST_F(OlderAircraftTest, TheChallengeFighterPaysThroughThePurseHoweverItEnds) {
  // The flag that withholds the helicopter's coins makes no difference to this fighter's pay.
  battle.hack_danger = true;
  hanging_jet({7000, 200});
  const Kind enders[]{Kind::racket_hdaet_obj_grap, Kind::racket_obj2};
  for (const Kind ender : enders) {
    spawn(Kind::mig23_obj11106, {2000, 500});
    const Handle<> missile{everywhere(ender)};
    step();
    EXPECT_FALSE(missile);
  }
  ChallengeFighter& sinking = spawn<ChallengeFighter>(Kind::mig23_obj11106, {2000, 500});
  // The third end needs no collision: with so few hit points left it goes down by itself within
  // four steps.
  sinking.joon = 19;
  step(4);
  EXPECT_FALSE(world.exists(Kind::mig23_obj11106));
  EXPECT_FALSE(world.exists(Kind::target_air_anime));
  // Three ends, two by missile and one by damage, at 10 points and 20 coins each make the 30 and
  // 60 below.
  EXPECT_EQ(kills(a_air_des), 3);
  EXPECT_EQ(battle.score_anime, 30);
  EXPECT_EQ(purse(), 60);
  EXPECT_EQ(game.state<KillLog>().coin_give, 60);
}

TEST_F(OlderAircraftTest, TheChallengeFightersTrailGoesWithItOrWithTheRoom) {
  // Systems that already exist are counted first, so the test asks only that the fighter's own
  // trail is gone, both when it is discarded and when its room closes.
  const int before = game.particles.system_count();
  spawn(Kind::mig23_obj11106, {2000, 500}).discard();
  EXPECT_EQ(game.particles.system_count(), before);
  spawn(Kind::mig23_obj11106, {2000, 500});
  open_empty_room();
  EXPECT_EQ(game.particles.system_count(), before);
}

// A moment without the jet, high in the sky, ends its attacks for good: it chases the next jet and never
// fires at it.
TEST_F(OlderAircraftTest, AMomentWithoutTheJetDisarmsTheChallengeFighterForGood) {
  ChallengeFighter& fighter = spawn<ChallengeFighter>(Kind::mig23_obj11106, {1000, 100});
  hanging_jet({1800, 100});
  step(2);  // a chase, whose next checks find the jet gone
  world.destroy_all(Kind::obj_airplane);
  step(3);
  EXPECT_TRUE(fighter.forght);
  // The new jet is 800 below the old one, so a fighter that still chases must point its nose down,
  // which is a heading above 180.
  HangingJet& jet = hanging_jet({1000, 900});
  step(60);
  EXPECT_GT(fighter.heading(), 180) << "it turns down after the new jet";
  int shots = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // Held 450 straight ahead of the nose, the jet is as easy a target as it can be, so silence
    // over 600 frames means that the attacks are off.
    jet.position = fighter.position + polar(450, fighter.heading());
    step();
    // Adds up projectiles present in each frame, not launches, which is enough as the sum must be
    // zero.
    shots += world.count(Kind::ter1) + world.count(Kind::tank_raket2_ter_obj);
  }
  EXPECT_TRUE(fighter.forght);
  EXPECT_EQ(shots, 0);
}

TEST_F(OlderAircraftTest, TheChallengeFighterLaunchesAgainAndPullsUpOnlyForAWhile) {
  ChallengeFighter& fighter = spawn<ChallengeFighter>(Kind::mig23_obj11106, {1000, 100});
  HangingJet& jet = hanging_jet({1500, 100});
  int launches = 0;
  // The frame limit turns a fighter that never launches again into a failed check instead of an
  // endless loop.
  for (int frame = 0; frame < 3000 && launches < 2; ++frame) {
    jet.position = fighter.position + polar(450, fighter.heading());
    const int before = fighter.missle;
    step();
    launches += before - fighter.missle;
  }
  EXPECT_EQ(launches, 2);
  // Deep below its usual heights it must set fl, which marks the pull-up, within four steps.
  fighter.position.y = 1700;
  step(4);
  EXPECT_TRUE(fighter.fl);
  fighter.position.y = 500;
  // The nose is pointed down again, so that the end of the pull-up cannot be owed to a heading
  // that already climbs.
  fighter.set_motion(270, 0);
  step(30);
  EXPECT_FALSE(fighter.fl);
}

// ---- The legacy fighter ----

TEST_F(OlderAircraftTest, TheLegacyFightersBulletFliesAtTheJet) {
  HangingJet& jet = hanging_jet({2400, 500});
  LegacyFighter& fighter = spawn<LegacyFighter>(Kind::mig21_obj2, {2000, 500});
  // Without missiles only the gun is left to answer the jet held 300 ahead.
  fighter.missle = 0;
  for (int frame = 0; frame < 600 && !world.exists(Kind::ter1); ++frame) {
    jet.position = fighter.position + polar(300, fighter.heading());
    fighter.position.y = 500;
    step();
  }
  const Instance* bullet = world.first(Kind::ter1);
  ASSERT_NE(bullet, nullptr);
  EXPECT_NEAR(bullet->speed(), 35, 1e-9);
  // The headings go through angle_difference because plain subtraction fails across zero: 350 and
  // 10 would give 340 though they lie 20 apart. The bullet may stray up to 40 degrees to either
  // side.
  EXPECT_LT(std::abs(angle_difference(bullet->heading(), heading_to(fighter.position, jet.position))), 40);
}

TEST_F(OlderAircraftTest, TheLegacyFighterPaysALittleThroughThePurseWhateverEndsIt) {
  battle.hack_danger = true;
  hanging_jet({7000, 200});
  const struct {
    Vec2 at;
    std::optional<Kind> met;
  } ends[]{{{2000, 500}, Kind::racket_hdaet_obj},
           {{2000, 500}, Kind::t2_obj},
           {{2000, 500}, Kind::dakall_obj},
           {{9000, 500}, std::nullopt}};
  int paid = 0;
  for (const auto& [at, met] : ends) {
    spawn(Kind::mig21_obj2, at);
    if (met) everywhere(*met);
    step(4);
    EXPECT_FALSE(world.exists(Kind::mig21_obj2));
    // The purse is carried from room to room, so the expected sum grows by 2 with each end and
    // reaches 8.
    EXPECT_EQ(purse(), paid += 2);
    // Clears away the room-sized thing that ended this fighter, which would otherwise end the next
    // one as well.
    open_empty_room();
    hanging_jet({7000, 200});
  }
  EXPECT_EQ(kills(a_air_des), 4);
  EXPECT_EQ(battle.score_anime, 0);
}

TEST_F(OlderAircraftTest, TheLegacyFightersThirtySecondGunHitEndsItAtTheNextTick) {
  hanging_jet({7000, 200});
  LegacyFighter& fighter = spawn<LegacyFighter>(Kind::mig21_obj2, {2000, 300});
  // Needed because the reference may not be used once the fighter has been destroyed.
  const Handle<> alive = fighter;
  for (int hit = 1; hit <= 32; ++hit) {
    world.create<Instance>(Kind::ter_air, fighter.position).set_mask(Rect::around({}, {4, 4}));
    step();
  }
  // Hit points are still above zero after the last hit, so it is the fighter's own next tick that
  // ends it and not the bullet.
  EXPECT_DOUBLE_EQ(fighter.joon, 4);
  step(3);
  EXPECT_FALSE(alive);
}

TEST_F(OlderAircraftTest, OnEasyTheFirstRefillLeavesOneMissile) {
  game.state<Progress>().hard_level = 1;
  LegacyFighter& fighter = spawn<LegacyFighter>(Kind::mig21_obj2, {2000, 300});
  EXPECT_EQ(fighter.missle, 2);
  fighter.ter = 0;
  step(300);
  // No jet was added to shoot at, so the drop from two missiles to one comes from the refill,
  // which sets the number and does not add to it.
  EXPECT_EQ(fighter.missle, 1);
  EXPECT_EQ(fighter.ter, 10);
}

// ---- The helicopter ----

class HelicopterTest : public OlderAircraftTest {
 protected:
  static constexpr double ground = 1150;

  // Lays the floor and then sets the helicopter 30 above ground level, at y 1120. Call it once in
  // a test, since each call adds another floor.
  EnemyHelicopter& helicopter(double x = 3000) {
    world.spawn(Kind::t2_obj, {4000, ground + 100}, {.scale = {9000, 200}});
    return spawn<EnemyHelicopter>(Kind::hilicopter_obj, {x, ground - 30});
  }
};

TEST_F(HelicopterTest, ItWaitsForTheJetThenClimbsToPatrolAndTurnsAtTheSides) {
  EnemyHelicopter& gunship = helicopter(7600);
  HangingJet& jet = hanging_jet({5000, 300});
  step(60);
  EXPECT_FALSE(gunship.fly);
  EXPECT_EQ(gunship.position.y, ground - 30);
  // Coming within 250 wakes it in a single step; the jet is then sent far away to show that it
  // keeps flying without a target near.
  jet.position = gunship.position - Vec2{0, 250};
  step();
  EXPECT_TRUE(gunship.fly);
  jet.position = {100, 100};
  step(400);
  EXPECT_TRUE(gunship.up);
  EXPECT_LT(gunship.position.y, 700);
  // It began at x 7600, close to the right side, so it must be heading left after 400 steps of
  // patrol.
  EXPECT_LT(gunship.speed_x(), 0);
  EXPECT_GT(gunship.angle, 0);
}

TEST_F(HelicopterTest, EveryFireCheckIsFollowedByAnother) {
  EnemyHelicopter& gunship = helicopter();
  HangingJet& jet = hanging_jet({3000, 600});
  gunship.tt = 30;  // it cannot fire
  for (int frame = 0; frame < 120; ++frame) {
    // For 60 frames every check has failed to fire. If a failed check did not arrange the next
    // one, clearing tt now would change nothing and the missile would never leave.
    if (frame == 60) gunship.tt = 0;
    jet.position = gunship.position - Vec2{0, 150};
    step();
    // Only the first 60 frames are tested here; after that the value is compared with itself, and
    // the check after the loop decides.
    EXPECT_EQ(gunship.missle, frame < 60 ? 1 : gunship.missle);
  }
  EXPECT_EQ(gunship.missle, 0);
}

TEST_F(HelicopterTest, GunHitsMakeItSmokeThenBurnThenEndIt) {
  EnemyHelicopter& gunship = helicopter();
  gunship.fly = true;
  const Handle<> alive = gunship;
  // The helicopter is counted in no_anim while it lives, and its end must take it off again.
  EXPECT_EQ(battle.no_anim, 1);
  for (int hit = 1; hit <= 9; ++hit) {
    world.create<Instance>(Kind::ter_air, gunship.position).set_mask(Rect::around({}, {4, 4}));
    step(2);  // the hit, and the step that answers it
    // Six hits leave gravity at 0, the seventh sets it to 2, and after the ninth the helicopter is
    // gone.
    if (hit == 6) {
      EXPECT_EQ(gunship.gravity, 0);
    } else if (hit == 7) {
      EXPECT_EQ(gunship.gravity, 2);
    }
  }
  EXPECT_FALSE(alive);
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(kills(a_helecop_des), 1);
  EXPECT_EQ(purse(), 30);
  EXPECT_EQ(game.state<KillLog>().coin_give, 30);
}

TEST_F(HelicopterTest, RammedItTakesTheJetWithItAndWithheldRewardsPayNoCoins) {
  // With this flag set the kill is still counted, but its coins are not paid.
  battle.hack_danger = true;
  const Handle<> gunship = helicopter();
  const Handle<> jet = hanging_jet(gunship->position);
  step();
  EXPECT_FALSE(gunship);
  EXPECT_FALSE(jet);
  EXPECT_EQ(kills(a_helecop_des), 1);
  EXPECT_EQ(purse(), 0);
}

TEST_F(HelicopterTest, WaitingOnItsSpotItDoesNotCrashAndFrozenItHolds) {
  EnemyHelicopter& gunship = helicopter();
  // Damaged but still waiting just above the floor, it must not be treated as an aircraft that has
  // flown into the ground.
  gunship.joon = 65;
  step(100);
  EXPECT_TRUE(gunship.alive());
  gunship.joon = 100;
  gunship.fly = true;
  gunship.position.y = 900;
  // A negative speed is a climb, so 100 steps of play would have carried it well above 900 if the
  // freeze did not hold it.
  gunship.set_speed_y(-2);
  Instance& popup = world.create<Freezer>(Kind::target_anime, {});
  step(100);
  EXPECT_EQ(gunship.position.y, 900);
  popup.destroy();
  step(10);
  EXPECT_LT(gunship.position.y, 900);
}

// ---- The drone ----

TEST_F(OlderAircraftTest, TheDroneRidesItsTruckUntilLetGoAndThenFliesAtTheJet) {
  HangingJet& jet = hanging_jet({5000, 300});
  Carrier& truck = world.create<Carrier>(Kind::car_isis_obj11, {2000, 1000});
  EnemyDrone& drone = truck.drone();
  ASSERT_TRUE(drone.carried());
  truck.set_motion(0, 3);
  step(200);
  // The truck moves 3 a step, so the drone may lag by exactly one step's travel.
  EXPECT_NEAR(drone.position.x, truck.position.x, 3);  // where the truck was at its step
  EXPECT_EQ(drone.position.y, truck.position.y + Carrier::seat.y);
  EXPECT_EQ(drone.angle, 32);

  // Low over the ground it makes for the corner of the room, and once high enough for the jet.
  drone.let_go();
  // The order matters: destroying the truck before the drone is let go would destroy the drone
  // too.
  truck.destroy();
  const double released_at = drone.position.x;
  const int climb = frames_while([&] { return drone.position.y > 500; }, 600);
  EXPECT_LT(climb, 600);
  // The jet is to the right at x 5000, so a move to the left shows that it is not yet chasing.
  EXPECT_LT(drone.position.x, released_at);
  // The nearest approach is tracked over the whole flight, as the drone may pass the jet and be
  // far away again at the end.
  double closest = distance(drone.position, jet.position);
  for (int frame = 0; frame < 900; ++frame) {
    step();
    closest = std::min(closest, distance(drone.position, jet.position));
  }
  EXPECT_LT(closest, 300);
  EXPECT_TRUE(drone.alive());
  // It leaves a puff at every decision, and each lives a quarter of a second.
  EXPECT_GT(world.count(Kind::particl_follow11), 0);
  EXPECT_LE(world.count(Kind::particl_follow11), 16);
}

TEST_F(OlderAircraftTest, TheDroneFollowsItsTruckToItsEnd) {
  Carrier& truck = world.create<Carrier>(Kind::car_isis_obj11, {2000, 1000});
  const Handle<> drone = truck.uv;
  truck.destroy();
  EXPECT_FALSE(drone);
  // The lost drone counts as a kill but brings no coins.
  EXPECT_EQ(kills(a_air_des), 1);
  EXPECT_EQ(purse(), 0);
  EXPECT_EQ(battle.no_anim, 0);
}

TEST_F(OlderAircraftTest, AMissileThatHitsACarriedDroneEndsItAtItsFirstTickAloft) {
  Carrier& truck = world.create<Carrier>(Kind::car_isis_obj11, {2000, 1000});
  EnemyDrone& drone = truck.drone();
  const Handle<> aloft{drone};
  world.create<Instance>(Kind::racket_hdaet_obj, drone.position).set_mask(Rect::around({}, {4, 4}));
  step(20);
  // Being carried holds the end back: it stays alive on the truck with no hit points until its
  // first step after release.
  EXPECT_DOUBLE_EQ(drone.joon, 0);
  EXPECT_TRUE(aloft);
  drone.let_go();
  step();
  EXPECT_FALSE(aloft);
  EXPECT_EQ(kills(a_air_des), 1);
}

TEST_F(OlderAircraftTest, TheGunAloneLeavesACarriedDroneThreeHitPoints) {
  Carrier& truck = world.create<Carrier>(Kind::car_isis_obj11, {2000, 1000});
  EnemyDrone& drone = truck.drone();
  // Far more hits than it could survive in flight show that bullets stop at 3 hit points, whereas
  // a missile takes a carried drone to 0.
  for (int hit = 0; hit < 120; ++hit) {
    world.create<Instance>(Kind::ter_air, drone.position).set_mask(Rect::around({}, {4, 4}));
    step();
  }
  EXPECT_DOUBLE_EQ(drone.joon, 3);
  EXPECT_TRUE(drone.alive());
}

// Aloft it keeps its side view beside the other side view while that one shows, and at the edge otherwise,
// but not while play is frozen.
TEST_F(OlderAircraftTest, TheDroneMovesItsSideViewBesideTheOther) {
  InsetView& own = world.insets[5];
  InsetView& other = world.insets[4];
  // Starts at x 572, which is neither of the two places, so the first check proves that the view
  // was moved: to 10 with the other view hidden, then to 150 beside it.
  own.port = Rect::at({572, 306}, {260, 124});
  spawn(Kind::uav_isis_obj, {2000, 300});
  step(4);
  EXPECT_EQ(own.port, Rect::at({10, 306}, {260, 124}));
  other.visible = true;
  step(4);
  EXPECT_EQ(own.port, Rect::at({150, 306}, {260, 124}));
  world.create<Freezer>(Kind::target_anime, {});
  // Hiding the other view would send this one back to 10, but the freeze must keep it at 150.
  other.visible = false;
  step(4);
  EXPECT_EQ(own.port.left, 150);
}

TEST_F(OlderAircraftTest, TheDroneLetsFlaresGoInThrees) {
  EnemyDrone& drone = spawn<EnemyDrone>(Kind::uav_isis_obj, {2000, 300});
  ASSERT_FALSE(drone.carried());
  // The moment of release is not fixed, so the loop waits up to 20000 frames with the drone kept
  // in place and restocked.
  for (int frame = 0; frame < 20000 && drone.flar != -2; ++frame) {
    drone.flar = 1;
    drone.position = {2000, 300};
    step();
  }
  // A stock of 1 falling to -2 within one step means three flares went together.
  EXPECT_EQ(drone.flar, -2);
  EXPECT_EQ(world.count(Kind::palse_anime_obj), 3);
}

// Flies the drone against a real PlayerAircraft where the other tests use a hanging jet.
class DroneBattlefieldTest : public BattlefieldTest {};

TEST_F(DroneBattlefieldTest, LetGoItHuntsTheJetAndAGuidedMissileBringsItDown) {
  open_battlefield("start = 'air'");
  const int coins = game.state<Wallet>().coin1;
  PlayerAircraft& jet = *player_jet(world);
  Carrier& truck = world.create<Carrier>(Kind::car_isis_obj11, {2500, ground - 20});
  EnemyDrone& drone = truck.drone();
  // Puts the jet back in place and renews its joon and sokht before each step, so that it lasts
  // through the long hunt.
  const auto hold_jet = [&] {
    jet.position = {3200, 250};
    jet.joon = 1000;
    battle.sokht = 100;
    step();
  };
  for (int frame = 0; frame < 100; ++frame) hold_jet();
  EXPECT_TRUE(drone.carried());
  drone.let_go();
  int frames = 0;
  // Ends when the two boxes are 250 or less apart; reaching 1500 frames means that the drone never
  // got there.
  for (; frames < 1500 && gap(drone.box(), jet.box()) > 250; ++frames) hold_jet();
  EXPECT_LT(frames, 1500);
  EXPECT_EQ(battle.no_anim, 0);

  world.spawn(Kind::racket_hdaet_obj, drone.position);
  const Handle<> hunted = drone;
  for (int frame = 0; frame < 4 && hunted; ++frame) hold_jet();
  EXPECT_FALSE(hunted);
  EXPECT_EQ(kills(KillCounter::a_air_des), 1);
  EXPECT_EQ(battle.no_anim, 0);
  // Neither the battle's purse nor the wallet gains anything from a drone, even one shot down in
  // flight.
  EXPECT_EQ(purse(), 0);
  EXPECT_EQ(game.state<Wallet>().coin1, coins);
}

TEST_F(OlderAircraftTest, NoDroneJoinsMoreThanThreeFighters) {
  // Four fighters still leave room for a fifth, but not for a drone. The refused drone must not be
  // logged as a kill either.
  for (int index = 0; index < 4; ++index) spawn(Kind::mig23_obj, {1000.0 + 300 * index, 300});
  EXPECT_EQ(world.spawn(Kind::uav_isis_obj, {2000, 300}), nullptr);
  EXPECT_EQ(kills(a_air_des), 0);
}

}  // namespace
}  // namespace parvaz
