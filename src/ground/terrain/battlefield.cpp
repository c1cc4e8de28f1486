/*
 * Works out the height of the ground and the place of the water for each x of a battle room. The
 * constructor reads the room file once into a profile, water stretches and a runway. From these,
 * ground_at subtracts the hill's height from the plain, since y grows downward, and blends the
 * result toward a bed below the room where there is water; is_water and outline build on it.
 */
#include "ground/terrain/battlefield.hpp"

#include "engine/world/room_file.hpp"
#include "ground/terrain/landscape.hpp"

namespace parvaz {
namespace {

// Pixels of ground between the plain and the room's bottom.
constexpr double low_room_soil = 150;
constexpr double tall_room_soil = 120;
constexpr double tall_room_height = 2000;

constexpr double runway_length = 1200;
constexpr double runway_rise = 24;  // keeps the jet's wheels, which sink into it, clear of the ground
constexpr double runway_east_gap = 200;

constexpr double sea_bed_below_room = 40;
constexpr double beach_length = 420;
constexpr double quay_length = 8;
constexpr double outline_step = 8;

}  // namespace

Battlefield::Battlefield(const RoomPlan& plan)
    : landscape(landscape_of(plan)),
      size(plan.size),
      plain(
          plan.file["ground"].number(size.y - (size.y < tall_room_height ? low_room_soil : tall_room_soil))) {
  for (const Property& item : plan.file["terrain"].items) {
    const std::optional<Vec2> point = item.point();
    // Keeps x strictly rising, which the search and the division in height_at rely on; a point
    // that isn't east of the last one kept is dropped.
    if (point && (profile.empty() || point->x > profile.back().x)) profile.push_back(*point);
  }
  for (const Property& item : plan.file["water"].items) {
    const std::optional<Vec2> ends = item.point();
    if (!ends || ends->x >= ends->y) continue;
    // Water that reaches an end of the room has no shore there.
    waters.push_back({ends->x <= 0 ? -margin : ends->x, ends->y >= size.x ? size.x + margin : ends->y});
  }
  if (plan.file["runway"].flag(plan.file["start"].text("runway") == "runway")) {
    const double east = size.x - runway_east_gap;
    runway = Rect{east - runway_length, plain - runway_rise, east, plain};
  }
}

double Battlefield::ground_at(double x) const {
  // In a room 1000 high with the default ground, the plain is at 850 and the bed at 1040, so level
  // land halfway down a beach sinks to 945.
  return mix(plain - height_at(x), size.y + sea_bed_below_room, basin_at(x));
}

bool Battlefield::is_water(double x) const {
  return basin_at(x) > 0 && ground_at(x) > water_level();
}

std::vector<Vec2> Battlefield::outline() const {
  std::vector<Vec2> corners;
  for (double x = -margin; x <= size.x + margin; x += outline_step) {
    const Vec2 point{x, ground_at(x)};
    const std::size_t count = corners.size();
    // Drops the middle of three equal heights, so a flat run keeps just its two ends.
    if (count >= 2 && corners[count - 1].y == point.y && corners[count - 2].y == point.y) corners.pop_back();
    corners.push_back(point);
  }
  return corners;
}

double Battlefield::height_at(double x) const {
  if (profile.empty()) return 0;
  const auto next =
      std::partition_point(profile.begin(), profile.end(), [x](Vec2 point) { return point.x <= x; });
  // West of the first point that point's height holds, as the last one's does to the east.
  if (next == profile.begin()) return next->y;
  const Vec2 last = *std::prev(next);
  if (next == profile.end()) return last.y;
  return mix(last.y, next->y, smoothstep((x - last.x) / (next->x - last.x)));
}

// How far the ground has sunk toward the sea bed, from 0 to 1.
double Battlefield::basin_at(double x) const {
  for (const Stretch& water : waters) {
    if (!water.contains(x)) continue;
    const double shore = landscape.quay ? quay_length : beach_length;
    // An end outside the room counts as a full shore away, so the ground doesn't rise toward it.
    const double from_west = water.west > 0 ? x - water.west : shore;
    const double from_east = water.east < size.x ? water.east - x : shore;
    return smoothstep(clamp01(std::min(from_west, from_east) / shore));
  }
  return 0;
}

}  // namespace parvaz
