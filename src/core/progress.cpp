/*
 * Turns battle results into stored level records. A commit raises the star slot of the chosen
 * difficulty, then hands all the stars to a save function, which rebuilds the record and writes
 * the levels file.
 */
#include "core/progress.hpp"

#include "engine/game.hpp"

namespace parvaz {
namespace {

LevelRecord played(int number, LevelStars stars) {
  return {.stars = stars, .sub_score = stars.sum(), .sub_score0 = level_unlock_code(number)};
}

bool raise_record(int& record, int stars) {
  if (stars <= record) return false;
  record = stars;
  return true;
}

}  // namespace

std::string_view operation_name(SpecialOperation operation) {
  // The order must follow the enumerators, whose values index this array.
  constexpr std::string_view names[]{"arvand", "bagdad", "oserak"};
  return names[static_cast<std::size_t>(operation)];
}

std::array<LevelRecord, level_count> fresh_levels() {
  std::array<LevelRecord, level_count> levels;
  for (int number = 2; number <= level_count; ++number) {
    levels[static_cast<std::size_t>(number - 1)].sub_score0 = level_unlock_code(number);
  }
  return levels;
}

int Progress::sub_score_recalc_local() const {
  int total = 0;
  for (const LevelRecord& record : levels) total += record.stars.sum();
  return total;
}

// Adds up the stored sub_score fields, whereas sub_score_recalc_local counts the stars themselves.
void update_total_sub_score(Game& game) {
  auto& progress = game.state<Progress>();
  progress.sub_score = 0;
  for (const LevelRecord& record : progress.levels) progress.sub_score += record.sub_score;
  save_sub_score(game);
}

void save_level_result(Game& game, int number, LevelStars stars) {
  game.state<Progress>().level(number) = played(number, stars);
  save_all_levels(game);
}

void save_havaneroz_result(Game& game, int number, LevelStars stars) {
  // A level with one difficulty keeps only its first slot: stars of 2, 3, 0 are stored as 2, 0, 0
  // with a sum of 2.
  if (level_diff_count(number) == 1) stars = {.esy = stars.esy};
  game.state<Progress>().havaneroz(number) = played(number, stars);
  save_all_levels(game);
}

bool commit_level_star(Game& game, int number, int stars) {
  const auto& progress = game.state<Progress>();
  LevelStars best = progress.level(number).stars;
  const bool rose = raise_record(best.on(progress.hard_level), stars);
  // Runs even when nothing rose, so the sum and marker are refreshed too. Equalling a record of 2
  // stars returns false.
  save_level_result(game, number, best);
  return rose;
}

bool commit_havaneroz_star(Game& game, int number, int stars) {
  const auto& progress = game.state<Progress>();
  LevelStars best = progress.havaneroz(number).stars;
  // On hard_level 3, a level with one difficulty has no slot to raise, and the win returns false.
  const bool has_slot = progress.hard_level <= level_diff_count(number);
  const bool rose = has_slot && raise_record(best.on(progress.hard_level), stars);
  save_havaneroz_result(game, number, best);
  return rose;
}

}  // namespace parvaz
