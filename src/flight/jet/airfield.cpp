// What the jet meets at its airfield. The landscape draws the runway, and gives it and the gate their boxes.
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"
#include "flight/register_flight.hpp"

namespace parvaz {
namespace {

// `solite_air`: bears the jet up, and ends its approach.
class Runway final : public Instance {
 public:
  explicit Runway(const Spawn& spawn) : Instance(spawn) {
    on_contact(Kind::obj_airplane, [](Instance& other) {
      if (Jet* jet = as<Jet>(&other)) jet->runway.touch_runway();
    });
  }
};

// `chatr_obj`: the drag chute. It opens, fills and falls away in the time of a roll-out.
class DragChute final : public Instance {
 public:
  explicit DragChute(const Spawn& spawn) : Instance(spawn) {
    sprite = "drag_chute"_sprite;
    animation_speed = 0.75;
    depth = 101;  // just behind the ground
  }

 private:
  void on_end_step() override {
    const PlayerAircraft* jet = player_jet(world);
    if (!jet || frame >= frame_count() - 2) return destroy();
    position = jet->position;
  }
};

}  // namespace

void register_airfield(Registry& registry) {
  registry.add<Runway>(Kind::solite_air);
  registry.add<DragChute>(Kind::chatr_obj);
}

}  // namespace parvaz
