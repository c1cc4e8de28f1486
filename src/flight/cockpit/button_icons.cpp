/*
 * Paints each button's picture from a few shared outlines: a bomb, a missile and a cartridge,
 * which the icons place, turn and stretch. A transform applies for as long as the local that holds
 * it is in scope, and one made inside another adds to it. Shapes are painted in the order of the
 * calls, so later ones cover the joints and roots of earlier ones. Up is negative y, and a
 * positive angle turns a nose upwards.
 */
#include "flight/cockpit/button_icons.hpp"

#include "core/ui/icons.hpp"
#include "engine/gfx/shapes.hpp"

namespace parvaz {
namespace {

// Munitions are drawn lying along x, nose right, and lit from above.
constexpr Paint casing = Paint::vertical(rgb(0xF4F7FA), rgb(0x8793A3));
constexpr Paint brass = Paint::vertical(rgb(0xFFE6A6), rgb(0xB9832C));
constexpr Color fin = rgb(0xA4AFBE);
constexpr Color shade = rgb(0x4A5565);
constexpr Color flame = rgb(0xFF8A2A);
constexpr Color flame_core = rgb(0xFFEE9C);

// A shape that is its own mirror image about the x axis, from the points of its upper half.
void mirrored(Shapes& shapes, ListOf<Vec2> upper, const Paint& paint) {
  std::vector<Vec2> outline(upper.begin(), upper.end());
  // Walks back along the upper half with y negated. Points on the axis are skipped, as they would
  // otherwise appear twice: the bomb's four fin points, one of them at y 0, give an outline of
  // seven.
  for (auto point = upper.rbegin(); point != upper.rend(); ++point) {
    if (point->y != 0) outline.push_back({point->x, -point->y});
  }
  shapes.polygon(outline, paint);
}

// Spans x from -62 to 62.
void finned_bomb(Shapes& shapes, Color accent, ListOf<double> bands) {
  // The fins go first so that the casing hides their roots.
  mirrored(shapes, {{-56, 0}, {-62, -24}, {-46, -24}, {-26, -6}}, fin);
  mirrored(shapes, {{-50, -5}, {-22, -16}, {-8, -20}, {30, -20}, {44, -17}, {55, -10}, {62, 0}}, casing);
  shapes.line({-60, 0}, {-34, 0}, 4, shade);
  // Each band is 7 wide and 40 high, which matches the casing only where it is at its fullest,
  // from x -8 to 30. A band's centre must therefore lie between -4.5 and 26.5 to stay within the
  // outline.
  for (const double x : bands) shapes.rect({x - 3.5, -20, x + 3.5, 20}, accent);
}

// Spans x from -40 to 64, and back to -78 with its flame.
void finned_missile(Shapes& shapes, Color accent) {
  mirrored(shapes, {{-78, 0}, {-52, -11}, {-40, -7}}, flame);
  mirrored(shapes, {{-62, 0}, {-48, -5}, {-40, -4}}, flame_core);
  mirrored(shapes, {{-36, -8}, {-44, -26}, {-32, -26}, {-12, -8}}, fin);
  shapes.rect({-40, -11, 36, 11}, casing);
  // The nose starts at 35, one unit inside the body's end at 36, so no gap shows between them.
  mirrored(shapes, {{35, -11}, {50, -8}, {64, 0}}, accent);
}

// Spans x from -62 to 42. The tracer's trail grows from clear to 0.7 opacity and stops just behind
// the case.
void cartridge(Shapes& shapes, Color tracer) {
  shapes.shaded_line({{-62, 0}, tracer.faded(0)}, {{-28, 0}, tracer.faded(0.7)}, 5);
  mirrored(shapes, {{-26, -8}, {10, -8}, {16, -6}}, brass);
  mirrored(shapes, {{16, -6}, {30, -5}, {42, 0}}, casing);
  shapes.line({-21, -8}, {-21, 8}, 2, shade);
}

}  // namespace

void ctl_ic_gun(Shapes& shapes, Color accent) {
  const auto tilt = shapes.transformed({.scale = 1.15, .angle = 26});
  // These offsets lie within the tilt, so the row of cartridges turns and grows with it.
  for (const Vec2 at : {Vec2{2, -24}, {14, 0}, {2, 24}}) {
    const auto place = shapes.transformed({.at = at});
    cartridge(shapes, accent);
  }
}

void ctl_ic_bomb(Shapes& shapes, Color accent) {
  const auto tilt = shapes.transformed({.at = {0, -4}, .scale = 0.98, .angle = -38});
  finned_bomb(shapes, accent, {22});
}

void ctl_ic_rocket(Shapes& shapes, Color accent) {
  const auto tilt = shapes.transformed({.at = {4, -4}, .scale = 1.1, .angle = 38});
  finned_missile(shapes, accent);
}

void ctl_ic_cluster(Shapes& shapes, Color accent) {
  const auto tilt = shapes.transformed({.at = {0, -6}, .angle = 28});
  mirrored(shapes, {{-2, -21}, {44, -19}, {60, -12}, {68, 0}}, casing);
  shapes.rect({-6, -21, 2, 21}, shade);
  shapes.rect({30, -19.5, 37, 19.5}, accent);
  const Vec2 mouth{6, 0};
  for (const Vec2 bomblet : {Vec2{-38, -36}, {-58, -16}, {-34, 0}, {-60, 20}, {-36, 36}}) {
    // Each trail covers 0.6 of the way to the mouth and so ends short of the casing: from {-38,
    // -36} it runs to {-11.6, -14.4}. The disc drawn next covers its outer end.
    shapes.shaded_line({bomblet, accent}, {mix(bomblet, mouth, 0.6), accent.faded(0.1)}, 5);
    shapes.disc(bomblet, 8, casing);
  }
}

void ctl_ic_winged(Shapes& shapes, Color accent) {
  const auto upright = shapes.transformed({.at = {0, -6}, .angle = 90});
  mirrored(shapes, {{-8, -8}, {-26, -64}, {-12, -64}, {24, -8}}, fin);
  // Follows the front edge of either wing, whose outline runs from {24, -8} to {-12, -64} and its
  // mirror image.
  for (const double side : {-1, 1}) shapes.line({24, 8 * side}, {-12, 64 * side}, 6, accent);
  mirrored(shapes, {{-52, -4}, {-58, -24}, {-50, -24}, {-34, -6}}, fin);
  mirrored(shapes, {{-54, -6}, {-26, -13}, {34, -13}, {50, -8}, {60, 0}}, casing);
}

void ctl_ic_timed(Shapes& shapes, Color accent) {
  {
    // The inner block ends the tilt, so the clock panel below is drawn level and over the bomb.
    const auto tilt = shapes.transformed({.at = {6, -22}, .scale = 0.92, .angle = -34});
    finned_bomb(shapes, accent, {});
  }
  const Rect panel{-72, 4, 6, 46};
  shapes.rect(panel, Palette::night);
  shapes.rect_outline(panel, 5, accent);
  // Three hollow digits, with the two dots at x -42 between the first and the second as a colon.
  for (const double x : {-55, -29, -11}) shapes.rect_outline(Rect::around({x, 25}, {10, 20}), 4, white);
  for (const double y : {20, 30}) shapes.rect(Rect::around({-42, y}, {4, 4}), white);
}

void ctl_ic_b1500(Shapes& shapes, Color accent) {
  // Stretched across its width only: the half-width of 20 becomes about 25, while the length stays
  // that of the plain bomb's icon.
  const auto tilt = shapes.transformed({.at = {0, -14}, .scale = {0.98, 0.98 * 1.28}, .angle = -38});
  finned_bomb(shapes, accent, {0, 13, 26});
}

void ctl_ic_father(Shapes& shapes, Color accent) {
  const auto level = shapes.transformed({.at = {-20, -6}, .scale = 0.86});
  double radius = 44;
  for (const double opacity : {0.95, 0.62, 0.34}) {
    shapes.arc({34, 0}, radius, 7, -42, 42, accent.faded(opacity));
    radius += 16;
  }
  // Stretches the bomb alone, since the arcs are already drawn and stay round. Its nose reaches 62
  // * 1.08 = 67, clear of the innermost arc, which crosses the axis at 34 + 44 = 78.
  const auto stout = shapes.transformed({.scale = {1.08, 1.7}});
  finned_bomb(shapes, accent, {6, 22});
}

void ctl_ic_homing(Shapes& shapes, Color accent) {
  const Vec2 lock{44, -44};
  // The signs in `corner` mirror one bracket into four. For {1, 1} it runs through {68, -35}, {68,
  // -20} and {53, -20}.
  for (const Vec2 corner : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
    shapes.polyline({lock + corner * Vec2{24, 9}, lock + corner * 24, lock + corner * Vec2{9, 24}}, 6,
                    accent);
  const Vec2 missile{-26, 11};
  // The dots lie along the missile's own angle of 38. The nose ends about 50 from its centre, so
  // the first dot clears it, and the last falls almost on the middle of the sight. Moving `lock`
  // or `missile` means adjusting these distances and the angle.
  for (const double along : {60, 74, 88}) shapes.disc(missile + polar(along, 38), 4, white);
  const auto tilt = shapes.transformed({.at = missile, .scale = 0.78, .angle = 38});
  finned_missile(shapes, accent);
}

void ctl_ic_multi(Shapes& shapes, Color accent) {
  for (const double step : {-1.5, -0.5, 0.5, 1.5}) {
    const auto place =
        shapes.transformed({.at = Vec2{0, -8} + Vec2{29, 17} * step, .scale = 0.6, .angle = 42});
    finned_missile(shapes, accent);
  }
}

void ctl_ic_rain(Shapes& shapes, Color accent) {
  constexpr double ground = 42;
  shapes.line({-70, ground}, {70, ground}, 5, fin);
  for (const Vec2 at : {Vec2{-50, -18}, {-10, -30}, {36, -18}}) {
    // The offset of 21 continues the dive's slope: from y -18 to 40 is 58 down for 21 across,
    // close to the 68 degrees of the tilt.
    const Vec2 impact{at.x + 21, ground - 2};
    for (const double spray : {40, 140}) shapes.line(impact, impact + polar(17, spray), 4, flame);
    const auto dive = shapes.transformed({.at = at, .scale = 0.62, .angle = -68});
    finned_missile(shapes, accent);
  }
}

void ctl_ic_flare(Shapes& shapes, Color accent) {
  const Vec2 source{0, 44};
  for (const double x : {-16, 0, 16}) shapes.line({x * 0.6, 44}, {x, 64}, 4, fin.faded(0.6));
  for (const Vec2 flare : {Vec2{-46, -16}, {0, -44}, {46, -16}}) {
    shapes.shaded_line({source, accent.faded(0.2)}, {flare, accent}, 7);
    // Glow, flame and white core share a centre and must be drawn from the largest to the
    // smallest.
    shapes.disc(flare, 28, Paint::radial(accent, accent.faded(0)));
    shapes.disc(flare, 13, flame);
    shapes.disc(flare, 7, white);
  }
}

void ctl_ic_turbo(Shapes& shapes, Color accent) {
  double tip = 10;
  for (const double opacity : {1.0, 0.72, 0.44}) {
    // Each chevron's tip is 33 above the one before, at y 10, -23 and -56, and fainter.
    const auto upward = shapes.transformed({.at = {0, tip}, .angle = 90});
    mirrored(shapes, {{-22, 0}, {-54, -48}, {-32, -48}, {0, 0}}, accent.faded(opacity));
    tip -= 33;
  }
}

// Takes an accent so that it has the same signature as the other icons, but paints in white.
void ctl_ic_return(Shapes& shapes, Color) {
  ui_symbol(shapes, Symbol::retry, {0, 4}, 124, white);
}

}  // namespace parvaz
