#pragma once

#include <array>
#include <vector>

#include "base/piece_kinds.hpp"
#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// One placed piece of a base, of any of the 59 kinds; its row says how it differs. While the editor's panel
// stands it is an editor item: it is bought when made and refunded when deleted, follows the finger while
// held, falls onto its support when let go, and is deleted when let go over the trash. Otherwise it stands as
// it was placed.
class BasePiece final : public Instance, public Health {
 public:
  explicit BasePiece(const Spawn& spawn);

  const PieceKind& row() const { return kind_row; }
  bool place = true;  // held by the finger
  // For the loader: the piece rests where it was stored, and faces as it did.
  void settle_as_stored(double horizontal_scale);

 private:
  void on_step() override;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  bool editing() const;
  void follow_pointer();
  void let_go(Vec2 gui_point);
  void settle();
  bool supported() const;
  void keep_extras();
  void push_off(const Instance& partner, double step);

  const PieceKind& kind_row;
  double rest_x;              // `idd`: where it last rested; to the right of everything while it has not
  int mountain_time = 0;      // `time`: frames of overlap with a mountain since it was last held, by tens
  double range_radius = 110;  // of a balloon's circle
  double range_step = 1;
  int range_wait = 0;
  double made_depth = 0;
  std::vector<Handle<>> ledges;
  std::array<Handle<>, 2> missiles;  // a hidden launcher's, which sleep while the editor is open
  Handle<> halo;                     // a jammer's, while it rests in the editor

  TargetToken counted{*this};
  Timer count_timer{*this, [this] { counted.take(); }};
};

// `place_def_itm`: a ledge on a mountain, where a machine gun may stand.
class MountainLedge final : public Instance {
 public:
  explicit MountainLedge(const Spawn& spawn);

 private:
  void draw(Canvas& canvas) const override;
};

}  // namespace parvaz
