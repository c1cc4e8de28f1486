#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// `bar_star`: the player's level and the stars gathered toward the next, at a fixed place of the main menu.
class StarBar final : public Instance {
 public:
  explicit StarBar(const Spawn& spawn);

 private:
  void on_step() override;
  void draw(Canvas& canvas) const override;
};

}  // namespace parvaz
