#pragma once

#include <array>

#include "engine/world/instance.hpp"
#include "ground/terrain/battlefield.hpp"

namespace parvaz {

// `draw_background`: all that lies behind the battle. The sky, in one of nineteen moods drawn at creation;
// the sun and drifting clouds; and the landscape's five bands, which trail the view the more the farther they
// are. Each layer is drawn only down to where the next one hides it, since filling pixels is what a frame
// costs.
class Backdrop final : public Instance {
 public:
  explicit Backdrop(const Spawn& spawn);

 private:
  void on_step() override { ++age; }
  void draw_begin(Canvas& canvas) const override;

  // Where the origin of a band is, under the present view. The band is opaque from there down.
  Vec2 band_origin(std::size_t band) const;
  void draw_sky(Canvas& canvas, const Rect& shown, double horizon) const;
  void draw_clouds(Canvas& canvas, const Rect& shown, double horizon) const;
  void draw_bands(Canvas& canvas, const Rect& shown) const;

  const Battlefield field;
  std::array<Color, 5> sky;  // from the top
  double lowest_edge;        // the y below which ground or water hides everything
  int age = 0;               // frames
};

}  // namespace parvaz
