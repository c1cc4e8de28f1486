// All sizes here are design units about the node's centre.
#include "campaign/map/map_node.hpp"

#include "campaign/map/map_style.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/kept_picture.hpp"
#include "core/ui/plates.hpp"

namespace parvaz {
namespace {

constexpr double node_r = 15;
// The glow is the widest part of a plate, beyond the brackets at 1.45, so it also sets the box of
// the kept picture.
constexpr double glow_reach = 1.75;  // radii
constexpr double pill_height = 22;
// `draw_pill` adds 38 to the width of its text, which leaves 32 for the text itself.
constexpr Rect pill_room = Rect::around({}, {70, pill_height});  // holds the widest pill
constexpr double silver_flag_share = 0.45;                       // of a level's stars

struct PillColors {
  Paint face;
  Color edge;
  Color star;
  Color text;
};

constexpr PillColors full_pill{Paint::vertical(MapColors::highlight, MapColors::accent), MapColors::highlight,
                               Palette::gold_dark, Palette::text_on_gold};
constexpr PillColors started_pill{MapColors::ink_face, MapColors::accent, MapColors::accent, Palette::text};
constexpr PillColors empty_pill{MapColors::ink_face, Palette::unlit, Palette::unlit, Palette::text_dim};

// The factors multiply: an open, selected boss at scale 1 gets 15 * 1.2 * 1.3 = 23.4, a plain
// locked level 12.75.
double radius_of(const MapNode& node) {
  return node_r * (node.open ? 1 : 0.85) * (node.level.boss ? 1.2 : 1) * (node.selected ? 1.3 : 1) *
         node.scale;
}

Color accent_of(const MapNode& node) {
  if (!node.open) return MapColors::locked_edge;
  return node.level.boss ? Palette::red : MapColors::accent;
}

// Draws in design units about the pixel nearest to a point of the GUI, so that stamps stay sharp.
DrawScope<Shapes::Pen> place_on_pixel(Canvas& canvas, Vec2 at) {
  const double density = canvas.pixels_per_unit();
  // Rounds in pixels and converts back: at 1.5 pixels a unit, 10.5 becomes 15.75, then 16, and is
  // drawn at 10.67.
  return canvas.transformed(
      design_units_at(Vec2{std::round(at.x * density), std::round(at.y * density)} / density));
}

// The whole map shows 77 nodes in a handful of looks, so each look is kept as a picture. What is `moving` is
// drawn afresh.
template <std::invocable Painter>
void stamp(Canvas& canvas, std::uint64_t look, bool moving, const Rect& box, const Painter& paint) {
  // A kept picture is found by its look alone, so whatever changes beyond the look has to be
  // painted directly.
  if (moving) return paint();
  draw_kept(canvas, look, box, paint);
}

void draw_signals(Canvas& canvas, const MapNode& node, double radius, double pulse) {
  if (node.rings) {
    const double spread = *node.rings;
    // Halfway through, this ring is at 3.5 radii and half faded. It reaches zero opacity as
    // `spread` reaches 1, so it doesn't vanish with a jump.
    map_octagon_line(canvas, {}, radius * mix(1.5, 5.5, spread), 3, MapColors::accent.faded(1 - spread));
    map_octagon_line(canvas, {}, radius * mix(1.5, 4, spread), 2, MapColors::highlight.faded(1 - spread));
  }
  if (node.selected) {
    ui_brackets(canvas, square_round({}, radius * (1.45 + 0.12 * pulse)), 0, radius / 2, 2,
                MapColors::highlight);
  } else if (node.open && node.level.entry.is_new) {
    map_octagon_line(canvas, {}, radius * mix(1.2, 2, pulse), 2, Palette::green.faded(1 - pulse));
  }
}

// Paints from back to front: the face has to come after the glow, which would otherwise tint it,
// and before the edges and the lock.
void draw_plate(Canvas& canvas, const MapNode& node, double radius) {
  const Color accent = accent_of(node);
  if (node.open) map_octagon(canvas, {}, glow_reach * radius, accent.faded(node.selected ? 0.28 : 0.12));
  // A selected boss goes without these, because `draw_signals` puts its own brackets at about the
  // same distance.
  if (node.open && node.level.boss && !node.selected) {
    ui_brackets(canvas, square_round({}, radius * 1.45), 0, radius / 2, 1.6, accent.faded(0.7));
  }
  if (node.level.entry.is_gate) {
    map_octagon_line(canvas, {}, 1.22 * radius, 1.5, MapColors::highlight.faded(node.open ? 0.75 : 0.35));
  }
  map_octagon(canvas, {}, radius, Paint::vertical(node.open ? rgb(0x28304A) : rgb(0x181C2A), rgb(0x080B14)));
  map_octagon_line(canvas, {}, radius, 1.8, accent);
  map_octagon_line(canvas, {}, 0.76 * radius, 0.8, accent.faded(0.25));
  if (!node.open) map_lock(canvas, {}, 1.1 * radius, Palette::text_dim);
}

// About its own centre.
void draw_pill(Canvas& canvas, const StarPill& pill) {
  // Goes by the stars shown so far, not by the real total, so a pill turns gold only as its last
  // star is counted.
  const bool full = pill.shown_total >= pill.max;
  const PillColors& colors = full ? full_pill : pill.shown_total > 0 ? started_pill : empty_pill;
  const TextStyle style{.size = map_small_text, .color = colors.text, .align = Align::left, .shadow = 0};
  // The 38 is made up of 25 to the left of the text, where the star sits, and 13 to its right.
  const Rect box = Rect::around({}, {ui_text_width(canvas, pill.text, style) + 38, pill_height});
  ui_plate(canvas, box,
           {.cut = 6, .face = colors.face, .edge = colors.edge, .edge_width = 1.2, .highlight = 0});
  // At the top of its pop the star has a radius of 13.6 and sticks out of the pill, whose half
  // height is 11.
  map_star(canvas, {box.left + 13, 0}, 8.5 * (1 + 0.6 * pill.star_pop), colors.star);
  ui_text(canvas, pill.text, {box.left + 25, 0}, style);
}

void draw_difficulty_dots(Canvas& canvas, const LevelStars& stars, double y) {
  for (int row = 0; row < difficulty_count; ++row) {
    // Rows count from 0 and row 1 lies below the node's centre, while `stars.on` counts from 1.
    const Vec2 at{10.0 * (row - 1), y};
    canvas.disc(at, 4.4, Palette::night.faded(0.7));
    canvas.disc(at, 3.4, stars.on(row + 1) > 0 ? Palette::difficulty[row] : Palette::unlit);
  }
}

void draw_flag(Canvas& canvas, const MapLevel& level, Vec2 foot, double milliseconds) {
  // Of 10 stars, 5 are enough for silver. A perfect level is tested first below, since it passes
  // this test too.
  const bool silver = level.total >= silver_flag_share * level.entry.max_stars;
  const Color color = level.perfect() ? MapColors::highlight : silver ? Palette::text : rgb(0xCD7F46);
  const Vec2 top = foot - Vec2{0, 22};
  // The level's number shifts the phase, so that neighbouring flags don't wave in step. One wave
  // takes about a second.
  const double wave = 2.5 * std::sin(0.006 * milliseconds + level.entry.number - 1);
  canvas.line(foot, top, 1.5, Palette::text_dim);
  canvas.triangle(top, top + Vec2{16, 5 + wave}, top + Vec2{0, 10}, color);
}

}  // namespace

void MapNode::draw_body(Canvas& canvas, double pulse) const {
  const auto place = place_on_pixel(canvas, at);
  const double radius = radius_of(*this);
  // The key names what alters a resting plate. Selection and scale change the radius but are not
  // in the key, so those nodes count as moving.
  stamp(canvas, picture_key("map node", {open, level.boss, level.entry.is_gate}), selected || scale != 1,
        square_round({}, glow_reach * radius), [&] { draw_plate(canvas, *this, radius); });
  draw_signals(canvas, *this, radius, pulse);
  // A locked node has its lock from `draw_plate` in place of the number.
  if (!open) return;
  ui_text(canvas, level.entry.number, {},
          {.size = 1.45 * radius, .color = selected ? MapColors::highlight : Palette::text, .shadow = 0.6});
}

void MapNode::draw_marks(Canvas& canvas, double milliseconds) const {
  const double radius = radius_of(*this);
  const double pill_scale = selected ? 1.15 : 1;
  const double pill_top = radius + 6;
  // The block ends both scopes of the pill before the next one is placed about the node.
  if (open) {
    // The pill is drawn about its own centre: under a radius of 15 its top is at 21 and its centre
    // at 32. `at` is in GUI units, hence the `ks`.
    const auto place = place_on_pixel(canvas, at + Vec2{0, pill_top + pill_scale * pill_height / 2} * ks);
    const auto enlarged = canvas.transformed({.scale = pill_scale});
    // Text and colours follow from these two numbers, so levels with equal counts share a picture.
    stamp(canvas, picture_key("map pill", {pill.shown_total, pill.max}), selected || pill.star_pop > 0,
          pill_room, [&] { draw_pill(canvas, pill); });
  }

  const auto place = place_on_pixel(canvas, at);
  if (open && detailed) {
    draw_difficulty_dots(canvas, level.stars, pill_top + pill_scale * pill_height + 8);
    if (level.total > 0) draw_flag(canvas, level, Vec2{0.8, -0.2} * radius, milliseconds);
  }
  // Marks stack upwards from here. A boss of radius 18 has its swords at -30 and its badge at -51;
  // without swords the badge moves down into their place.
  Vec2 above{0, -radius - 12};
  if (level.boss) {
    ui_symbol(canvas, Symbol::swords, above, 15, accent_of(*this));
    above.y -= 18;
  }
  if (open && level.entry.is_new) map_new_badge(canvas, Rect::around(above - Vec2{0, 3}, {44, 18}));
}

}  // namespace parvaz
