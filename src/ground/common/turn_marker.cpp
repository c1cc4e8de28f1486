#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "ground/register_ground.hpp"

namespace parvaz {
namespace {

// An unseen post, placed by its foot. Units that drive or walk into a `com_obj` turn east, and at a
// `back_obj` west.
class TurnMarker final : public Instance {
 public:
  explicit TurnMarker(const Spawn& spawn) : Instance(spawn) {
    visible = false;
    set_mask({-16, -160, 16, 0});
    anchor();
  }
};

}  // namespace

void register_turn_markers(Registry& registry) {
  registry.add<TurnMarker>(Kind::com_obj);
  registry.add<TurnMarker>(Kind::back_obj);
}

}  // namespace parvaz
