/*
 * Runs the save loader against a real save store and restarts the game to see what the following
 * run makes of the files. The fixture's Driver has already loaded once when a test begins, so
 * files and states hold first-run defaults. A test then changes states and calls the save
 * functions, or writes records straight to the store. State set in memory reaches a file only
 * through a save call, and tests that look at the disk itself flush the store first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/fleet.hpp"
#include "core/milestones.hpp"
#include "core/profile.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/rooms.hpp"
#include "core/save_loader.hpp"
#include "core/settings.hpp"
#include "core/single_value.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "engine/platform/build_settings.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

using Files = std::map<std::string, SaveRecord>;

const std::string aircraft_file = "457_aircraft_all.dat";
const std::string levels_file = "457_levels_all.dat";

// What a first run writes, besides the two files above.
const Files small_files{
    {"usse.dat", {{"pos", 0.}}},
    {"rec.dat", {{"pos", 0.}}},
    {"tut.dat", {{"tutt", 4.}}},
    {"rank.dat", {{"pos", 0.}}},
    {"posh.dat", {{"pos", 0.}}},
    {"pos23.dat", {{"pos23", 0.}}},
    {"hardd.dat", {{"hard", 1.}}},
    {"fuel.dat", {{"fuel", 100.}}},
    {"save_version.dat", {{"ver", 3.}}},
    {"457_q2rt.dat", {{"Damage_su_f5", 0.}, {"Damage1_star", 3.}, {"Targets", "Buildings"}}},
    {"457_pro_name2.dat", {{"Damage_su_24", 0.}, {"Targets", "Buildings"}}},
    {"457_pro.dat", {{"Damage_su_24", 0.}, {"Targets", 10.}, {"Targets1", 10.}}},
    {"457_qs0.dat",
     {{"Damage_su_24", 0.}, {"Damage_su_25", 100.}, {"Damage_su_26", 100.}, {"Targets", "Buildings"}}},
    {"457_qsu30.dat", {{"Damage_su_24", 3000.}, {"Damage_su_25", -10.}, {"Targets", "Buildings"}}},
    {"457_F4.dat",
     {{"sound_v", 1.},
      {"music_v", 1.},
      {"sound_v_x", 540.},
      {"music_v_x", 540.},
      {"target", 0.},
      {"zoom", 1.}}},
};

class Saves : public testing::Test {
 protected:
  Game& game() { return driver.game(); }
  template <class T>
  T& state() {
    return game().state<T>();
  }
  SaveRecord file(const std::string& name) { return game().saves.read(name).value(); }

  // Through the start-up to the main menu, as a player sees it.
  bool start_up() {
    return driver.step_until([this] { return game().world.room() == Room::room4; }, 600);
  }

  // What has reached the disk, read as the next run will read it.
  Files stored_on_disk(const Files& names) {
    // After the flush a second store is opened on the same folder, so nothing that the running
    // store holds in memory can stand in for a file. A file that can't be read is left out of the
    // result, and a comparison with the full set then fails.
    EXPECT_TRUE(game().saves.flush());
    const std::string path = game().saves.path_of("");
    const SaveStore next_run{path.substr(0, path.size() - 1), build_settings().save_key};
    Files files;
    for (const auto& [name, unused] : names) {
      if (auto stored = next_run.read(name)) files[name] = *std::move(stored);
    }
    return files;
  }
  // The suffix must name a jet. The reference leads into the live fleet, so writing to it changes
  // no file by itself.
  JetValues& jet(std::string_view suffix) { return state<Fleet>()[*jet_find_by_suffix(suffix)]; }

  Files loader_files() {
    Files files{{aircraft_file, file(aircraft_file)}, {levels_file, file(levels_file)}};
    for (const auto& [name, fresh] : small_files) files[name] = file(name);
    return files;
  }

  // Files not named here stay as they are, so a test lists only what differs from the defaults of
  // a first run.
  void restart_with(const Files& files) {
    for (const auto& [name, record] : files) game().saves.write(name, record);
    driver.restart();
  }

  // Without the two combined files the loader looks for those of older versions. Files written by
  // an earlier call in the same test remain.
  void restart_on_older_save(const Files& files) {
    game().saves.remove(aircraft_file);
    game().saves.remove(levels_file);
    restart_with(files);
  }

  // Leaves nearly every file with something to lose.
  void play_a_while() {
    state<Wallet>() = {.coin1 = 1250, .coin2 = 7, .fuel = 40};
    state<Records>() = {900, 1, 2};
    state<Settings>() = {0.25, 0.5, 300, 400, true, false};
    state<Profile>() = {.profile_avatar = 31, .owned_avatars = {0, 31}, .profile_name2 = "ffffffff"};
    state<Milestones>().tuto = 7;
    state<Progress>().hard_level = 2;
    state<Progress>().operation(SpecialOperation::bagdad) = {1, 4, 1};
    jet("f14").owned = true;
    jet("f14").levels[WeaponKey::flare] = 9;

    jet_save_global_progress(game(), *jet_find_by_suffix("f14"));
    commit_level_star(game(), 5, 3);
    commit_havaneroz_star(game(), 10, 2);
    save_milestone(game(), &Milestones::tuto);
    save_records(game());
    // Has to follow the assignment of the whole Profile above, which would clear the adopted name.
    profile_name_adopt(game(), "عقاب");
    for (const auto save : {save_fuel, save_settings, save_profile_selection, save_profile_name2,
                            save_all_aircraft, save_hard_level, update_total_sub_score}) {
      save(game());
    }
  }

  Driver driver{{.offline = true}};
};

TEST_F(Saves, AFirstRunWritesEveryFileWithItsDefaults) {
  ASSERT_TRUE(start_up());
  const Files on_disk = stored_on_disk(loader_files());
  for (const auto& [name, fresh] : small_files) EXPECT_EQ(on_disk.at(name), fresh) << name;

  const SaveRecord aircraft = on_disk.at(aircraft_file);
  EXPECT_EQ(aircraft.entries().size(), 196);
  const std::map<std::string, int> samples{{"f7_level", 1},  {"f5_level", 0}, {"f7_terbar", 40},
                                           {"f7_joon", 25},  {"f7_radar", 1}, {"su24_bomb", 7},
                                           {"f35_hdaet", 8}, {"f35_flare", 0}};
  for (const auto& [key, value] : samples) EXPECT_EQ(aircraft.whole(key, -1), value) << key;

  const SaveRecord levels = on_disk.at(levels_file);
  EXPECT_EQ(levels.entries().size(), 442);
  EXPECT_FALSE(levels.has("H1_hard") || levels.has("H1_vh"));
  EXPECT_EQ(levels.whole("L1_lock", -1), 0);
  EXPECT_EQ(levels.whole("L77_lock"), level_unlock_code(77));
  EXPECT_EQ(levels.whole("H2_lock", -1), 0);

  // The first run holds -100 in memory, while the run after it reads 100 from the file.
  EXPECT_EQ(state<Records>().rec3, -100);
  driver.restart();
  EXPECT_EQ(state<Records>().rec3, 100);
}

TEST_F(Saves, WhatWasSavedIsThereInTheNextRun) {
  play_a_while();
  // Copies, because the restart loads the states afresh.
  const Fleet fleet = state<Fleet>();
  const Progress progress = state<Progress>();
  const Settings settings = state<Settings>();
  driver.restart();

  EXPECT_EQ(state<Fleet>().jets, fleet.jets);
  EXPECT_EQ(state<Fleet>().air_select, 6);
  EXPECT_EQ(state<Progress>().levels, progress.levels);
  EXPECT_EQ(state<Progress>().havaneroz_levels, progress.havaneroz_levels);
  EXPECT_EQ(state<Progress>().operations, progress.operations);
  EXPECT_EQ(state<Progress>().hard_level, 2);
  EXPECT_EQ(state<Settings>(), settings);
  EXPECT_EQ(state<Wallet>().coin1, 1250);
  EXPECT_EQ(state<Records>().rec1, 900);
  EXPECT_EQ(state<Milestones>().tuto, 7);
  EXPECT_EQ(state<Profile>().profile_name, "عقاب");
  EXPECT_EQ(state<Profile>().profile_name2, "ffffffff");
  EXPECT_EQ(state<Profile>().owned_avatars, (std::vector{0, 31}));
  EXPECT_EQ(
      file("457_qsu30.dat"),
      (SaveRecord{
          {"Damage_su_24", 1250.}, {"Damage_su_25", 7.}, {"Damage1_star", 3.}, {"Targets", "Buildings"}}));
}

// The loader ran when the Driver was built, so a second call must leave states and files alone:
// the coins keep their 5 and the removed file isn't written again.
TEST_F(Saves, TheLoaderRunsOncePerRun) {
  state<Wallet>().coin1 = 5;
  game().saves.remove("tut.dat");
  load_saves(game());
  EXPECT_EQ(state<Wallet>().coin1, 5);
  EXPECT_FALSE(game().saves.exists("tut.dat"));
}

// Each file in turn is cut to half its size. The next run must keep the cut bytes under a name
// ending in .unreadable and bring the other files through unchanged.
TEST_F(Saves, ATruncatedFileIsSetAsideAndEveryOtherIsKept) {
  play_a_while();
  const Files before = loader_files();
  for (const auto& [victim, contents] : before) {
    SCOPED_TRACE(victim);
    // The newest contents must be on disk before the cut, including the victim restored at the end
    // of the previous round.
    ASSERT_TRUE(game().saves.flush());
    const std::string path = game().saves.path_of(victim);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const auto remains = read_file(path);

    driver.restart();
    ASSERT_TRUE(start_up());
    ASSERT_TRUE(game().saves.flush());
    EXPECT_EQ(read_file(path + ".unreadable"), remains);
    Files after = stored_on_disk(before);
    // The victim isn't expected to survive, so its old contents are put in and only the other
    // files are really compared.
    after[victim] = contents;
    EXPECT_EQ(after, before);
    game().saves.write(victim, contents);
  }
}

// Numbers out of range are held to it (a hard of 9 becomes 3), text that reads as a number counts
// as one ("777"), and other text gives the default. The avatar list keeps 1.0 and 33 but drops the
// text, the negative number and the one too large for an int.
TEST_F(Saves, MissingKeysAndTextsGiveDefaultsAndValuesAreKeptInRange) {
  restart_with({
      {"tut.dat", {{"other", 1.}}},
      {"hardd.dat", {{"hard", 9.}}},
      {"457_q2rt.dat", {{"Damage_su_f5", -1.}}},
      {"457_qsu30.dat", {{"Damage_su_24", "777"}}},
      {"457_pro.dat", {{"Damage_su_24", 33.}, {"owned_json", R"([1.0, "x", -4, 1e99, 33])"}}},
      {"457_F4.dat", {{"sound_v", -2.}, {"music_v", "loud"}}},
      {aircraft_file, {{"f5_level", 1.}, {"f5_bomb", "many"}, {"f5_raket", 6.}}},
      {levels_file, {{"L2_esy", 8.}, {"L2_hard", -1.}, {"L2_vh", "three"}}},
  });
  EXPECT_EQ(state<Milestones>().tuto, 4);
  EXPECT_FALSE(file("tut.dat").has("tutt"));
  EXPECT_EQ(state<Progress>().hard_level, 3);
  EXPECT_EQ(state<Fleet>().air_select, -1);
  EXPECT_EQ(state<Wallet>().coin1, 777);
  EXPECT_EQ(state<Wallet>().coin2, -10);
  EXPECT_EQ(state<Profile>().profile_avatar2, 10);
  EXPECT_EQ(state<Profile>().owned_avatars, (std::vector{1, 33}));
  EXPECT_EQ(state<Settings>(), Settings{.sound_vulom = 0});
  EXPECT_EQ(jet("f5"), (JetValues{true, {{5, 30, 1, 2, 6, 45}}}));
  // 8 is cut to 3, -1 raised to 0, and "three" gives 0. With stars but no stored lock the level
  // gets its marker, while its total stays 0.
  EXPECT_EQ(state<Progress>().level(2), (LevelRecord{{3, 0, 0}, 0, level_unlock_code(2)}));
}

// 457_qf14.dat alone isn't taken for an older save. The sign is 457_q2.dat, for which even an
// empty record will do. The second restart finds 457_qf14.dat still there from the first, and only
// then are its values carried over.
TEST_F(Saves, TheJetsOfAnOlderVersionMigrate) {
  const SaveRecord tomcat{{"Damage_su_24", 1.}, {"Damage1", 11.},  {"Damage2", 12.},
                          {"Damage3", 13.},     {"Damage4", 114.}, {"joon", 99.},
                          {"Damage5", 8.},      {"Damage6", 6.},   {"FlareLvl", 9.}};
  restart_on_older_save({{"457_qf14.dat", tomcat}});
  EXPECT_EQ(state<Fleet>().jets, aircraft_registry()) << "not an older save without its sign";

  restart_on_older_save({{"457_q2.dat", {}}});
  auto expected = aircraft_registry();
  expected[6] = {true, {{11, 99, 1, 12, 13, 114, 8, 6, 0, 0, 0, 0, 9}}};
  EXPECT_EQ(state<Fleet>().jets, expected);
  EXPECT_EQ(file(aircraft_file).whole("f14_terbar"), 114);
}

// The same record goes into each older file, so differences in the result come from the file it
// was read from.
TEST_F(Saves, TheLevelsOfAnOlderVersionMigrate) {
  const SaveRecord older{{"star1", 3.}, {"star2", 2.}, {"star3", 1.}, {"sub_scor", 6.}, {"sub_scor0", 5.}};
  Files files;
  for (const char* name : {"457_F5.dat", "457_F19_9.dat", "457_F32.dat", "457_FA33.dat", "457_FA93.dat",
                           "457_ha1_3.dat", "457_ha10_3.dat", "oserak.dat"}) {
    files[name] = older;
  }
  restart_on_older_save(files);

  const Progress& progress = state<Progress>();
  auto expected = fresh_levels();
  for (const int number : {1, 9, 16, 17, 77})
    expected[number - 1] = {{3, 2, 1}, 6, level_unlock_code(number)};
  EXPECT_EQ(progress.levels, expected);
  // The first havaneroz level has one star slot, so the 2 and 1 stored beside the 3 are dropped.
  EXPECT_EQ(progress.havaneroz(1).stars, LevelStars{3});
  EXPECT_EQ(progress.havaneroz(10), (LevelRecord{{3, 2, 1}, 6, level_unlock_code(10)}));
  EXPECT_EQ(progress.operation(SpecialOperation::oserak), (OperationRecord{3, 2, 1}));
  // Five levels of 6 stars make 30; the havaneroz levels and the operation don't count towards it.
  EXPECT_EQ(file("pos23.dat").whole("pos23"), 30);
  EXPECT_EQ(file(levels_file).whole("L77_vh"), 1);
}

// Markers are filled in where stars exist without one, at L1 and H4. L3 has no stars and keeps its
// stored 5. The total of 50 stands although the stars stored here come to far less.
TEST_F(Saves, LevelsWithStarsGetTheirMarkerAndAHigherTotalStays) {
  restart_with(
      {{levels_file, {{"L1_esy", 2.}, {"L3_lock", 5.}, {"H4_vh", 1.}}}, {"pos23.dat", {{"pos23", 50.}}}});
  const SaveRecord levels = file(levels_file);
  EXPECT_EQ(levels.whole("L1_lock"), level_unlock_code(1));
  EXPECT_EQ(levels.whole("H4_lock"), level_unlock_code(4));
  EXPECT_EQ(levels.whole("L3_lock"), 5);
  EXPECT_EQ(state<Progress>().sub_score, 50);
}

TEST_F(Saves, AWinRaisesOnlyTheRecordOfTheChosenDifficulty) {
  auto& progress = state<Progress>();
  progress.level(1).stars = {1, 3, 0};
  progress.hard_level = 2;
  // Difficulty 2 already has 3 stars, so a win with 2 is no gain and returns false, yet the unlock
  // marker is still written.
  EXPECT_FALSE(commit_level_star(game(), 1, 2));
  EXPECT_EQ(file(levels_file).whole("L1_lock"), level_unlock_code(1));
  // This level has no slot for difficulty 2, so the win leaves no stars behind.
  EXPECT_FALSE(commit_havaneroz_star(game(), 1, 3));
  EXPECT_EQ(progress.havaneroz(1).stars.sum(), 0);

  progress.hard_level = 1;
  EXPECT_TRUE(commit_level_star(game(), 1, 3));
  EXPECT_TRUE(commit_havaneroz_star(game(), 1, 3));
  EXPECT_EQ(progress.level(1).stars, (LevelStars{3, 3, 0}));

  progress.level(2).sub_score = 4;  // the stored totals count, not the slots
  update_total_sub_score(game());
  // 6 from level 1 and the 4 set above; the 3 havaneroz stars aren't added.
  EXPECT_EQ(file("pos23.dat").whole("pos23"), 10);
}

// With a weapon named, only its level is raised: f35_flare goes from 0 to 10, while f35_radar
// stays at 1 until the call without a weapon lifts it to 13. A level that already reaches its
// floor, like the 7 of f5, isn't lowered.
TEST_F(Saves, TheStartFloorRaisesLevelsAndSavesOnlyAChange) {
  jet("f5").levels[WeaponKey::flare] = 7;
  jet_apply_start_floor(game(), WeaponKey::flare);
  EXPECT_EQ(jet("f5").levels[WeaponKey::flare], 7);
  EXPECT_EQ(file(aircraft_file).whole("f35_flare"), 10);
  EXPECT_EQ(file(aircraft_file).whole("f35_radar"), 1);

  jet_apply_start_floor(game());
  EXPECT_EQ(file(aircraft_file).whole("f35_radar"), 13);
  // The file is removed so that a needless save would show: the levels are at their floor already,
  // so the call must not create it again.
  game().saves.remove(aircraft_file);
  jet_apply_start_floor(game());
  EXPECT_FALSE(game().saves.exists(aircraft_file));
}

// load_coin puts the stored 3000 back over the 1, but with 457_qs0.dat gone rec1 keeps its 55.
// load_single_value answers with the fallback 8 and doesn't create the file.
TEST_F(Saves, RereadingLeavesAloneWhatCannotBeRead) {
  state<Wallet>().coin1 = 1;
  state<Records>().rec1 = 55;
  game().saves.remove("457_qs0.dat");
  load_coin(game());
  EXPECT_EQ(state<Wallet>().coin1, 3000);
  EXPECT_EQ(state<Records>().rec1, 55);
  EXPECT_EQ(load_single_value(game(), "457_qs0.dat", "Damage_su_24", 8), 8);
  EXPECT_FALSE(game().saves.exists("457_qs0.dat"));
}

}  // namespace
}  // namespace parvaz
