// The drawing of a battlefield, in three instances since it lies at three depths. They only draw: what can be
// touched is placed by the battle template.
#pragma once

#include <vector>

#include "engine/world/instance.hpp"
#include "ground/terrain/battlefield.hpp"

namespace parvaz {

// The ground as one continuous surface, with what is scattered on it, its quays and the runway.
class GroundView final : public Instance {
 public:
  explicit GroundView(const Spawn& spawn);

 private:
  void on_room_start() override;
  void draw(Canvas& canvas) const override;

  void draw_surface(Canvas& canvas, const Rect& shown) const;
  void draw_scatter(Canvas& canvas, const Rect& shown) const;
  void draw_quays(Canvas& canvas) const;

  const Battlefield field;
  const std::vector<Vec2> outline;
};

// The water, behind the shore and in front of the ships. Its waves hurry once a bomb has stirred them.
class WaterView final : public Instance {
 public:
  explicit WaterView(const Spawn& spawn);

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;

  const Battlefield field;
  std::vector<std::vector<Vec2>> beaches;  // the lines along which foam washes
  double drift = 0;                        // pixels that the waves have travelled
};

// What stands behind the battle: the airfield's buildings, and trees, lamps and rocks along the ground's
// edge.
class AirfieldView final : public Instance {
 public:
  explicit AirfieldView(const Spawn& spawn);

 private:
  void draw(Canvas& canvas) const override;

  const Battlefield field;
};

}  // namespace parvaz
