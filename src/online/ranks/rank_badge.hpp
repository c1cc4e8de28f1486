#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `darajeh_obj`: the insignia of the player's rank, 160 units square from its top-left corner; unless its
// room gives it a place it is small, at the top left. It keeps `Rank` and `darajeh_on` up to date, and
// reports the player's profile to the server once.
class RankBadge final : public Instance {
 public:
  explicit RankBadge(const Spawn& spawn);

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void show_frame(int badge_frame);
  void follow_stars();
  void report_profile();

  Timer report{*this, [this] { report_profile(); }};
};

// The frame that the room's rank badge shows; 0 when the room has none.
int shown_badge_frame(const World& world);

// `badge`: the medal of the older menus, which takes its grade from the rank badge once.
class RankMedal final : public Instance {
 public:
  explicit RankMedal(const Spawn& spawn);
};

}  // namespace parvaz
