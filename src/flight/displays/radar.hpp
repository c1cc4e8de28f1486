#pragma once

#include <span>
#include <vector>

#include "engine/world/instance.hpp"
#include "flight/displays/radar_scope.hpp"

namespace parvaz {

// `o_radar`: what lies round the aircraft, within a range that grows with the jet. It picks its marks a few
// times a second and draws them where they are now. It only reads the world, and sweeps on while play is
// frozen.
class Radar final : public Instance {
 public:
  static constexpr std::size_t blip_max = 96;

  struct Blip {
    Handle<> instance;
    RadarMark mark;
  };

  explicit Radar(const Spawn& spawn);

  double range() const { return shown_range; }
  std::span<const Blip> blips() const { return held; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  double wanted_range() const;
  void scan();

  double shown_range = wanted_range();  // in pixels
  double seconds = 0;
  std::vector<Blip> held;
  Timer next_scan{*this, [this] { scan(); }};
};

}  // namespace parvaz
