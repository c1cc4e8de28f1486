/*
 * Takes one oserak_raktor through destruction and through wear: the first test empties its joon
 * and looks at the battle counters, the debris and a distant neighbour, the second compares its
 * frame before and after damage. Both spawn into the field that the fixture's constructor opens,
 * and step the world before they look.
 */
#include "engine/world/registry.hpp"
#include "tests/ground/battlefield_test.hpp"

namespace parvaz {
namespace {

using enum Kind;

class ReactorTest : public BattlefieldTest {
 protected:
  ReactorTest() { open_battlefield(); }
};

TEST_F(ReactorTest, HoldsTheBattleUntilItGoesUpInTheLargestBlast) {
  Instance& reactor_one = spawn(oserak_raktor, {3000, ground - 20});
  const Handle<> reactor{reactor_one};
  EXPECT_EQ(battle.no_anim, 1) << "from its creation";
  Instance& neighbour = spawn(build1_obj, reactor_one.position + Vec2{320, 0});
  health_of(reactor_one)->joon = 1;
  step(10);
  ASSERT_FALSE(reactor) << "at its tenth frame";
  EXPECT_EQ(battle.no_anim, 0);
  EXPECT_EQ(purse(), 0);
  EXPECT_EQ(battle.score_anime, 0);
  for (const Kind left : {smok_khoramshar, moj_obj, ex5_obj, part_ex, ruin}) {
    EXPECT_TRUE(world.exists(left)) << world.registry.name(left);
  }
  EXPECT_EQ(played("big_bomb_sound"_sound), 1);
  step(10);
  EXPECT_LT(health_of(neighbour)->joon, 100) << "its blast zone reaches eight times as far";
}

TEST_F(ReactorTest, RocketsAndBombsWearItDown) {
  Instance& reactor = spawn(oserak_raktor, {3000, ground - 20});
  // The starting frame may be 0, 1 or 2, so the battered one is checked relative to it: 1 becomes
  // 4.
  const int look = static_cast<int>(reactor.frame);
  EXPECT_LT(look, 3);
  health_of(reactor)->joon = 50;
  step(10);
  EXPECT_EQ(reactor.frame, look + 3) << "battered";
  spawn(ex5_obj, reactor.position);
  step(10);
  EXPECT_LT(health_of(reactor)->joon, 50);
}

}  // namespace
}  // namespace parvaz
