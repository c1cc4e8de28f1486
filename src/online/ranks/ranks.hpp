// The player's military rank, which follows from the total of campaign stars alone.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/asset_name.hpp"

namespace parvaz {

class Game;

inline constexpr int top_rank = 28;  // ranks count from 0
inline constexpr int top_rank_stars = 693;

// The insignia. `rank_badge_frame` picks among frames 1 to 19; frame 0 is a bare shield.
inline constexpr SpriteName rank_badge_sprite = "darajeh_sp"_sprite;
inline constexpr int top_badge_frame = 19;

// Every function that takes a rank clamps it.
std::string_view rank_get_title(int rank);

// The stars at which a rank begins.
constexpr int rank_stars_for(int rank) {
  return (std::clamp(rank, 0, top_rank) * top_rank_stars + top_rank - 1) / top_rank;
}
constexpr int rank_get_index(int stars) {
  return std::clamp(stars, 0, top_rank_stars) * top_rank / top_rank_stars;
}
constexpr int rank_badge_frame(int rank) {
  return 1 + std::clamp(rank, 0, top_rank) * (top_badge_frame - 1) / top_rank;
}

struct RankProgress {
  int earned = 0;  // stars since the rank began
  int width = 1;   // stars from this rank to the next

  constexpr double share() const { return static_cast<double>(earned) / width; }
};

// 1 of 1 at the top rank.
RankProgress rank_progress(int stars);

// Shared state. All but the promotion is as the last `rank_update` left it.
struct Rank {
  std::optional<int> rank_cache_stars;
  int rank_idx = 0;
  std::string_view rank_title;
  int rank_cur = 0;      // stars earned inside this rank; all 693 at the top
  int rank_need = 0;     // its width; 693 at the top
  double rank_prog = 0;  // the one over the other

  std::optional<int> rank_up_pending;  // a rank reached and not yet celebrated; never saved
};

// Brings `Rank` up to date with `sub_score`, and says whether that had changed. Cheap enough for every frame.
bool rank_update(Game& game);

// Queues a promotion if `sub_score` now gives a higher rank than `old_stars` did.
void rank_mark_promotion(Game& game, int old_stars);
// Opens `obj_rank_up_popup` for the queued promotion, unless one is open or a banner would hide it.
void rank_popup_try_show(Game& game);

}  // namespace parvaz
