#pragma once

#include <optional>

#include "engine/world/instance.hpp"

namespace parvaz {

// The landing zone that the guide and the radar lead to: the helicopter's pad while the helicopter is flown,
// else the runway's gate; null if there is none.
Instance* guided_airfield(Game& game);
// The helicopter is flown and stands on the ground: nothing calls it home while it waits there.
bool helicopter_set_down(Game& game);

// `target_frod`: shows the way home, with a path of marching chevrons, an arrow that circles the aircraft and
// rings over the airfield. It ends when either of the two is gone, and when the helicopter has set down.
class AirfieldGuide final : public Instance {
 public:
  explicit AirfieldGuide(const Spawn& spawn);

  // From the aircraft to the airfield, smoothed; none before the first step.
  std::optional<double> bearing() const { return ang; }

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;

  // These two draw from the aircraft's place, with the airfield along x.
  void draw_path(Canvas& canvas) const;
  void draw_circling_arrow(Canvas& canvas) const;
  void draw_airfield_marks(Canvas& canvas) const;

  double seconds = 0;
  std::optional<double> ang;
  double dist = 0;
  Rect airfield;
};

}  // namespace parvaz
