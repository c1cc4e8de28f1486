/*
 * Checks the objects of the online battlefield: the red base, the launch sites and the supply
 * crates. Each test places them by hand in the duel room and counts frames until they act. no_anim
 * serves as the shared count of what keeps the battle open, so the base must add itself and take
 * itself away again.
 */
#include <gtest/gtest.h>

#include "battle/battle_state.hpp"
#include "core/rooms.hpp"
#include "tests/support/stand_ins.hpp"

namespace parvaz {
namespace {

class DuelField : public GameTest {
 protected:
  DuelField() { world.open(Room::level1_room_online, {.size = {14400, 2200}, .view_size = {1387, 780}}); }
};

TEST_F(DuelField, TheRedBaseHoldsTheBattleOpenAndWearsAwayInBlasts) {
  Instance& base = spawn(Kind::red_home1, {3000, 2050});
  step();
  EXPECT_EQ(battle_state(game).no_anim, 0);
  step(2);
  EXPECT_EQ(battle_state(game).no_anim, 1);
  Instance& zone = world.create<Instance>(Kind::ex5_obj, base.position);
  zone.set_mask(Rect::around({}, {400, 400}));
  step(10);
  EXPECT_DOUBLE_EQ(*joon_of(base), 190);
  // Half a point is gone within one frame, and the base's loss must also give back its count.
  health_of(base)->joon = 0.5;
  step();
  EXPECT_FALSE(world.exists(Kind::red_home1));
  EXPECT_EQ(battle_state(game).no_anim, 0);
}

// The red site aims at the player's jet within its range and launches below it; the blue one never does.
TEST_F(DuelField, ASiteLaunchesOnlyAtWhatIsInRange) {
  for (const auto& [site, distance, launches] : {std::tuple{Kind::attack_miss_red_, 1200.0, true},
                                                 {Kind::attack_miss_red_, 1300.0, false},
                                                 {Kind::attack_miss_blue, 500.0, false}}) {
    // A fresh room for each case, so that no site or missile of the last one is found.
    open_empty_room(Room::level1_room_online);
    spawn(site, {5000, 2000});
    world.create<HangingJet>(Kind::obj_airplane, {5000 + distance, 2000});
    step(20);
    EXPECT_EQ(world.exists(Kind::racket_hdaet_obj_Online_anime), launches) << distance;
  }
}

TEST_F(DuelField, ThreeCratesStopTheCountdownWhereItStands) {
  spawn(Kind::controlerammo);
  const auto crates = [&] { return world.count(Kind::obj_supply_drop); };
  // Crates that hang where they appear, so that none falls out of the sky meanwhile.
  const auto frames_until = [&](int count) {
    return frames_while([&] {
      for (Instance& crate : world.each(Kind::obj_supply_drop)) crate.gravity = 0;
      return crates() < count;
    });
  };
  EXPECT_EQ(frames_until(1), 300);
  EXPECT_EQ(frames_until(3), 600);
  // Well past the usual 300 frames, yet no fourth crate comes.
  step(500);
  EXPECT_EQ(crates(), 3);
  world.first(Kind::obj_supply_drop)->destroy();
  // The full 300 frames are needed again; a countdown that had run on during the wait would end
  // sooner.
  EXPECT_EQ(frames_until(3), 300);
}

}  // namespace
}  // namespace parvaz
