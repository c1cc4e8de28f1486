#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.hpp"

namespace parvaz {

struct Landscape;
struct RoomPlan;

// The lie of the land in a battle room, as its file describes it; see assets/rooms/README.md. Both the solid
// tiles and the drawing come from here, so what is seen is what is hit. What a file leaves out or gets wrong
// takes its default.
class Battlefield {
 public:
  // A stretch of the room from west to east.
  struct Stretch {
    double west = 0;
    double east = 0;

    bool contains(double x) const { return x >= west && x <= east; }
  };

  // The land runs on this far beyond both ends of the room, but not as far as the camera's sweep.
  static constexpr double margin = 560;

  explicit Battlefield(const RoomPlan& plan);

  // The y of the ground's top, which under water is below the room.
  double ground_at(double x) const;
  // The y on which something stands or floats.
  double surface_at(double x) const { return is_water(x) ? water_level() : ground_at(x); }
  bool is_water(double x) const;
  double water_level() const { return plain + 10; }

  // The ground's top as a line from west to east, with corners only where it bends.
  std::vector<Vec2> outline() const;

  const Landscape& landscape;
  Vec2 size;
  double plain;               // the y of level ground
  std::vector<Vec2> profile;  // x and height above the plain, joined by smooth slopes
  std::vector<Stretch> waters;
  std::optional<Rect> runway;

 private:
  double height_at(double x) const;
  double basin_at(double x) const;
};

}  // namespace parvaz
