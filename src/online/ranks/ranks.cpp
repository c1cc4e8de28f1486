/*
 * Turns the star total into a rank and carries promotions to their popup. `rank_update` caches
 * everything derived from the stars in the shared `Rank` and recomputes it when the total changes.
 * A promotion takes two calls: `rank_mark_promotion` runs after `sub_score` has risen and is given
 * the old total, then `rank_popup_try_show` can be called repeatedly until nothing blocks the
 * popup.
 */
#include "online/ranks/ranks.hpp"

#include <array>

#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "online/ranks/rank_up_popup.hpp"

namespace parvaz {
namespace {

// Indexed by rank, lowest first. The size is fixed by `top_rank`: a list that is too short would
// still compile and leave empty titles at the end.
constexpr std::array<std::string_view, top_rank + 1> titles{"سرباز",
                                                            "سرباز یکم",
                                                            "سرجوخه",
                                                            "گروهبان سوم",
                                                            "گروهبان دوم",
                                                            "گروهبان یکم",
                                                            "استوار دوم",
                                                            "استوار یکم",
                                                            "دانشجوی خلبانی",
                                                            "خلبان سوم",
                                                            "خلبان دوم",
                                                            "خلبان یکم",
                                                            "ستوان سوم",
                                                            "ستوان دوم",
                                                            "ستوان یکم",
                                                            "سروان",
                                                            "خلبان ارشد",
                                                            "فرمانده دسته پروازی",
                                                            "سرگرد",
                                                            "فرمانده اسکادران",
                                                            "سرهنگ دوم",
                                                            "سرهنگ",
                                                            "فرمانده بال",
                                                            "سرتیپ دوم",
                                                            "سرتیپ",
                                                            "فرمانده پایگاه هوایی",
                                                            "سرلشکر",
                                                            "سپهبد",
                                                            "فرمانده عالی نیروی هوایی"};

}  // namespace

std::string_view rank_get_title(int rank) {
  return titles[static_cast<std::size_t>(std::clamp(rank, 0, top_rank))];
}

RankProgress rank_progress(int stars) {
  const int rank = rank_get_index(stars);
  // No rank follows the top one, and the clamped subtraction below would give a width of 0, by
  // which `share` would divide.
  if (rank == top_rank) return {1, 1};
  // 100 stars are rank 4, which begins at 99, and rank 5 begins at 124: that is 1 earned of 25.
  return {std::max(0, stars) - rank_stars_for(rank), rank_stars_for(rank + 1) - rank_stars_for(rank)};
}

bool rank_update(Game& game) {
  Rank& rank = game.state<Rank>();
  const int stars = std::max(0, game.state<Progress>().sub_score);
  // The cache starts empty rather than at 0, so the first call fills in `Rank` even for a player
  // without stars.
  if (rank.rank_cache_stars == stars) return false;

  rank.rank_cache_stars = stars;
  rank.rank_idx = rank_get_index(stars);
  rank.rank_title = rank_get_title(rank.rank_idx);
  // At the top the counters read 693 of 693 instead of 1 of 1, also for a total beyond that; the
  // share is 1 either way.
  const RankProgress progress =
      rank.rank_idx == top_rank ? RankProgress{top_rank_stars, top_rank_stars} : rank_progress(stars);
  rank.rank_cur = progress.earned;
  rank.rank_need = progress.width;
  rank.rank_prog = progress.share();
  return true;
}

void rank_mark_promotion(Game& game, int old_stars) {
  const int reached = rank_get_index(game.state<Progress>().sub_score);
  // Compares ranks, not stars: going from 80 to 98 stays in rank 3 and queues nothing, while 80 to
  // 100 reaches rank 4.
  if (reached <= rank_get_index(old_stars)) return;
  std::optional<int>& pending = game.state<Rank>().rank_up_pending;
  // Keeps the highest rank, so several promotions before the popup opens are celebrated as one.
  pending = std::max(pending.value_or(0), reached);
}

void rank_popup_try_show(Game& game) {
  std::optional<int>& pending = game.state<Rank>().rank_up_pending;
  // Returning early leaves the promotion queued for a later call.
  if (!pending || game.world.exists(Kind::obj_rank_up_popup)) return;
  // Opened beneath the banner, it would take the tap that is meant to close that.
  if (game.world.exists(Kind::obj_banner_popup)) return;
  game.world.create<RankUpPopup>(Kind::obj_rank_up_popup, {}, *pending);
  // Cleared after the popup has been given its rank, so the same promotion does not open a second
  // one.
  pending.reset();
}

}  // namespace parvaz
