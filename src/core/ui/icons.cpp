/*
 * Builds stars, coins and one-colour symbols out of filled shapes and strokes. `ui_symbol` moves,
 * scales and turns the drawing frame, then `draw_symbol` picks the shapes, which are all given in
 * fixed design units with y growing downwards. Later shapes cover earlier ones, so holes and
 * bevels depend on the drawing order. `ui_draw_icon` is the exception: it prefers a sprite and
 * falls back to a disc with text.
 */
#include "core/ui/icons.hpp"

#include <array>

#include "core/ui/pictures.hpp"
#include "core/ui/text.hpp"

namespace parvaz {
namespace {

// Symbols are designed in a frame of ±50 units.
constexpr double symbol_side = 100;

// Tips and notches alternate every 36 degrees, counter-clockwise from the top: index 0 is the
// upper tip at 90, index 1 the notch at 126. `ui_medal_star` relies on even indices being tips.
std::array<Vec2, 10> star_points(Vec2 centre, double radius, double inner_share) {
  std::array<Vec2, 10> points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] =
        centre + polar(i % 2 == 0 ? radius : radius * inner_share, 90 + 36.0 * static_cast<double>(i));
  }
  return points;
}

// What looks like a hole in a symbol of that colour.
Color cut_out(Color color) {
  // Takes over the symbol's alpha, so that the holes of a fading symbol fade with it.
  return Palette::ink.faded(color.a);
}

void lock(Shapes& s, Color color) {
  // The arc is 11 wide about radius 21, so it spans 15.5 to 26.5 on either side, exactly where the
  // two legs below continue it. They end at -7, one unit inside the body, which leaves no gap.
  s.arc({0, -22}, 21, 11, 0, 180, color);
  s.rect({-26.5, -22.5, -15.5, -7}, color);
  s.rect({15.5, -22.5, 26.5, -7}, color);
  s.rounded_rect({-38, -8, 38, 48}, 10, color);
  s.disc({0, 13}, 9, cut_out(color));
  s.rect({-4, 19, 4, 35}, cut_out(color));
}

void trophy(Shapes& s, Color color) {
  s.arc({-27, -23}, 17, 7, 90, 280, color);
  // Mirrors the left handle: an angle a becomes 180 - a, so 90 to 280 turns into -100 to 90.
  s.arc({27, -23}, 17, 7, -100, 90, color);
  s.polygon({{-30, -48},
             {30, -48},
             {28, -14},
             {20, 3},
             {6, 13},
             {6, 29},
             {20, 35},
             {-20, 35},
             {-6, 29},
             {-6, 13},
             {-20, 3},
             {-28, -14}},
            color);
  s.rounded_rect({-28, 37, 28, 48}, 3, color);
  ui_star(s, {0, -21}, 16, cut_out(color).faded(0.6));
}

// Seen from above.
void jet(Shapes& s, Color color) {
  constexpr std::array<Vec2, 11> port_side{{{36, -4.5},
                                            {18, -7},
                                            {8, -12},
                                            {-16, -40},
                                            {-25, -40},
                                            {-21, -10},
                                            {-31, -9},
                                            {-44, -22},
                                            {-50, -22},
                                            {-46, -6},
                                            {-48, -4}}};
  // The nose, then one side from front to back, then its mirror image from back to front: point 0
  // fills slots 1 and 22, point 10 slots 11 and 12. Filling the mirror image from the end keeps
  // the outline from crossing itself.
  std::array<Vec2, 2 * port_side.size() + 1> outline{Vec2{52, 0}};
  for (std::size_t i = 0; i < port_side.size(); ++i) {
    outline[1 + i] = port_side[i];
    outline[outline.size() - 1 - i] = port_side[i] * Vec2{1, -1};
  }
  s.polygon(outline, color);
}

void swords(Shapes& s, Color color) {
  for (const double lean : {45.0, -45.0}) {
    // Upright, a blade would stick out of the frame. Leaning by 45 degrees brings its tip from 66
    // to 66 / √2, about 47, on both axes.
    const auto leaning = s.transformed({.angle = lean});
    s.polygon({{0, -66},
               {7, -54},
               {7, 28},
               {20, 28},
               {20, 37},
               {4.5, 37},
               {4.5, 60},
               {-4.5, 60},
               {-4.5, 37},
               {-20, 37},
               {-20, 28},
               {-7, 28},
               {-7, -54}},
              color);
  }
}

