/*
 * Puts enemy fighters into a test world, steps it a fixed number of frames and checks what is
 * left: positions, weapon stocks, kills and coins. The fixture's helpers supply the fighter, the
 * ground and room-sized obstacles that touch it wherever it flies. Tests that run through several
 * cases open an empty room for each one, so nothing from the last case can touch the next fighter.
 * Fighters that may be destroyed are watched through a Handle, which turns false once its instance
 * is gone. The tactics figures are checked alone, without a world.
 */
#include "air_ai/enemy_aircraft/enemy_fighter.hpp"

#include "air_ai/enemy_aircraft/enemy_bomb.hpp"
#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "battle/loadout.hpp"
#include "engine/world/registry.hpp"
#include "online/coin_ledger.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {
namespace {

class FighterTest : public GameTest {
 protected:
  static constexpr double ground = 1150;

  EnemyFighter& fighter(Vec2 at = {3000, 500}, double heading = 0) {
    EnemyFighter& made = spawn<EnemyFighter>(Kind::mig23_obj, at);
    made.set_heading(heading);
    return made;
  }
  void lay_ground() { world.spawn(Kind::t2_obj, {4000, ground}, {.scale = {9000, 200}}); }
  // Something of that kind with no rules of its own, as large as the sky.
  Instance& everywhere(Kind kind) {
    Instance& thing = world.create<Instance>(kind, {});
    thing.set_mask({0, 0, 8000, 1300});
    return thing;
  }
  int kills() { return game.state<KillLog>()[KillCounter::a_air_des].kills; }
};

TEST_F(FighterTest, TheSixthOfEitherTypeVanishesWithoutATrace) {
  // Even indexes give three mig23_obj1 and odd ones two mig23_obj. The count of five mig23_obj
  // below therefore takes in both kinds, and the limit is shared.
  for (int index = 0; index < 5; ++index) spawn(index % 2 ? Kind::mig23_obj : Kind::mig23_obj1);
  EXPECT_EQ(world.spawn(Kind::mig23_obj1), nullptr);
  EXPECT_EQ(world.count(Kind::mig23_obj), 5);
  EXPECT_FALSE(world.exists(Kind::ex5_obj));
}

TEST(FighterTacticsTest, AnEndlessBattleSharpensTheFigures) {
  FighterTactics campaign{jet_cfg[1], 1, std::nullopt};
  campaign.keep_up_with(12);
  EXPECT_DOUBLE_EQ(campaign.vmax, 10);
  // The negative speed still raises vmax, from 10 to 16, so the size of the speed matters and not
  // its sign.
  campaign.keep_up_with(-20);
  EXPECT_DOUBLE_EQ(campaign.vmax, 16);
  EXPECT_NEAR(campaign.firing_cone(10), 50, 0.01);
  EXPECT_NEAR(campaign.firing_cone(600), 7.9, 0.05);

  const FighterTactics endless{jet_cfg[1], 1, 1.0};
  EXPECT_DOUBLE_EQ(endless.vmax, 8 * 1.65);
  EXPECT_DOUBLE_EQ(endless.turn_r, 2.8 * 1.55);
  EXPECT_DOUBLE_EQ(endless.range, 900);
}

TEST_F(FighterTest, BulletsCrippleItAndTheThirtySecondKills) {
  const Handle<EnemyFighter> target = fighter();
  for (int hit = 1; hit <= 32; ++hit) {
    ASSERT_TRUE(target);
    // This runs before the bullet of the same round is added, so gravity must first show at hit
    // 30, as the result of the 29 hits before it.
    EXPECT_EQ(target->gravity > 0, hit > 29) << hit;
    everywhere(Kind::ter_air);
    step();
    EXPECT_FALSE(world.exists(Kind::ter_air));
  }
  step();
  EXPECT_FALSE(target);
  EXPECT_EQ(kills(), 1);
  EXPECT_EQ(world.count(Kind::ex5_obj), 2);
  EXPECT_EQ(battle_state(game).score_anime, 10);
  EXPECT_EQ(game.state<CoinLedger>().coin_battle_pending, 20);
}

TEST_F(FighterTest, OnlyWhatThePlayerBringsDownPays) {
  const struct {
    Kind met;
    double joon;
    bool pays;
  } cases[]{{Kind::t2_obj, 100, false},    {Kind::t2_obj, 39, true},
            {Kind::water_obj, 39, true},   {Kind::dakall_obj, 39, false},
            {Kind::racket_obj, 100, true}, {Kind::racket_hdaet_obj, 100, true}};
  for (const auto& [met, joon, pays] : cases) {
    SCOPED_TRACE(world.registry.name(met));
    open_empty_room();
    // The kill count is read afresh for each case, because only the difference made by this
    // fighter is compared.
    const int before = kills();
    fighter().joon = joon;
    everywhere(met);
    step(3);
    EXPECT_FALSE(world.exists(Kind::mig23_obj));
    EXPECT_EQ(kills() - before, pays ? 1 : 0);
    // Of everything met here, only the guided missile is used up by the collision.
    EXPECT_EQ(world.exists(met), met != Kind::racket_hdaet_obj);
  }
}

TEST_F(FighterTest, ItTurnsRoundToAttackAndFiresOnlyFromCloseBehindItsNose) {
  const Instance& jet = world.create<HangingJet>(Kind::obj_airplane, {4000, 600});
  const EnemyFighter& attacker = fighter({3250, 400}, 180);
  // Any change in this sum counts as a shot below, so a refill during the loop would be taken for
  // one too.
  const auto stock = [&] { return attacker.weapons.ter + attacker.weapons.missle; };
  int shots = 0;
  for (int frame = 0; frame < 295; ++frame) {
    const int before = stock();
    // Measured before the step, since the fighter moves and fires within it.
    const double range = distance(attacker.position, jet.position);
    step();
    if (stock() == before) continue;
    ++shots;
    EXPECT_LE(range, 600);
    // It starts at heading 180 with the jet to its right, so a shot is valid only after it has
    // turned round.
    EXPECT_FALSE(attacker.heads_left());
  }
  EXPECT_GT(shots, 0);
}

TEST_F(FighterTest, ItTurnsAwayFromTheGroundTheCeilingAndTheEndsOfTheRoom) {
  const struct {
    Vec2 at;
    // Headings run anticlockwise in degrees with y growing downwards: 310 and 230 dive, 60 climbs,
    // and 170 and 10 run at the near side of the room.
    double heading;
  } starts[]{{{3000, 700}, 310}, {{3000, 700}, 230}, {{3000, 300}, 60}, {{100, 500}, 170}, {{7900, 500}, 10}};
  for (const auto& [at, heading] : starts) {
    SCOPED_TRACE(heading);
    open_empty_room();
    lay_ground();
    const Handle<> flying = fighter(at, heading);
    step(420);
    ASSERT_TRUE(flying);
    EXPECT_TRUE((Rect{0, -100, 8000, ground}.contains(flying->position)));
  }
}

TEST_F(FighterTest, FrozenItHangsStillButIsResupplied) {
  EnemyFighter& frozen = fighter();
  Freeze freeze{frozen};
  freeze.hold();
  frozen.weapons.ter = 0;
  step(310);
  EXPECT_EQ(frozen.position, (Vec2{3000, 500}));
  EXPECT_EQ(frozen.weapons.ter, 10);
  EXPECT_EQ(frozen.weapons.missle, 1);
  frozen.discard();  // before its freeze goes
}

TEST_F(FighterTest, OnlyInEndlessBattleItDecoysAGuidedMissile) {
  for (const Room room : {Room::level1_room, Room::benhaet_room_0}) {
    open_empty_room(room);
    if (room == Room::benhaet_room_0) world.create<Instance>(Kind::creat_anime, {});
    const EnemyFighter& hunted = fighter();
    Instance& missile = world.create<Instance>(Kind::racket_hdaet_obj, {});
    for (int frame = 0; frame < 95; ++frame) {
      // Put back 200 to the left on every frame, the missile stays a threat without ever reaching
      // the fighter.
      missile.position = hunted.position - Vec2{200, 0};
      step();
    }
    EXPECT_EQ(hunted.flares.flar < FlareDispenser::capacity, room == Room::benhaet_room_0);
  }
}

TEST_F(FighterTest, BombsFallOnlyNearAMarkedZoneAndBurstOnTheGround) {
  lay_ground();
  game.state<Loadout>().speed_p = 9;
  spawn(Kind::object61611, {1000, ground});
  EnemyFighter& bomber = fighter({3000, 800});
  bomber.set_velocity({-5, 3});
  bomb_marked_zone(bomber, 1);
  EXPECT_FALSE(world.exists(Kind::bomb1));

  // The zone lies at x 1000. From 3000 the fighter was 2000 away and dropped nothing; from 2000 it
  // is 1000 away and does.
  bomber.position.x = 2000;
  bomb_marked_zone(bomber, 1);
  bomber.discard();
  const Handle<> bomb = world.first(Kind::bomb1);
  ASSERT_TRUE(bomb);
  // The bomb keeps the fall of 3 and gains 3 in the direction of flight, from -5 to -8.
  EXPECT_EQ(bomb->velocity(), (Vec2{-8, 3}));
  step(38);
  EXPECT_FALSE(bomb);
  EXPECT_TRUE(world.exists(Kind::ex5_obj));
  EXPECT_FALSE(game.audio.is_playing("drup_bobm_sound"_sound));
}

}  // namespace
}  // namespace parvaz
