/*
 * Turns a player's stars, best score and wins into the five cards of the mode select. The
 * shortfall functions compare that standing with fixed thresholds and return either an empty
 * string or the text that says what is missing. That text becomes the card's lock_reason, so the
 * lock and its message are one value and cannot disagree. Nothing is kept between calls: a change
 * in the standing shows once mode_cards() is called again.
 */
#include "menus/modes/mode_cards.hpp"

#include <fmt/core.h>

#include "core/level_catalog.hpp"
#include "core/rooms.hpp"
#include "core/text/strings.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr int rank_index_captain = 15;
constexpr int duel_min_score = 1200;
constexpr int online_min_score = 1400;
constexpr int endless_min_stars = 20;
// Three stars for a difficulty, three difficulties for a later level: 10 levels would give 3 + 9 *
// 9 = 84.
constexpr int stars_max = 3 + (level_count - 1) * 9;  // the first level has one difficulty

// Each of these is empty when the player has what it takes.

std::string score_shortfall(int score, int needed, std::string_view goal) {
  if (score >= needed) return {};
  return fmt::format(
      "امتیاز فعلی شما {} است. برای {} باید امتیازت به {} برسه.#"
      "برای کسب امتیاز، مراحل نامحدود رو انجام بده.",
      score, goal, needed);
}

std::string rank_shortfall(int stars) {
  const int rank = rank_get_index(stars);
  if (rank >= rank_index_captain) return {};
  return fmt::format(
      "درجه‌ی فعلی شما «{}» است؛ باید به «سروان» یا بالاتر برسه.#"
      "ستاره‌های فعلی شما {} است و برای سروان شدن حداقل {} ستاره لازمه.#"
      "برای ارتقای درجه، ستاره‌های مراحل رو جمع کن.",
      rank_get_title(rank), stars, rank_stars_for(rank_index_captain));
}

// A player who lacks both reads both at once. The # joins the two texts just when neither is
// empty: a score of 1200 with too low a rank gives the rank text alone.
std::string duel_shortfall(const PlayerStanding& player) {
  const std::string score = score_shortfall(player.best_score, duel_min_score, "ورود به «نبرد یک به یک»");
  const std::string rank = rank_shortfall(player.stars);
  return score + (score.empty() || rank.empty() ? "" : "#") + rank;
}

std::string endless_shortfall(int stars) {
  if (stars >= endless_min_stars) return {};
  return fmt::format("از مراحل بازی {} امتیاز کسب کنید.", endless_min_stars);
}

}  // namespace

// ModeSelect finds a card by its ModeCardId and a statistic by its place in the list, so a new
// order here must be matched there. The last card has no room and must therefore keep a lock
// reason: the room of an open card is read without a check.
std::array<ModeCard, mode_card_count> mode_cards(const PlayerStanding& player) {
  const std::string stars = ratio_text(std::min(player.stars, stars_max), stars_max);
  return {{
      {.title = "نبرد یک به یک",
       .subtitle = "داگ فایت هوایی",
       .badge = "spr_badge_duel"_sprite,
       .picture = "spr_card_bg_duel"_sprite,
       .statistics = {{"spr_icon_trophy"_sprite, "تعداد پیروزی‌ها", player.wins}},
       .call_to_action = "ورود به نبرد",
       .colors = gold_button,
       .room = Room::online_jet_room,
       .lock_reason = duel_shortfall(player)},
      {.title = "فصل‌ها",
       .subtitle = "فصل‌های داستانی و چالش‌ها",
       .badge = "spr_badge_campaign"_sprite,
       .picture = "spr_card_bg_campaign"_sprite,
       .statistics = {{"spr_icon_star"_sprite, "ستاره‌های کسب شده", stars}},
       .call_to_action = "انتخاب فصل",
       .colors = blue_button,
       .room = Room::chapter_choose_room},
      {.title = "نبرد نامحدود",
       .subtitle = "نبرد هوایی بی‌پایان",
       .badge = "spr_badge_endless"_sprite,
       .picture = "spr_card_bg_endless"_sprite,
       .statistics = {{"spr_icon_score"_sprite, "بیشترین امتیاز کسب شده", player.best_score}},
       .call_to_action = "شروع نبرد",
       .colors = blue_button,
       .room = Room::room_upgrade,
       .lock_reason = endless_shortfall(player.stars)},
      {.title = "ساخت و حمله به پایگاه",
       .subtitle = "نبرد آنلاین",
       .badge = "spr_badge_base"_sprite,
       .picture = "spr_card_bg_base"_sprite,
       .statistics = {{"spr_icon_courage"_sprite, " شجاعت", 0}, {"spr_icon_defense"_sprite, " دفاع", 0}},
       .call_to_action = "نبرد آنلاین",
       .colors = green_button,
       .room = Room::room_network_online,
       .lock_reason = score_shortfall(player.best_score, online_min_score, "«ساخت و حمله به پایگاه»")},
      {.title = "عملیات‌های ویژه",
       .subtitle = "مأموریت‌های مخفی و چالش‌برانگیز",
       .badge = "spr_badge_special"_sprite,
       .picture = "spr_card_bg_special"_sprite,
       .statistics = {{"spr_icon_lock"_sprite, "بزودی"}},
       .call_to_action = "بزودی",
       .colors = steel_button,
       .lock_reason = "بخش «عملیات‌های ویژه» بزودی اضافه می‌شود."},
  }};
}

}  // namespace parvaz
