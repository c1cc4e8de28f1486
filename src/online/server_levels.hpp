// The campaign's stars as they travel to and from the server.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/progress.hpp"
#include "online/json_view.hpp"

namespace parvaz {

inline constexpr int most_campaign_stars = level_count * difficulty_count * stars_per_difficulty;

struct ServerLevel {
  int number;
  LevelStars stars;
};

// The levels that have a star.
std::string levels_json(const Progress& progress);

// Levels that this version does not have are skipped.
std::vector<ServerLevel> read_server_levels(JsonView levels, StrictReader& reader);

// Merges by maximum and writes the levels file.
void levels_apply_from_server(Game& game, std::span<const ServerLevel> levels);

// Raises one level's stars to `stars`; a level that then has any gets their sum and its marker.
void merge_level_stars(LevelRecord& level, int number, LevelStars stars);

}  // namespace parvaz
