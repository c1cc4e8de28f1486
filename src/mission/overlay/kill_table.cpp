/*
 * Copies the kinds with kills out of a battle's log, adds up their totals, and draws them as a
 * header and a list of rows. The layout gives the heights, so it must have been made for the same
 * number of rows as `row_count` returns.
 */
#include "mission/overlay/kill_table.hpp"

#include "core/ui/easing.hpp"
#include "core/ui/entrance.hpp"
#include "mission/overlay/layouts.hpp"
#include "mission/overlay/panel.hpp"

namespace parvaz {
namespace {

constexpr double text_size = font_sample_2 * 0.85;
constexpr double row_height = 38;

// In the order of `KillLog::rows`: the constructor pairs the two by index, so a change of order in
// one needs the same in the other.
const Label names[kill_counter_count]{"تانک",  "خودرو و نفربر", "کامیون", "جنگنده", "موشک‌انداز",
                                      "سرباز", "کشتی",          "بالگرد"};

}  // namespace

KillTable::KillTable(const KillLog& log) {
  for (std::size_t i = 0; i < kill_counter_count; ++i) {
    const KillLog::Row& tally = log.rows[i];
    if (tally.kills <= 0) continue;
    // The name is a pointer into the constant array above, so it stays valid in copies of the
    // table.
    rows.push_back({&names[i], tally});
    total.kills += tally.kills;
    total.coins += tally.coins;
  }
}

void KillTable::draw_header(Canvas& canvas, const OverlayLayout& layout, const Label& title,
                            Color accent) const {
  if (rows.empty()) return;
  const double y = layout.kill_header_y();
  // Raised a little, so that the descenders clear the line.
  ui_text(canvas, title, {row_caption_x, y - 3}, {.size = text_size, .color = accent, .align = Align::right});
  if (total.coins > 0) draw_coins_won(canvas, y - 3, total.coins, text_size);
  canvas.line({row_value_x - 24, y + 17}, {row_caption_x + 24, y + 17}, 1.5, Palette::steel.faded(0.55));
}

void KillTable::draw_rows(Canvas& canvas, const OverlayLayout& layout, int age) const {
  for (int i = 0; i < row_count(); ++i) {
    const auto& [name, tally] = rows[static_cast<std::size_t>(i)];
    const double y = layout.kill_row_y(i);
    // Row i starts at frame 14 + 3 * i and takes 9 frames, so row 2 moves from frame 20 to 29.
    const Entrance entrance{canvas, ui_ease_in_place(age, 14 + 3 * i, 9), row_entrance};
    draw_row(canvas, y, *name, Palette::steel, row_height);
    ui_text(canvas, "x" + std::to_string(tally.kills), {0, y}, {.size = text_size});
    if (tally.coins > 0) draw_coins_won(canvas, y, tally.coins, text_size);
  }
}

}  // namespace parvaz
