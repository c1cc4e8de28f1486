/*
 * Keeps the shared Rank state current and draws it as a level, a segmented bar and a ratio. The
 * constructor already runs rank_update, so a draw before the first step has figures to show; each
 * step then repeats it. Drawing only reads that state.
 */
#include "online/ranks/star_bar.hpp"

#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/entrance.hpp"
#include "core/ui/intro.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr Rect bar = Rect::at({342, 145}, {257, 15});
constexpr int segment_count = 18;
constexpr double segment_gap = 3;
constexpr double text_gap = 12;
constexpr double text_size = font_sample_3 * 0.65;
constexpr int intro_delay_frames = 4;
constexpr double intro_slide = 40;

}  // namespace

StarBar::StarBar(const Spawn& spawn) : Instance(spawn) {
  rank_update(game);
}

void StarBar::on_step() {
  rank_update(game);
}

void StarBar::draw(Canvas& canvas) const {
  const Rank& rank = game.state<Rank>();
  const Entrance entrance{canvas, ui_intro_progress(game, intro_delay_frames), {-intro_slide, 0}};
  // The whole part counts the full segments and the rest fills the next one: progress 0.4 gives
  // 7.2, so 7 segments are full and the eighth is one fifth filled.
  const double filled = rank.rank_prog * segment_count;
  const int full = static_cast<int>(filled);

  // The index starts at 0, so the first rank reads as "Lv. 1".
  ui_text(canvas, "Lv. " + std::to_string(rank.rank_idx + 1), {bar.left - text_gap, bar.centre().y},
          {.size = text_size, .color = white, .align = Align::right});
  ui_draw_bar_segments(canvas, bar, segment_count, full, filled - full,
                       Paint::vertical(rgb(255, 210, 90), rgb(200, 140, 20)), rgb(35, 35, 40), segment_gap);
  ui_text(canvas, ratio_text(rank.rank_cur, rank.rank_need), {bar.right + text_gap, bar.centre().y},
          {.size = text_size, .color = white, .align = Align::left});
}

}  // namespace parvaz
