#include "campaign/chapters/chapters.hpp"

#include "core/progress.hpp"
#include "core/ui/palette.hpp"

namespace parvaz {
namespace {

constexpr ChapterProgress announced{.total_levels = 70, .max_stars = 210};

}  // namespace

ChapterProgress chapter_calc_progress(const Progress& progress, int first, int last) {
  ChapterProgress result{.total_levels = last - first + 1};
  std::array<int, difficulty_count> offered{};  // the stars that each difficulty can give
  for (int number = first; number <= last; ++number) {
    // Only the difficulties that the level offers count: a star in another slot (a win of the first level
    // with a harder difficulty left over from an earlier battle) is not one that the campaign gives.
    const LevelStars& stars = progress.level(number).stars;
    int won = 0;
    for (int row = 0; row < level_diff_count(number); ++row) {
      won += stars.on(row + 1);
      result.diff_progress[row] += stars.on(row + 1);
      offered[row] += stars_per_difficulty;
    }
    result.levels_completed += won > 0;
    result.stars_collected += won;
    result.max_stars += level_max_stars(number);
  }
  for (int row = 0; row < difficulty_count; ++row) result.diff_progress[row] /= std::max(1, offered[row]);
  return result;
}

std::array<Chapter, chapter_count> list_chapters(const Progress& progress) {
  const ChapterProgress played = chapter_calc_progress(progress, 1, level_count);
  // clang-format off
  return {{
      {"فصل ۱: طوفان صحرا",
       true,  "spr_chapter_bg_1"_sprite, "room_chapter_1_levels", Palette::gold, played},
      {"فصل ۲: آسمان یخ‌زده",
       false, "spr_chapter_bg_2"_sprite, "room_chapter_2_levels", Palette::blue, announced},
      {"فصل ۳: طلوع سرخ",
       false, "spr_chapter_bg_3"_sprite, "room_chapter_3_levels", Palette::red, announced},
      {"فصل ۴: مرزهای شکسته",
       false, "spr_chapter_bg_4"_sprite, "room_chapter_4_levels", rgb(0xB478F0), announced},
  }};
  // clang-format on
}

}  // namespace parvaz
