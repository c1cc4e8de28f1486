/*
 * Tests endless mode from its tables up to whole battles. The room draw and the time bands are
 * checked as plain functions, and the rest runs in a real endless room, where the controller's
 * clock, spawners and overflow countdown all react to the shared BattleState. Tests steer a battle
 * by writing its target count, score or freezes and then stepping frames. The last ones follow the
 * best score from the battle into the save file and across a restart.
 */
#include <map>

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/endless_start.hpp"
#include "campaign/endless/endless_controller.hpp"
#include "campaign/endless/time_bands.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "engine/random.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/save_store.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

using enum Room;

TEST(EndlessRoomChoice, TheBestScoreDrawsAmongHarderFieldsAsItGrows) {
  struct Case {
    int best_score;
    std::map<Room, double> odds;
  };
  const Case cases[]{
      {0, {{benhaet_room_1, 1}}},
      {200, {{benhaet_room_1, 1}}},
      {201, {{benhaet_room_0, 0.5}, {benhaet_room_1, 0.5}}},
      {3999, {{benhaet_room_0, 0.5}, {benhaet_room_1, 0.5}}},
      {4000, {{benhaet_room_0, 1.0 / 3}, {benhaet_room_1, 1.0 / 3}, {benhaet_room_2, 1.0 / 3}}},
      {8000, {{benhaet_room_3, 4.0 / 7}, {benhaet_room_4, 1.0 / 7}, {benhaet_room_5, 2.0 / 7}}},
      {19999, {{benhaet_room_3, 4.0 / 7}, {benhaet_room_4, 1.0 / 7}, {benhaet_room_5, 2.0 / 7}}},
      {20000, {{benhaet_room_4, 2.0 / 7}, {benhaet_room_5, 2.0 / 7}, {benhaet_room_6, 3.0 / 7}}},
  };
  constexpr int draws = 14000;
  for (const Case& test : cases) {
    // The fixed seed makes the draws repeatable. With 14000 of them the standard deviation of a
    // share of one half is about 0.004, so the tolerance of 0.015 leaves ample room.
    Random random{7};
    std::map<Room, int> counts;
    for (int draw = 0; draw < draws; ++draw) ++counts[endless_room_for(test.best_score, random)];
    // This comes before the shares are read, because counts[room] would insert an absent room. It
    // also catches a room drawn that the table does not list.
    ASSERT_EQ(counts.size(), test.odds.size()) << test.best_score;
    for (const auto& [room, share] : test.odds) {
      EXPECT_NEAR(counts[room] / static_cast<double>(draws), share, 0.015) << test.best_score;
    }
  }
}

TEST(EndlessTimeBands, DifficultyRisesAndFallsByBandAndEachBandHasItsLimits) {
  const std::array<std::optional<int>, band_count> difficulty{
      std::nullopt, 1, 2, 1, 1, 2, 2, 3, 3, 2, 2, 2, 2};
  for (int band = 0; band < band_count; ++band) {
    const TimeBand& row = time_bands()[static_cast<std::size_t>(band)];
    EXPECT_EQ(row.hard_level, difficulty[static_cast<std::size_t>(band)]) << band + 1;
    // A band includes its own start, and the point just before that belongs to the band above it
    // in the table, so the bands meet without a gap.
    EXPECT_EQ(&band_at(row.from), &row);
    if (band > 0) {
      EXPECT_EQ(&band_at(row.from - 1), &time_bands()[static_cast<std::size_t>(band - 1)]);
    }
    EXPECT_EQ(overflow_call_off(row.overflow_level), row.overflow_limit) << band + 1;
  }
  // Progress has no upper end: past the last start the last band stays in force.
  EXPECT_EQ(&band_at(1'000'000), &time_bands().back());
  EXPECT_EQ(time_bands()[4].units.size(), time_bands()[3].units.size() + 1);
  // Levels 0 and 11 lie outside the limits and give no value, where a default number would call
  // the countdown off by mistake.
  EXPECT_EQ(overflow_call_off(0), std::nullopt);
  EXPECT_EQ(overflow_call_off(11), std::nullopt);
}

// A battle in a real endless room, with the player's jet in the air.
class EndlessBattle : public GameTest {
 protected:
  EndlessBattle() {
    // The stored best lies below the 700 and 650 that the record tests score, so those count as
    // new bests.
    game.state<Records>().rec1 = 100;
    driver.open(benhaet_room_1);
    step(5);
  }

  EndlessController& controller() { return *world.first<EndlessController>(Kind::creat_anime); }
  BattleState& battle = battle_state(game);
  int ground_units() {
    int count = 0;
    for (const Kind kind : {Kind::truk_obj, Kind::abrams_obj, Kind::nafarbar_obj, Kind::car_tank_obj1}) {
      count += world.count(kind);
    }
    return count;
  }
  // The live targets as the controller counts them, with some that are not there.
  void crowd(int extra) { battle.no_anim += extra; }
};

