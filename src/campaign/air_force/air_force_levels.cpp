/*
 * Turns a level number and the player's progress into what the air-force shelf and its level panel
 * show. `air_force_entry` joins the fixed texts with the star and difficulty rules, and
 * `air_force_level` adds what depends on progress: the lock and the stars won. Level numbers start
 * at 1, whereas the table of texts counts from 0.
 */
#include "campaign/air_force/air_force_levels.hpp"

#include <array>
#include <string_view>

#include "core/level_locks.hpp"

namespace parvaz {
namespace {

struct AirForceText {
  std::string_view title;
  std::string_view desc;
};

// Unshaped. They tell what each level asks of the pilot, and the levels grow harder in this order.
constexpr std::array<AirForceText, havaneroz_level_count> texts{{
    {"نخستین پرواز",
     "اهرم «سرعت» را بالا ببرید یا Enter را بزنید تا از سکو برخیزید. انبارهای پاسگاه را بزنید و با اهرم "
     "پایین روی سکو بنشینید."},
    {"عملیات مرصاد",
     "با جت بمباران کنید، روی باند بنشینید و با بالگرد ستون بی‌پایان دشمن را متوقف کنید."},
    {"کاروان دره",
     "کاروان دشمن در دره پیش می‌آید و آتشبارهای تپه از آن پشتیبانی می‌کنند."},
    {"اسکورت", "سه بالگرد ترابری ما باید از میدان بگذرند. راهشان را از آتش دشمن پاک کنید."},
    {"گذرگاه رودخانه",
     "دشمن بر دو کرانه‌ی رود سنگر گرفته است. پل را بزنید و سنگرها را خاموش کنید."},
    {"ساحل مه‌آلود",
     "قایق‌های توپدار و پدافند ساحلی در مه کمین کرده‌اند."},
    {"تسخیر کاخ", "نگهبانان کاخ را از میان بردارید، سپس با بالگرد به کاخ بروید و آن را تسخیر کنید."},
    {"شهر در آتش",
     "سکوهای موشکی میان ساختمان‌ها پنهان‌اند. پایین پرواز کنید و آن‌ها را بیابید."},
    {"گردنه‌ی برفی",
     "بالگرد توپدار دشمن از گردنه‌ی برفی نگهبانی می‌کند."},
    {"ضربه‌ی نهایی",
     "بالگرد شما در آسمان وارد نبرد می‌شود. قرارگاه فرماندهی دشمن را در هم بکوبید."},
}};

}  // namespace

Room air_force_room(int number) {
  return number == 2 ? Room::level2_room_h_mersad : havaneroz_room(number);
}

LevelCatalogEntry air_force_entry(int number) {
  // Level 1 reads slot 0. `at` throws for a number past the table, and also for 0, which the cast
  // turns into a huge index.
  const AirForceText& text = texts.at(static_cast<std::size_t>(number - 1));
  return {.number = number,
          .kado = 0,
          .title = std::string{text.title},
          .desc = std::string{text.desc},
          .img = {},
          .req_star = number > 1 ? 1 : 0,  // on the level before
          .is_new = false,
          .diffs = level_diff_count(number),
          .max_stars = level_max_stars(number),
          .is_gate = false};
}

MapLevel air_force_level(const Progress& progress, int number) {
  const LevelStars stars = progress.havaneroz(number).stars;
  // The first level shows its easy star alone. If its progress also holds stars in harder slots,
  // they are left out of both the row and the total.
  return {.entry = air_force_entry(number),
          .reason = havaneroz_lock_reason(progress, number),
          .stars = number == 1 ? LevelStars{stars.esy} : stars,
          .total = number == 1 ? stars.esy : stars.sum()};
}

}  // namespace parvaz
