// The levels file, the per-level files of older versions that it replaces, the star total and the difficulty.
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "core/progress.hpp"
#include "core/save_files.hpp"
#include "core/single_value.hpp"

namespace parvaz {
namespace {

constexpr std::string_view levels_file = "457_levels_all.dat";
constexpr std::string_view star_total_file = "pos23.dat";
constexpr std::string_view star_total_key = "pos23";
constexpr std::string_view difficulty_file = "hardd.dat";
constexpr std::string_view difficulty_key = "hard";

// Older versions numbered the files of the first sixteen levels without a rule.
constexpr std::string_view first_older_files[]{"457_F5.dat",    "457_F7.dat",  "457_F9.dat",  "457_F12.dat",
                                               "457_F14.dat",   "457_F16.dat", "457_F15.dat", "457_F17.dat",
                                               "457_F19_9.dat", "457_F21.dat", "457_F23.dat", "457_F25.dat",
                                               "457_F26.dat",   "457_F29.dat", "457_F30.dat", "457_F32.dat"};

std::string older_level_file(int number) {
  if (number <= std::ssize(first_older_files)) return std::string{first_older_files[number - 1]};
  return fmt::format("457_FA{}.dat", number + 16);
}

// One saved number of a level or an operation.
struct Slot {
  int* value;
  std::string_view key_ending;  // in the levels file
  std::string_view older_key;   // in the file that it had to itself
  int most = std::numeric_limits<int>::max();

  // Keeps the value when the record has no number for it.
  void read(const SaveRecord& stored, std::string_view key) const {
    *value = std::clamp(stored.whole(key, *value), 0, most);
  }
};

// The slots of one level or operation.
struct SlotGroup {
  std::string key_stem;
  std::string older_file;
  std::vector<Slot> slots;

  std::string key(const Slot& slot) const { return fmt::format("{}_{}", key_stem, slot.key_ending); }
};

std::vector<Slot> level_slots(LevelRecord& record, int difficulties) {
  std::vector<Slot> slots{{&record.stars.esy, "esy", "star1", stars_per_difficulty},
                          {&record.sub_score, "sc", "sub_scor", difficulty_count * stars_per_difficulty},
                          {&record.sub_score0, "lock", "sub_scor0"}};
  if (difficulties > 1) {
    slots.push_back({&record.stars.hard, "hard", "star2", stars_per_difficulty});
    slots.push_back({&record.stars.vary_hard, "vh", "star3", stars_per_difficulty});
  }
  return slots;
}

// All that the levels file holds. Campaign level 1 stores three difficulties though it offers one.
std::vector<SlotGroup> saved_slots(Progress& progress) {
  std::vector<SlotGroup> groups;
  for (int number = 1; number <= level_count; ++number) {
    groups.push_back({fmt::format("L{}", number), older_level_file(number),
                      level_slots(progress.level(number), difficulty_count)});
  }
  for (int number = 1; number <= havaneroz_level_count; ++number) {
    groups.push_back({fmt::format("H{}", number), fmt::format("457_ha{}_3.dat", number),
                      level_slots(progress.havaneroz(number), level_diff_count(number))});
  }
  for (const SpecialOperation operation : special_operations) {
    const std::string name{operation_name(operation)};
    OperationRecord& record = progress.operation(operation);
    groups.push_back(
        {name,
         name + ".dat",
         {{&record.win, "win", "star1"}, {&record.num, "num", "star2"}, {&record.gol, "gol", "star3"}}});
  }
  return groups;
}

void read_levels(const SaveRecord& stored, Progress& progress) {
  for (const SlotGroup& group : saved_slots(progress)) {
    for (const Slot& slot : group.slots) slot.read(stored, group.key(slot));
  }
}

void migrate_levels(Game& game, Progress& progress) {
  for (const SlotGroup& group : saved_slots(progress)) {
    const SaveRecord stored = read_or_empty(game, group.older_file);
    for (const Slot& slot : group.slots) slot.read(stored, slot.older_key);
  }
}

// Gives every level that has stars its marker, and counts those that lacked it.
int repair_markers(std::span<LevelRecord> levels) {
  int repaired = 0;
  int number = 0;
  for (LevelRecord& record : levels) {
    const int marker = level_unlock_code(++number);
    if (record.stars.sum() == 0 || record.sub_score0 == marker) continue;
    record.sub_score0 = marker;
    ++repaired;
  }
  return repaired;
}

void load_levels(Game& game, Progress& progress) {
  const auto stored = game.saves.read(levels_file);
  if (stored) {
    read_levels(*stored, progress);
  } else if (game.saves.exists(older_level_file(1))) {
    migrate_levels(game, progress);
  }
  const int repaired = repair_markers(progress.levels) + repair_markers(progress.havaneroz_levels);
  if (repaired > 0 || !stored) save_all_levels(game);
}

}  // namespace

void load_progress(Game& game) {
  Progress& progress = game.state<Progress>() = {};
  const int difficulty = read_or_create(game, difficulty_file, difficulty_key, progress.hard_level);
  progress.hard_level = std::clamp(difficulty, 1, difficulty_count);
  progress.sub_score = read_or_create(game, star_total_file, star_total_key, progress.sub_score);
  load_levels(game, progress);

  // A higher total stays: it may be the server's, for stars that have not reached this device yet.
  if (const int recount = progress.sub_score_recalc_local(); progress.sub_score < recount) {
    progress.sub_score = recount;
    save_sub_score(game);
  }
}

void save_all_levels(Game& game) {
  SaveRecord record;
  for (const SlotGroup& group : saved_slots(game.state<Progress>())) {
    for (const Slot& slot : group.slots) record.set(group.key(slot), *slot.value);
  }
  game.saves.write(levels_file, std::move(record));
}

bool reload_sub_score(Game& game) {
  auto& progress = game.state<Progress>();
  progress.sub_score = load_single_value(game, star_total_file, star_total_key, -1);
  if (progress.sub_score >= 0) return true;
  const bool missing = !game.saves.exists(star_total_file);
  progress.sub_score = progress.sub_score_recalc_local();
  save_sub_score(game);
  return missing;
}

void save_sub_score(Game& game) {
  save_single_value(game, star_total_file, star_total_key, game.state<Progress>().sub_score);
}

void save_hard_level(Game& game) {
  save_single_value(game, difficulty_file, difficulty_key, game.state<Progress>().hard_level);
}

}  // namespace parvaz
