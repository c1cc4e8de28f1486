#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// Whatever is on a battlefield for its looks. It is never counted, pays nothing and takes no notice of a
// freeze. It stands in the landscape's light, which sets it apart from the units.
class Scenery : public Instance {
 protected:
  Scenery(const Spawn& spawn, SpriteName look);

  // For what moves along the ground, in its end step: it rises and falls with the ground beneath it, and
  // leans with the slope.
  void follow_ground();
  // Leaves the last frame of its sprite lying for a while.
  void leave_remains() const;
};

}  // namespace parvaz
