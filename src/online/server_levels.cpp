/*
 * Converts campaign stars to and from the server's JSON and merges them into the shared Progress.
 * Merging only raises values, so applying the same levels twice, or older ones, takes nothing
 * away.
 */
#include "online/server_levels.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/game.hpp"

namespace parvaz {

std::string levels_json(const Progress& progress) {
  // One impossible value in an older save must not make the server refuse every sync.
  const auto possible = [](int stars) { return std::clamp(stars, 0, stars_per_difficulty); };
  nlohmann::json levels = nlohmann::json::array();
  for (int number = 1; number <= level_count; ++number) {
    const LevelStars& stars = progress.level(number).stars;
    // Levels without stars are left out, which the merge by maximum on return allows.
    if (stars.sum() <= 0) continue;
    levels.push_back({{"n", number},
                      {"esy", possible(stars.esy)},
                      {"hard", possible(stars.hard)},
                      {"vhard", possible(stars.vary_hard)}});
  }
  return json_text(levels);
}

std::vector<ServerLevel> read_server_levels(JsonView levels, StrictReader& reader) {
  std::vector<ServerLevel> read;
  for (const JsonView level : levels.items()) {
    const int number = reader.need(level["n"].whole(-largest_number));
    // The skip comes before the stars are read, so odd star values of an unknown level cannot
    // spoil the reader for the whole answer.
    if (number < 1 || number > level_count) continue;
    const auto stars = [&](std::string_view name) {
      return reader.need(level[name].whole(0, stars_per_difficulty));
    };
    read.push_back({number, {stars("esy"), stars("hard"), stars("vhard")}});
  }
  return read;
}

void levels_apply_from_server(Game& game, std::span<const ServerLevel> levels) {
  Progress& progress = game.state<Progress>();
  for (const ServerLevel& level : levels)
    merge_level_stars(progress.level(level.number), level.number, level.stars);
  // The file is written once, after all levels are merged.
  save_all_levels(game);
}

void merge_level_stars(LevelRecord& level, int number, LevelStars stars) {
  for (int difficulty = 1; difficulty <= difficulty_count; ++difficulty) {
    // Each difficulty is merged by itself: 3, 1, 0 with 2, 2, 0 becomes 3, 2, 0, a sum of 5.
    level.stars.on(difficulty) = std::max(level.stars.on(difficulty), stars.on(difficulty));
  }
  // A level still without stars keeps its score and gets no unlock marker.
  if (level.stars.sum() <= 0) return;
  level.sub_score = std::max(level.sub_score, level.stars.sum());
  level.sub_score0 = level_unlock_code(number);
}

}  // namespace parvaz
