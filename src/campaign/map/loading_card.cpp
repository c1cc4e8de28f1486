/*
 * Draws the card that covers the map while a battle is being prepared. Its fade, spinner and bar
 * all follow loading_t, which LevelMap advances once a frame, so the bar shows the time passed
 * towards loading_min and not how much work is done.
 */
#include "campaign/map/loading_card.hpp"

#include "campaign/map/map_style.hpp"
#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr double fade_in_frames = 8;
constexpr int bar_segments = 24;

// Design units about the spinner.
constexpr Rect card = Rect::around({0, -14}, {460, 300});
constexpr Rect bar{-150, 70, 150, 78};

const Label text_loading{"در حال بارگذاری..."};

}  // namespace

LoadingCard::LoadingCard(const LevelCatalogEntry& level)
    : number(two_digits(level.number) + "."), title(level.title) {}

void LoadingCard::draw(Canvas& canvas, const MapLayout& layout) const {
  const auto fade = canvas.faded(ui_ramp(loading_t, 0, fade_in_frames));
  {
    // The braces end this fade before the card is drawn, so it thins only the background.
    const auto nearly_opaque = canvas.faded(0.97);
    canvas.rect(Rect::at({}, layout.gui).grown(4), MapColors::background);
  }
  const auto place = canvas.transformed(design_units_at(layout.loading_centre()));
  ui_brackets(canvas, card, 0, 40, 2.5, MapColors::accent);
  ui_brackets(canvas, card.grown(-8), 0, 20, 1.2, MapColors::highlight.faded(0.6));
  ui_text(canvas, number, {0, -120}, {.size = map_number_text, .color = MapColors::highlight});
  ui_text(canvas, title, {0, -82}, {.size = map_medium_text * 1.1, .max_width = card.width() - 40});
  ui_spinner(canvas, {}, 33, loading_t, MapColors::accent, SpinnerShape::spokes);

  const double rest = 1 - ui_ramp(loading_t, 0, loading_min);
  // The bar fills fast and then slows. With rest at 0.5 it is 1 - 0.25 = 0.75 full, so 18 of the
  // 24 segments are lit. Rounding up lights the first segment as soon as rest drops below 1.
  const double lit = std::ceil(bar_segments * (1 - rest * rest));
  ui_seg_bar(canvas, bar, lit / bar_segments,
             {.count = bar_segments,
              .gap = 3,
              .fill = MapColors::accent,
              .empty = MapColors::line,
              .least_part = 0.5});
  canvas.rect_outline(bar.grown(4), 1, MapColors::accent.faded(0.7));
  ui_text(canvas, text_loading, {0, bar.top + 34}, {.size = map_small_text, .color = Palette::text_dim});
}

}  // namespace parvaz