void plus(Shapes& s, double reach, Color color) {
  constexpr double half = 9;
  s.polygon({{-half, -reach},
             {half, -reach},
             {half, -half},
             {reach, -half},
             {reach, half},
             {half, half},
             {half, reach},
             {-half, reach},
             {-half, half},
             {-reach, half},
             {-reach, -half},
             {-half, -half}},
            color);
}

void home(Shapes& s, Color color) {
  s.polygon({{0, -46},
             {52, 2},
             {36, 2},
             {36, 44},
             {11, 44},
             {11, 14},
             {-11, 14},
             {-11, 44},
             {-36, 44},
             {-36, 2},
             {-52, 2}},
            color);
}

void shield(Shapes& s, Color color) {
  s.polygon({{0, -50},
             {20, -40},
             {42, -36},
             {41, 2},
             {32, 24},
             {18, 39},
             {0, 50},
             {-18, 39},
             {-32, 24},
             {-41, 2},
             {-42, -36},
             {-20, -40}},
            color);
}

// Expects the design frame that `ui_symbol` sets up. The switch has no default, so a new symbol
// draws nothing until it gets a case here.
void draw_symbol(Shapes& s, Symbol symbol, Color color) {
  switch (symbol) {
    case Symbol::none: return;
    case Symbol::alert:
      s.triangle({0, -46}, {50, 42}, {-50, 42}, color);
      s.line({0, -14}, {0, 16}, 10, cut_out(color));
      return s.disc({0, 29}, 6, cut_out(color));
    case Symbol::check: return s.polyline({{-42, 2}, {-14, 30}, {42, -30}}, 18, color);
    case Symbol::chevrons:
      ui_chevron(s, {-4, 0}, 34, 0, 15, color);
      return ui_chevron(s, {36, 0}, 34, 0, 15, color);
    case Symbol::clock: s.ring({}, 44, 10, color); return s.polyline({{0, -28}, {0, 2}, {21, 14}}, 9, color);
    case Symbol::cross: {
      const auto turned = s.transformed({.angle = 45});
      // A longer reach than the upright plus has, because the turn brings the corners of the arms
      // to (56 + 9) / √2, about 46, on both axes.
      return plus(s, 56, color);
    }
    case Symbol::diamond: return s.polygon({{0, -50}, {50, 0}, {0, 50}, {-50, 0}}, color);
    case Symbol::drop:
      // The pie leaves out the top 120 degrees and the polygon fills them. Its shoulders lie on
      // the circle at 30 and 150 degrees (33 * cos 30 = 28.6), where lines from the tip are
      // tangents, so no corner shows. Its lowest point, 18, overlaps the pie's centre at 16.
      s.pie({0, 16}, 33, 150, 390, color);
      return s.polygon({{0, -50}, {28.6, -0.5}, {0, 18}, {-28.6, -0.5}}, color);
    case Symbol::grid:
      for (const Vec2 cell : {Vec2{-25, -25}, {25, -25}, {-25, 25}, {25, 25}}) {
        s.rounded_rect(Rect::around(cell, {40, 40}), 6, color);
      }
      return;
    case Symbol::home: return home(s, color);
    case Symbol::info:
      s.ring({}, 45, 8, color);
      s.disc({0, -21}, 7.5, color);
      return s.rect({-6, -8, 6, 28}, color);
    case Symbol::jet: return jet(s, color);
    case Symbol::lock: return lock(s, color);
    case Symbol::minus: return s.rect({-46, -9, 46, 9}, color);
    case Symbol::pause:
      s.rounded_rect({-40, -46, -11, 46}, 9, color);
      return s.rounded_rect({11, -46, 40, 46}, 9, color);
    case Symbol::person: s.disc({0, -24}, 23, color); return s.pie({0, 46}, 42, 0, 180, color);
    case Symbol::play: return s.triangle({-32, -46}, {46, 0}, {-32, 46}, color);
    case Symbol::plus: return plus(s, 46, color);
    case Symbol::retry:
      s.arc({0, 4}, 36, 14, 75, 365, color);
      return s.triangle({1, -52}, {40, -24}, {0, -7}, color);
    case Symbol::search: s.ring({-10, -10}, 31, 12, color); return s.line({15, 15}, {44, 44}, 16, color);
    case Symbol::shield: return shield(s, color);
    case Symbol::star: return ui_star(s, {0, 4}, 52, color);
    case Symbol::swords: return swords(s, color);
    case Symbol::target:
      s.ring({}, 33, 9, color);
      for (const double heading : {0, 90, 180, 270}) s.line(polar(22, heading), polar(50, heading), 9, color);
      return s.disc({}, 9, color);
    case Symbol::trophy: return trophy(s, color);
    case Symbol::upgrade:
      s.polygon({{0, -48}, {40, -4}, {15, -4}, {15, 24}, {-15, 24}, {-15, -4}, {-40, -4}}, color);
      return s.rect({-36, 34, 36, 47}, color);
  }
}

}  // namespace

