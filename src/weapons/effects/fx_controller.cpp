#include "weapons/effects/fx_controller.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/fx_tracking.hpp"
#include "weapons/pool.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

constexpr std::int64_t sweep_period_ms = 500;
// The shake moves what the room draws behind its effect layer. What lies in front, such as the weather and
// the base's front pieces, keeps still, as the cockpit and the other screen-space drawing do.
constexpr double effect_layer_depth = -1000;

// `o_control`: placed in a menu, it sees that no effect of a battle is left over.
class MenuEffectReset final : public Instance {
 public:
  explicit MenuEffectReset(const Spawn& spawn) : Instance(spawn) { fx_room_end_sweep(game); }
};

}  // namespace

FxController::FxController(const Spawn& spawn)
    : Instance(spawn),
      trail_system(game.particles.create({.depth = fx_depth})),
      shared_system(game.particles.create({.depth = fx_depth})) {
  visible = false;
}

FxController* FxController::find(Game& game) {
  return static_cast<FxController*>(game.world.first_even_suspended(Kind::obj_fx_controller));
}

FxController& FxController::ensure(Game& game) {
  FxController* controller = find(game);
  return controller ? *controller : game.world.create<FxController>(Kind::obj_fx_controller, parking_place);
}

void FxController::shake(int duration, double power) {
  shake_timer = shake_duration = duration;
  shake_power = power;
}

void FxController::on_step() {
  sweep_when_due();
  world.view_shake = next_shake_offset();
  world.shake_front = effect_layer_depth;
}

void FxController::on_clean_up() {
  world.view_shake = {};
  game.particles.destroy(trail_system);
  game.particles.destroy(shared_system);
  fx_room_end_sweep(game);
}

void FxController::sweep_when_due() {
  const std::int64_t period = game.clock.milliseconds() / sweep_period_ms;
  if (std::exchange(swept_period, period) != period) fx_tracked_update(game);
}

Vec2 FxController::next_shake_offset() {
  if (shake_timer <= 0) return {};
  --shake_timer;
  return polar(shake_power * shake_timer / shake_duration, game.cosmetic_random.whole(0, 360));
}

void register_fx_controller(Registry& registry) {
  registry.add<FxController>(Kind::obj_fx_controller);
  registry.add<MenuEffectReset>(Kind::o_control);
}

}  // namespace parvaz
