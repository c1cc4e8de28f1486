// The balance of the campaign's levels. The `campaign` test shows that the first nine give all their stars.
#include "tests/pilot/pilot_test.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

class Levels : public PilotTest {
 protected:
  // For 4,727 coins. Nine levels bring about 5,500, the 3,000 of a fresh save included.
  void equip_for_the_tenth_level() {
    jet_apply_start_floor(game);
    stock(WeaponKey::raket) = 4;
    stock(WeaponKey::multi) = 1;
  }
};

TEST_F(Levels, AnyHitOnTheFirstLevelsFlightLineClearsIt) {
  for (double x = 1080; x <= 2040; x += 40) {
    driver.open(Room::level1_room);
    step(10);
    const Vec2 spot{x, 1140};
    fire_team_rocket(world, Team::blue, spot - polar(500, 215), 215, 10);
    EXPECT_TRUE(driver.step_until([this] { return battle.no_anim == 0; }, 200)) << x;
  }
}

TEST_F(Levels, TheFirstFourGiveThreeStarsToTheUntouchedStarterJet) {
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(fly(level).stars, 3) << "level " << level;
}

TEST_F(Levels, TheTenthGivesThreeStarsForTheCoinsEarnedByThen) {
  constexpr int tries = 4;
  equip_for_the_tenth_level();
  for (int difficulty = 1; difficulty <= difficulty_count; ++difficulty) {
    int stars = 0;
    for (int attempt = 0; attempt < tries && stars < 3; ++attempt) stars = fly(10, difficulty).stars;
    EXPECT_EQ(stars, 3) << "difficulty " << difficulty;
  }
}

TEST_F(Levels, CarelessnessWinsTheFirstButNoneFromTheThirdOnAtAnyDifficulty) {
  // Armed as a player is by the thirty-fifth level, so that guided weapons do all they can for it.
  equip_for_the_tenth_level();
  stock(WeaponKey::raket) = 6;
  stock(WeaponKey::hdaet) = 2;
  stock(WeaponKey::bomb) = 3;
  stock(WeaponKey::tbomb) = 1;
  const FlightOrders careless{.careless = true, .most_frames = 3 * 60 * frames_per_second};
  EXPECT_TRUE(fly(1, 1, careless).won);
  for (int level : built_levels(3)) {
    EXPECT_FALSE(fly(level, 1, careless).won) << "level " << level;
    EXPECT_FALSE(player_jet(world)) << "level " << level;
  }
  // The harder tables are no easier to fly through blind.
  for (int difficulty = 2; difficulty <= difficulty_count; ++difficulty) {
    for (int level : built_levels(3)) {
      EXPECT_FALSE(fly(level, difficulty, careless).won)
          << "level " << level << ", difficulty " << difficulty;
    }
  }
}

}  // namespace
}  // namespace parvaz
