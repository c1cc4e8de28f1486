#include "campaign/objectives/taken_target.hpp"

#include "battle/actor_look.hpp"
#include "campaign/objectives/objective_screens.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int looks = 3;  // frames, of which it shows one
constexpr Vec2 blasts[]{{0, 0}, {15, 5}, {-15, -5}, {5, -10}};

}  // namespace

TakenTarget::TakenTarget(const Spawn& spawn) : Instance(spawn) {
  sprite = "taken_compound"_sprite;
  frame = random.whole(0, looks - 1);
  counted.take();
  // The helicopter takes it as the jet does: in the air-force levels it is what the player flies.
  on_contact({Kind::obj_airplane, Kind::hilecopter_obj}, [this](Instance&) {
    if (battle_state(game).no_anim <= 1) take();
  });
}

void TakenTarget::take() {
  if (!std::exchange(p, true)) {
    counted.give_back();
    for (const Vec2 offset : blasts) world.spawn(Kind::part_ex, position + offset);
    game.particles.clear_effects();
  }
  open_objective_screen(game, Kind::win_obj1);
}

void TakenTarget::draw(Canvas& canvas) const {
  draw_self(canvas);
  if (counted.counted()) draw_target_pointer(canvas, *this);
}

}  // namespace parvaz
