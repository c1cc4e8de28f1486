// What can be flown into. None of it moves, and nothing destroys it.
#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

class Battlefield;

// `t2_obj`: one narrow column of solid ground. Its position is the middle of its top and its scale is its
// size. It is invisible: `GroundView` draws all of them as one.
class GroundTile final : public Instance {
 public:
  explicit GroundTile(const Spawn& spawn);
};

// `mrsad_green_obj`: a solid shelf of ground that a room places by hand, by the middle of its top, with a
// `size = [width, height]`. Bullets pass through it.
class GroundSlab final : public Instance {
 public:
  explicit GroundSlab(const Spawn& spawn);

 private:
  void draw(Canvas& canvas) const override;
};

// A mountain as a room file describes it.
struct MountainForm {
  explicit MountainForm(const Property& table);

  double half_width() const;
  // As low as the lowest surface beneath it, so that no corner hangs in the air.
  Vec2 foot(const Battlefield& field) const;

  double x;
  bool massif;  // broad and low, not a peak
  double height;
};

// `ko10_obj`: a mountain, placed by the middle of its foot. It destroys the aircraft and munitions that touch
// it, whatever their health.
class Mountain final : public Instance {
 public:
  explicit Mountain(const Spawn& spawn);
};

}  // namespace parvaz
