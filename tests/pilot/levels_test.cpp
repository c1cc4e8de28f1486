// The balance of the campaign's levels and of the air force's. The `campaign` test shows that the first nine
// give all their stars.
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/random.hpp"
#include "engine/world/registry.hpp"
#include "flight/helicopter/helicopter.hpp"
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

  // At least what the campaign's shopping has bought by that level in a run for every star.
  void arm_for_level(int level) {
    equip_for_the_tenth_level();
    // Until the fortieth, armed as a player is by the thirty-fifth, so that guided weapons do all they can.
    stock(WeaponKey::raket) = 6;
    stock(WeaponKey::hdaet) = 2;
    stock(WeaponKey::bomb) = level < 41 ? 3 : 4;
    stock(WeaponKey::tbomb) = 1;
    Fleet& fleet = game.state<Fleet>();
    fleet.air_select = starter.id;
    if (level < 60) return;

    fleet.air_select = heavy.id;
    fleet[heavy].owned = true;
    PerWeapon<int>& levels = fleet[heavy].levels;
    for (const JetWeapon& weapon : heavy.weapons) levels[weapon.key] = weapon.start_level;
    const bool late = level >= 69;
    levels[WeaponKey::bomb] = late ? 8 : 6;
    levels[WeaponKey::raket] = late ? 8 : 6;
    if (!late) return;
    levels[WeaponKey::hdaet] = 4;
    levels[WeaponKey::multi] = 2;
    levels[WeaponKey::tbomb] = 2;
  }

  const JetConfig& starter = jet_get_catalog()[0];
  const JetConfig& heavy = jet_get_catalog()[3];  // the F-4M, from the sixtieth level on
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
  const FlightOrders careless{.careless = true, .most_frames = 3 * 60 * frames_per_second};
  arm_for_level(3);
  EXPECT_TRUE(fly(1, 1, careless).won);
  for (int level : built_levels(3)) {
    arm_for_level(level);
    EXPECT_FALSE(fly(level, 1, careless).won) << "level " << level;
    EXPECT_FALSE(player_jet(world)) << "level " << level;
  }
  // The harder tables are no easier to fly through blind.
  for (int difficulty = 2; difficulty <= difficulty_count; ++difficulty) {
    for (int level : built_levels(3)) {
      arm_for_level(level);
      EXPECT_FALSE(fly(level, difficulty, careless).won)
          << "level " << level << ", difficulty " << difficulty;
    }
  }
}

// With the helicopter's stocks that the first twenty campaign levels leave the starter jet, a careful pilot
// clears these fields in one sortie; one that skims the ground meets the guns or the riflemen and is lost.
TEST_F(Levels, TheAirForceGivesThreeStarsToCarefulFlyingAndLosesCarelessFlying) {
  const FlightOrders careless{.careless = true};
  for (const int level : {3, 4, 7}) {
    const Room room = havaneroz_room(level);
    for (int difficulty = 1; difficulty <= difficulty_count; ++difficulty) {
      stock(WeaponKey::joon) = 25;
      stock(WeaponKey::raket) = 5;
      stock(WeaponKey::terbar) = 40;
      stock(WeaponKey::hdaet) = 1;
      stock(WeaponKey::bomb) = 2;
      EXPECT_EQ(fly_room_on(driver, room, difficulty).stars, 3)
          << "level " << level << ", difficulty " << difficulty;
      const BattleReport blind = fly_room_on(driver, room, difficulty, careless);
      EXPECT_FALSE(blind.won) << "level " << level << ", difficulty " << difficulty;
      // Lost, not merely not won in the time.
      EXPECT_LT(blind.frames, careless.most_frames) << "level " << level << ", difficulty " << difficulty;
    }
  }
}

// In the raid the jet lands while the column is still far from the helicopter that waits for it, and the
// helicopter climbs out above the reach of the guns that ride with the column: at every difficulty it is in
// the air and whole enough to fight on when the column's guns have long been over its pad.
TEST_F(Levels, TheRaidsHelicopterIsUpAndOutOfReachBeforeTheColumnComes) {
  const FlightOrders first_minute{.most_frames = 3600};
  for (int difficulty = 1; difficulty <= difficulty_count; ++difficulty) {
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      game.random = Random{seed};
      const std::string field = fmt::format("difficulty {}, seed {}", difficulty, seed);
      fly_room_on(driver, Room::level2_room_h_mersad, difficulty, first_minute);
      ASSERT_TRUE(battle.hilecopter_truee) << field;
      const auto* helicopter = world.first<Helicopter>(Kind::hilecopter_obj);
      ASSERT_TRUE(helicopter) << field;
      EXPECT_TRUE(helicopter->up_hil) << field;
      EXPECT_GT(helicopter->health_share(), 0.8) << field;
    }
  }
}

// A mountain on the low way of these air-force levels ends a helicopter that keeps one height above the land
// below it, at every difficulty and whatever the numbers that the battle draws.
TEST_F(Levels, TheirMountainsEndTheHelicopterThatSkimsTheGround) {
  const FlightOrders careless{.careless = true};
  // The helicopter's stocks, as the first twenty levels leave the starter jet.
  stock(WeaponKey::raket) = 5;
  stock(WeaponKey::hdaet) = 1;
  stock(WeaponKey::bomb) = 2;
  stock(WeaponKey::flare) = 4;
  for (const Room room : {Room::level5_room_h, Room::level6_room_h, Room::level8_room_h, Room::level9_room_h,
                          Room::level10_room_h}) {
    for (int difficulty = 1; difficulty <= difficulty_count; ++difficulty) {
      const std::string field = fmt::format("{}, difficulty {}", world.registry.name(room), difficulty);
      for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        game.random = Random{seed};
        EXPECT_FALSE(fly_room_on(driver, room, difficulty, careless).won) << field << ", seed " << seed;
        EXPECT_FALSE(world.exists(Kind::hilecopter_obj)) << field << ", seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace parvaz