TEST_F(EndlessBattle, UnitsComeFromBothEndsAndTheClockRunsOnlyWhileAnEnemyLives) {
  step(1500);
  // Units drive inward from their entry points, so the half of the room a unit is in stands for
  // the end it came from.
  bool west = false, east = false;
  for (const Kind kind : {Kind::truk_obj, Kind::abrams_obj, Kind::nafarbar_obj, Kind::car_tank_obj1}) {
    for (const Instance& unit : world.each(kind)) {
      west |= unit.position.x < world.room_size().x / 2;
      east |= unit.position.x > world.room_size().x / 2;
    }
  }
  EXPECT_TRUE(west && east);
  EXPECT_GT(controller().progress(), 1);

  // With every enemy gone at a tick, the clock stands.
  for (const Kind kind : {Kind::truk_obj, Kind::abrams_obj, Kind::nafarbar_obj, Kind::car_tank_obj1}) {
    world.destroy_all(kind);
  }
  // The counter has to follow the destroyed units down to zero, or the clock would still see
  // enemies.
  ASSERT_EQ(battle.no_anim, 0);
  const int before = controller().progress();
  step(14);
  EXPECT_EQ(controller().progress(), before);
}

// Every unit that a band lists can enter the field.
TEST_F(EndlessBattle, EveryUnitThatTheBandsListIsBuilt) {
  for (const TimeBand& band : time_bands()) {
    for (const Kind kind : band.units) {
      EXPECT_NE(world.spawn(kind, {2000, 1747}), nullptr) << static_cast<int>(kind);
    }
  }
}

// Units enter at the room's own points: x 10 and its east point, on its ground.
TEST_F(EndlessBattle, UnitsEnterAtTheEntryPointsOfEachField) {
  struct Case {
    Room room;
    double east_x, y;
  };
  for (const Case& test :
       {Case{benhaet_room_0, 5375, 1579}, Case{benhaet_room_1, 6394, 1747}, Case{benhaet_room_2, 7432, 1760},
        Case{benhaet_room_3, 8447, 1543}, Case{benhaet_room_4, 9449, 1760}, Case{benhaet_room_5, 10427, 1730},
        Case{benhaet_room_6, 12430, 1660}}) {
    driver.open(test.room);
    step();
    EXPECT_EQ(controller().entry_points(), (std::pair{Vec2{10, test.y}, Vec2{test.east_x, test.y}}))
        << static_cast<int>(test.room);
  }
}

TEST_F(EndlessBattle, TheOverflowCountdownCostsTheJetTwentyChecksAfterItIsArmed) {
  // The 25 phantom targets keep the count high however few real units are on the field, so arming
  // does not hang on the random spawns.
  crowd(25);
  ASSERT_TRUE(driver.step_until([&] { return controller().countdown_armed(); }, 400));
  EXPECT_TRUE(battle.anim_draw2);
  const int armed_at = controller().countdown();
  int frames = 0;
  for (; frames < 1200 && world.exists(Kind::obj_airplane); ++frames) step();
  EXPECT_LE(controller().countdown(), 0);
  // The countdown drops once in 50 frames: from 20 that is 1000 frames, inside the loop's bound of
  // 1200. The tolerance is one check, as the loop can begin anywhere between two.
  EXPECT_NEAR(frames, 50 * armed_at, 50);
  EXPECT_TRUE(controller().countdown_armed());
}

TEST_F(EndlessBattle, TheCountdownIsCalledOffBelowTheLimitAndAContinueGivesItTwentyMore) {
  crowd(25);
  ASSERT_TRUE(driver.step_until([&] { return controller().countdown_armed(); }, 400));
  // About six checks pass here, so that the countdown is visibly below full before the continue
  // refills it.
  step(300);
  EXPECT_LT(controller().countdown(), EndlessController::full_countdown);
  battle_mode(game).on_continued(game);
  EXPECT_EQ(controller().countdown(), EndlessController::full_countdown);
  // The same 25 are taken back, since the counter is shared with the real units; destroying those
  // as well brings it under the limit.
  crowd(-25);
  for (const Kind kind : {Kind::truk_obj, Kind::abrams_obj, Kind::nafarbar_obj, Kind::car_tank_obj1}) {
    world.destroy_all(kind);
  }
  // One frame more than the 50 between checks, so at least one check sees the lower count.
  step(51);
  EXPECT_FALSE(controller().countdown_armed());
  EXPECT_FALSE(battle.anim_draw2);
}

TEST_F(EndlessBattle, AFrozenBattleHoldsTheClockTheSpawnersAndTheCountdown) {
  crowd(25);
  ASSERT_TRUE(driver.step_until([&] { return controller().countdown_armed(); }, 400));
  step(60);
  // The continue offer freezes play, as the pause and the end screens do.
  const int freezes_before = battle.freezes;
  // The offer raises the freeze count by existing and gives its share back when discarded, which
  // the comparison with freezes_before confirms.
  Instance& offer = spawn(Kind::viseo_obj);
  ASSERT_TRUE(battle.inactive());
  const int clock = controller().progress();
  const int countdown = controller().countdown();
  const int units = ground_units();
  step(500);  // within the offer's ten seconds
  EXPECT_EQ(controller().progress(), clock);
  EXPECT_EQ(controller().countdown(), countdown);
  EXPECT_EQ(ground_units(), units);
  // The jet is suspended during the freeze and not destroyed, so the search has to include
  // suspended instances.
  EXPECT_TRUE(world.first_even_suspended(Kind::obj_airplane));
  offer.discard();
  ASSERT_EQ(battle.freezes, freezes_before);
  // At 50 frames a check, 120 frames hold at least two, enough to show the countdown running
  // again.
  step(120);
  EXPECT_LT(controller().countdown(), countdown);
}

