// Stars, coins and small symbols, drawn as shapes so that they are sharp at any size and in any colour.
#pragma once

#include "core/ui/palette.hpp"
#include "engine/asset_name.hpp"

namespace parvaz {

class Canvas;
class Label;

// A flat five-pointed star, first point up.
void ui_star(Shapes& shapes, Vec2 centre, double radius, const Paint& paint, double inner_share = 0.45);
// A bevelled star: gold when it has been earned, dark when not.
void ui_medal_star(Shapes& shapes, Vec2 centre, double radius, bool earned = true);
// `count` of those, `pitch` apart about the centre; the earned ones are on the left.
void ui_star_row(Shapes& shapes, Vec2 centre, double radius, double pitch, int earned, int count = 3);

void ui_coin(Shapes& shapes, Vec2 centre, double radius);

// Two strokes that meet at `tip` and point along `heading`; `size` is half their spread.
void ui_chevron(Shapes& shapes, Vec2 tip, double size, double heading, double width, Color color);

// Those with a direction (play, chevrons, jet) point right at angle 0.
enum class Symbol {
  none,
  alert,
  check,
  chevrons,
  clock,
  cross,
  diamond,
  drop,
  grid,
  home,
  info,
  jet,
  lock,
  minus,
  pause,
  person,
  play,
  plus,
  retry,
  search,
  shield,
  star,
  swords,
  target,
  trophy,
  upgrade,
};

// A symbol in one colour that fills a square of side `size`.
void ui_symbol(Shapes& shapes, Symbol symbol, Vec2 centre, double size, Color color = Palette::text,
               double angle = 0);

// A symbol on a dark disc, in a ring of its own colour.
void ui_round_badge(Shapes& shapes, Symbol symbol, Vec2 centre, double radius, Color color);

// A sprite centred on the point and `size` wide. Without that sprite, a dark disc with `fallback` on it.
void ui_draw_icon(Canvas& canvas, SpriteName sprite, Vec2 centre, double size, const Label& fallback,
                  Color fallback_color = Palette::text);

}  // namespace parvaz
