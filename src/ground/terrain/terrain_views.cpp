/*
 * Draws the ground, the water and the airfield of one battlefield. Each view builds its own
 * Battlefield from the same room plan, so their heights agree. Outlines and beaches are worked out
 * at construction, while scatter and props are rolled again at each draw from seeds that don't
 * change. Only the water moves: on_step advances its drift, from which draw derives both the
 * waves' positions and their swell.
 */
#include "ground/terrain/terrain_views.hpp"

#include <utility>

#include "core/kinds.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "ground/terrain/depths.hpp"
#include "ground/terrain/landscape.hpp"
#include "ground/terrain/strips.hpp"

namespace parvaz {
namespace {

constexpr double prop_pitch = 330;         // pixels
constexpr double prop_reach = 100;         // from a prop's or a scattered thing's middle to its side, at most
constexpr double airfield_clearing = 420;  // pixels around the runway where nothing grows

// Rows of scattered things, larger as they come nearer. Only on hills do the last rows come into view.
struct ScatterRow {
  double below_edge;
  double scale;
  double pitch;
  Color shade;
};
constexpr ScatterRow scatter_rows[] = {{62, 0.7, 420, white},           {106, 1.05, 510, rgb(0xE4E0E4)},
                                       {190, 1.25, 400, rgb(0xD0CCD4)}, {280, 1.45, 380, rgb(0xC8C4CC)},
                                       {390, 1.65, 400, rgb(0xC8C4CC)}, {520, 1.85, 420, rgb(0xC8C4CC)}};

constexpr double calm_wave_speed = 0.25;    // pixels a frame
constexpr double stirred_wave_speed = 0.1;  // more for each unit of the surface's animation speed
constexpr double foam_below_surface = 6;
constexpr double swell_height = 1.5;
constexpr double swell_wavelength = 45;  // pixels of drift

bool is_dry(const Battlefield& field, double x) {
  // Looks at the thing's two sides, not its middle: where wide water starts at 1000, a spot at 950
  // is wet because its east side is at 1050.
  return std::none_of(field.waters.begin(), field.waters.end(), [x](const Battlefield::Stretch& water) {
    return water.contains(x - prop_reach) || water.contains(x + prop_reach);
  });
}

}  // namespace

// The outline is computed from the field, so the field must stay declared before it.
GroundView::GroundView(const Spawn& spawn)
    : Instance(spawn), field(world.room_plan()), outline(field.outline()) {
  depth = ground_depth;
}

// A battlefield without a status display, which usually sees to this, needs a sky too.
void GroundView::on_room_start() {
  world.ensure(Kind::draw_background);
}

void GroundView::draw(Canvas& canvas) const {
  const Rect shown = canvas.visible().grown(2);
  draw_surface(canvas, shown);
  draw_scatter(canvas, shown);
  draw_quays(canvas);
  if (field.runway) canvas.sprite(field.landscape.runway, field.runway->top_left());
}

// Each straight piece of the outline carries its slice of the strip, sheared to its slope.
void GroundView::draw_surface(Canvas& canvas, const Rect& shown) const {
  // The search starts at the second corner, so there is always one before it to serve as the
  // piece's west end. The first piece found is the one that reaches into view from the left.
  auto east = std::partition_point(outline.begin() + 1, outline.end(),
                                   [&](Vec2 corner) { return corner.x < shown.left; });
  for (; east != outline.end() && std::prev(east)->x < shown.right; ++east) {
    const Vec2 west = *std::prev(east);
    const double slope = (east->y - west.y) / (east->x - west.x);
    // The height the piece's line would have at x = 0, to which the shear adds slope times x. From
    // (100, 850) to (180, 810) the slope is -0.5 and the edge 900, which comes back to 810 at x =
    // 180.
    const double edge = west.y - slope * west.x;
    // Measured from the higher end, so that the ground reaches the bottom of the view along the
    // whole piece.
    const double thickness = shown.bottom - std::min(west.y, east->y);
    const auto sloping = canvas.sheared(slope);
    draw_ground(canvas, field.landscape, {west.x, edge, east->x, edge + thickness});
  }
}

void GroundView::draw_scatter(Canvas& canvas, const Rect& shown) const {
  for (const ScatterRow& row : scatter_rows) {
    // The row's depth doubles as its seed, so rows need different whole values here or they would
    // roll the same dice.
    const auto seed = static_cast<std::uint64_t>(row.below_edge);
    for_each_spot(
        shown.left - prop_reach, shown.right + prop_reach, row.pitch, seed, [&](double x, Random& dice) {
          // Leaving early shifts nothing else, since each cell has its own dice.
          if (!is_dry(field, x)) return;
          const Vec2 at{x, field.ground_at(x) + row.below_edge * dice.real(0.9, 1.2)};
          canvas.sprite(
              field.landscape.scatter, at,
              {.frame = dice.whole(0, 59), .scale = row.scale * dice.real(0.75, 1.15), .color = row.shade});
        });
  }
}

void GroundView::draw_quays(Canvas& canvas) const {
  for (const Battlefield::Stretch& water : field.waters) {
    canvas.sprite(field.landscape.quay, {water.west, field.ground_at(water.west)});
    // The same wall mirrored, to face the water from the other shore.
    canvas.sprite(field.landscape.quay, {water.east, field.ground_at(water.east)}, {.scale = {-1, 1}});
  }
}

WaterView::WaterView(const Spawn& spawn) : Instance(spawn), field(world.room_plan()) {
  depth = water_depth;
  // Without a beach there is no foam line; the list stays empty and draw skips it.
  if (field.landscape.quay) return;
  std::vector<Vec2> beach;
  for (const Vec2 corner : field.outline()) {
    // Keeps the part of each slope between 6 pixels under the surface and the room's bottom. The
    // deep middle breaks the run, so two shores give two separate lines.
    if (field.is_water(corner.x) && corner.y > field.water_level() + foam_below_surface &&
        corner.y < field.size.y) {
      beach.push_back(corner);
    } else if (!beach.empty()) {
      beaches.push_back(std::exchange(beach, {}));
    }
  }
}

void WaterView::on_step() {
  double stir = 0;
  // The liveliest surface sets the pace for all the water; with none, the waves keep their calm
  // speed. A speed of 2 gives 0.45 pixels a frame.
  for (const Instance& surface : world.each(Kind::water_obj971))
    stir = std::max(stir, surface.animation_speed);
  drift += calm_wave_speed + stir * stirred_wave_speed;
}

void WaterView::draw(Canvas& canvas) const {
  const double level = field.water_level();
  const double bottom = canvas.visible().bottom + 2;
  // Tied to drift and not to time, so stirred water also swells faster. In a calm, one swell takes
  // 180 frames.
  const double swell = swell_height * std::sin(drift * 2 * std::numbers::pi / swell_wavelength);
  for (const Battlefield::Stretch& water : field.waters) {
    const auto draw_surf = [&](Vec2 at) {
      draw_strip(canvas, field.landscape.surf, at, water.west, water.east, at.y + 10);
    };
    // One surf line goes behind the water and one in front. They drift in opposite directions, and
    // one rises while the other sinks.
    draw_surf({-drift * 0.7, level - 3 - swell});
    draw_strip(canvas, field.landscape.water, {drift * 0.5, level + 2}, water.west, water.east, bottom);
    draw_surf({drift, level + 1 + swell});
  }
  for (const std::vector<Vec2>& beach : beaches) {
    // Widest and faintest first, so the bright core ends up on top. With the swell between -1.5
    // and 1.5, the middle line is 16 to 28 wide and the core 12 down to 6.
    canvas.polyline(beach, 46, white.faded(0.12));
    canvas.polyline(beach, 22 + swell * 4, white.faded(0.25));
    canvas.polyline(beach, 9 - swell * 2, white.faded(0.85));
  }
}

AirfieldView::AirfieldView(const Spawn& spawn) : Instance(spawn), field(world.room_plan()) {
  depth = airfield_depth;
}

void AirfieldView::draw(Canvas& canvas) const {
  const Rect shown = canvas.visible().grown(prop_reach);
  for_each_spot(shown.left, shown.right, prop_pitch, static_cast<std::uint64_t>(field.size.x),
                [&](double x, Random& dice) {
                  // Has no eastern limit, as the runway lies near the room's east end. In a room
                  // 6000 wide it starts at 4600, and props stop at 4180.
                  const bool on_airfield = field.runway && x > field.runway->left - airfield_clearing;
                  // About three in ten of the remaining cells stay empty, the same ones at each
                  // draw.
                  if (on_airfield || !is_dry(field, x) || dice.chance(0.3)) return;
                  // On a slope it stands as low as its lower side, so that no root hangs in the air.
                  const double foot = std::max(field.ground_at(x - 25), field.ground_at(x + 25)) + 2;
                  canvas.sprite(field.landscape.prop, {x, foot},
                                {.frame = dice.whole(0, 59), .scale = dice.real(0.8, 1.1)});
                });
  if (field.runway) canvas.sprite(field.landscape.airfield, field.runway->top_left());
}

}  // namespace parvaz