TEST_F(EndlessBattle, MoreThanThirtyTargetsStopTheGroundSpawner) {
  // 31 is the smallest count above thirty, and real units can only add to it.
  crowd(31);
  step(30);
  const int units = ground_units();
  step(600);
  EXPECT_EQ(ground_units(), units);
}

TEST_F(EndlessBattle, EnemyJetsJoinOnlyOnceTheScoreReachesFiveHundred) {
  // This wait is longer than the 1100 frames allowed below, so the jets' absence is due to the
  // score and not to a spawner that has yet to fire.
  step(1500);
  EXPECT_FALSE(world.exists(Kind::mig23_obj));
  battle.score_anime = 500;
  EXPECT_TRUE(driver.step_until([&] { return world.exists(Kind::mig23_obj); }, 1100));
}

TEST_F(EndlessBattle, AMissileAskedForOffScreenIsRefusedWithoutSpendingTheCooldown) {
  BattleMode& mode = battle_mode(game);
  step(200);
  const Vec2 seen = world.view.centre();
  const Vec2 unseen{world.view.right + 200, seen.y};
  // The refused shot is asked for first: had it spent the cooldown, the request for the visible
  // point right after it would fail too.
  EXPECT_FALSE(mode.endless_fire_ok(game, ShotClass::missile, unseen));
  EXPECT_TRUE(mode.endless_fire_ok(game, ShotClass::missile, seen));
  EXPECT_FALSE(mode.endless_fire_ok(game, ShotClass::missile, seen));  // one cooldown for the whole force
  // Bullets do not wait for the missile cooldown, which is still running here.
  EXPECT_TRUE(mode.endless_fire_ok(game, ShotClass::bullet, seen));
  step(160);
  EXPECT_TRUE(mode.endless_fire_ok(game, ShotClass::missile, seen));
}

TEST_F(EndlessBattle, TheSpawnFilterSendsACalmVehicleInPlaceOfOneRocketTankTooMany) {
  // One rocket tank of the other kind is already enough for the filter to replace the next. The
  // draw is repeated so that a filter that lets one through now and then is caught.
  world.spawn(Kind::tank_raket2_obj, {3000, 1700});
  for (int draw = 0; draw < 20; ++draw) {
    const Kind sent = endless_spawn_filter(game, Kind::tank_raket_1_obj);
    EXPECT_NE(sent, Kind::tank_raket_1_obj);
    EXPECT_NE(sent, Kind::tank_raket2_obj);
  }
  EXPECT_EQ(endless_spawn_filter(game, Kind::truk_obj), Kind::truk_obj);
}

TEST_F(EndlessBattle, TheBestScoreOutlivesAQuitAndOnlyAHigherOneIsWritten) {
  battle.score_anime = 700;
  // The record follows the score during play, with no end screen; the restart then cuts the battle
  // off as a quit does.
  step(11);
  EXPECT_EQ(game.state<Records>().rec1, 700);
  EXPECT_EQ(game.state<Records>().rec2, 0);
  driver.restart();
  // After a restart the game is reached through driver.game(), because the fixture's battle
  // reference was bound to the game before it.
  EXPECT_EQ(driver.game().state<Records>().rec1, 700);

  driver.open(benhaet_room_1);
  // 400 is below the stored 700, so this battle must leave the record alone.
  battle_state(driver.game()).score_anime = 400;
  driver.step(11);
  driver.restart();
  EXPECT_EQ(driver.game().state<Records>().rec1, 700);
}

TEST_F(EndlessBattle, TheDefeatScreenWritesTheBestScoreAndAFailedWriteKeepsTheOldFile) {
  battle.score_anime = 650;
  world.spawn(Kind::game_over_plan);
  // A single step is enough here, since the defeat screen does the writing; the tests of play step
  // 11 frames for it.
  step();
  EXPECT_EQ(game.saves.read("457_qs0.dat")->whole("Damage_su_24", 0), 650);

  // The 650 must be on disk before the fault is set, or there would be no old file to fall back
  // on.
  ASSERT_TRUE(game.saves.flush());
  driver.open(benhaet_room_1);
  battle_state(driver.game()).score_anime = 900;
  // Failing at the rename means that the new contents never take the old file's place, so the
  // restart reads 650 and not 900.
  driver.game().saves.inject_fault([](WriteStep step) { return step == WriteStep::rename; });
  driver.step(11);
  driver.restart();
  EXPECT_EQ(driver.game().state<Records>().rec1, 650);
}

}  // namespace
}  // namespace parvaz