void ui_star(Shapes& shapes, Vec2 centre, double radius, const Paint& paint, double inner_share) {
  if (radius > 0) shapes.polygon(star_points(centre, radius, inner_share), paint);
}

void ui_medal_star(Shapes& shapes, Vec2 centre, double radius, bool earned) {
  if (radius <= 0) return;
  constexpr double inner_share = 0.5;
  constexpr Paint gold = Paint::vertical(rgb(0xFFEBA8), rgb(0xFFC83C));
  ui_star(shapes, centre, radius, earned ? rgb(0xB87812) : Palette::unlit, inner_share);
  ui_star(shapes, centre, radius * 0.84, earned ? gold : Paint{rgb(0x1E2632)}, inner_share);
  const auto points = star_points(centre, radius * 0.84, inner_share);
  const Color facet = earned ? rgb(0xD88A10).faded(0.42) : black.faded(0.25);
  // Shades one half of each arm: the triangle of the centre, a tip and the notch before it. Tip 0
  // pairs with (0 + 10 - 1) % 10 = 9; adding the size first keeps the unsigned index from
  // wrapping.
  for (std::size_t tip = 0; tip < points.size(); tip += 2) {
    shapes.triangle(centre, points[tip], points[(tip + points.size() - 1) % points.size()], facet);
  }
}

void ui_star_row(Shapes& shapes, Vec2 centre, double radius, double pitch, int earned, int count) {
  for (int i = 0; i < count; ++i) {
    // Three stars stand at -1, 0 and 1 pitch, four at -1.5 to 1.5; dividing by 2.0 keeps the
    // halves.
    ui_medal_star(shapes, centre + Vec2{(i - (count - 1) / 2.0) * pitch, 0}, radius, i < earned);
  }
}

void ui_coin(Shapes& shapes, Vec2 centre, double radius) {
  if (radius <= 0) return;
  // The discs go down largest first, each leaving a rim of the one below. The two inner gradients
  // run from dark to light, against the light to dark of the outer rim, which makes the face look
  // sunken.
  shapes.disc(centre, radius, rgb(0x7A4C08));
  shapes.disc(centre, radius * 0.93, Paint::vertical(rgb(0xFFEDB0), rgb(0xD8981E)));
  shapes.disc(centre, radius * 0.76, Paint::vertical(rgb(0xA8700E), rgb(0xC88C1C)));
  shapes.disc(centre, radius * 0.66, Paint::vertical(rgb(0xF0B432), rgb(0xFFD25A)));
  ui_star(shapes, centre, radius * 0.48, Palette::gold_dark, 0.48);
}

void ui_chevron(Shapes& shapes, Vec2 tip, double size, double heading, double width, Color color) {
  shapes.polyline({tip + rotated({-size, -size}, heading), tip, tip + rotated({-size, size}, heading)}, width,
                  color);
}

void ui_symbol(Shapes& shapes, Symbol symbol, Vec2 centre, double size, Color color, double angle) {
  if (size <= 0) return;
  // Has to stay in scope while the symbol is drawn, as the transform ends with it. A size of 50
  // halves each coordinate and stroke width.
  const auto frame = shapes.transformed({.at = centre, .scale = size / symbol_side, .angle = angle});
  draw_symbol(shapes, symbol, color);
}

void ui_round_badge(Shapes& shapes, Symbol symbol, Vec2 centre, double radius, Color color) {
  shapes.disc(centre, radius, Palette::ink);
  shapes.ring(centre, radius, 2, color);
  ui_symbol(shapes, symbol, centre, radius * 1.1, color);
}

void ui_draw_icon(Canvas& canvas, SpriteName sprite, Vec2 centre, double size, const Label& fallback,
                  Color fallback_color) {
  if (const auto picture = ui_sprite_size(canvas, sprite)) {
    // Scaled by its width alone: a 200 by 100 sprite at size 50 becomes 50 by 25.
    canvas.sprite_stretched(sprite, Rect::around(centre, *picture * (size / picture->x)));
    return;
  }
  canvas.disc(centre, size / 2, Paint::radial(rgb(36, 43, 58), rgb(23, 27, 39)));
  ui_text(canvas, fallback, centre, {.size = size * 0.75, .color = fallback_color, .shadow = 0});
}

}  // namespace parvaz
