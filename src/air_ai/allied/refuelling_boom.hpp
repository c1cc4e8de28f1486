#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

class Jet;

// `lol_ful`: the flying boom under the tanker `air_747`. While the jet is within reach and its tank is not
// full, the boom's tip `targ_ful1` and the jet's receptacle `targ_ful11` are shown; when the receptacle
// meets the tip the jet is refuelled (`tekup` 6) at half a percent a frame, held under the tanker. At 99 it
// flies on and the markers rest for a while.
//
// The tanker faces the way that the jet flies to refuel it: west while its `scale.x` is negative.
class RefuellingBoom final : public Instance {
 public:
  explicit RefuellingBoom(const Spawn& spawn);

  static constexpr double length = 100;         // px, from the hinge to the tip
  static constexpr double within_reach = 1000;  // px, from the jet to the boom
  static constexpr double contact_reach = 26;   // px between the receptacle and the tip
  static constexpr double fill_rate = 0.5;      // percent a frame
  static constexpr double full_at = 99;
  static constexpr int rest_frames = 100;

  // Where the tip is and where the receptacle of a jet at `jet_at` flying `heading` is.
  Vec2 tip() const;
  // The way that a jet faces under it, and whether it takes one now or rests after the last.
  double refuel_heading() const { return westward ? 180 : 0; }
  bool ready() const { return resting == 0 && visible; }
  static Vec2 receptacle_of(Vec2 jet_at, double heading);

 private:
  void on_step() override;
  void on_clean_up() override;
  void draw(Canvas& canvas) const override;

  void follow_tanker(const Instance& tanker);
  void show_markers(bool shown);
  void place_markers(Vec2 tip_at, Vec2 receptacle_at);
  void hold_jet(Instance& jet, const Instance& tanker);
  void finish();

  bool westward = true;  // the tanker's facing, and the jet's while it is refuelled
  bool sounded = false;  // for this approach
  int resting = 0;       // frames
  double drawn_length = length;
  double flicker = 0;
  Handle<> tip_marker;
  Handle<> receptacle_marker;
};

}  // namespace parvaz
