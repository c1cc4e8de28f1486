#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `moj_obj`: the ring of a shock wave, which grows and is gone. Whatever it hurts has its own rule for that.
class ShockRing final : public Instance {
 public:
  explicit ShockRing(const Spawn& spawn, double last_scale = 2);

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;

  double final_scale;
};

}  // namespace parvaz
