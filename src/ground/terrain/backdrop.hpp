#pragma once

#include <array>

#include "engine/world/instance.hpp"
#include "ground/terrain/battlefield.hpp"

namespace parvaz {

// `draw_background`: all that lies behind the battle. The sky, in one of nineteen moods drawn at creation;
// the sun and drifting clouds; and the landscape's five bands, which trail the view the more the farther they
// are. Each layer is drawn only down to where the next one hides it, since filling pixels is what a frame
// costs. A look with weather adds rain, a layer of it behind the battle and one in front, and lightning that
// strikes in the sky now and then and lights the land for a moment.
class Backdrop final : public Instance {
 public:
  explicit Backdrop(const Spawn& spawn);

 private:
  void on_step() override;
  void on_clean_up() override;
  void draw_begin(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  // Where the origin of a band is, under the present view. The band is opaque from there down.
  Vec2 band_origin(std::size_t band) const;
  void draw_sky(Canvas& canvas, const Rect& shown, double horizon) const;
  void draw_clouds(Canvas& canvas, const Rect& shown, double horizon) const;
  void draw_bands(Canvas& canvas, const Rect& shown) const;
  void draw_rain(Canvas& canvas, const Rect& shown, std::size_t layer, Vec2 scroll) const;
  void draw_lightning(Canvas& canvas, const Rect& shown, double horizon) const;
  // How brightly the present stroke of lightning lights things, from 0 to 1.
  double flash() const;

  const Battlefield field;
  std::array<Color, 5> sky;  // from the top
  double lowest_edge;        // the y below which ground or water hides everything
  int age = 0;               // frames
  int next_strike = 0;       // frames to the next stroke of lightning
  int since_strike = -1;     // frames since the last one; negative before the first
  double strike_across = 0;  // where it struck, as a share of the view's width
  int bolt_frame = 0;
  int thunder_after = 0;  // frames from the stroke to its thunder
};

}  // namespace parvaz
