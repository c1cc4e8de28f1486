#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/munition.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

constexpr double flare_gravity = 0.1;
constexpr int burn_period = 2;      // frames
constexpr double burn_loss = 0.04;  // of its scale, each period
constexpr double burnt_out_size = 0.1;

// A decoy: `palse_obj` of the player, `palse_anime_obj` of other aircraft. It is thrown upward, sinks and
// burns down in about a second. Being fooled by it is each missile's own business.
class Flare final : public Munition {
 public:
  explicit Flare(const Spawn& spawn) : Munition(spawn, "flare"_sprite), size(random.real(1, 1.5)) {
    depth = fx_depth + 1;  // behind its own glow
    const double direction = random.real(180);
    set_motion(direction, random.real(2, 5));
    sinking.start(random.real(15, 25));
    burning.start(1);
  }

 private:
  bool is_players() const { return kind == Kind::palse_obj; }

  void on_step() override {
    if (is_players()) fx_burst(game, Fx::flare_glow, position);
  }

  void burn_down() {
    size -= burn_loss;
    if (size < burnt_out_size) return destroy();
    scale = {size, size};
    burning.start(burn_period);
    if (is_players()) return;
    game.particles.effect(Effect::flare, position, effect_size::small, rgb(0xFFFF00), EffectLayer::below);
  }

  double size;
  Timer sinking{*this, [this] { gravity = flare_gravity; }};
  Timer burning{*this, [this] { burn_down(); }};
};

}  // namespace

void register_flares(Registry& registry) {
  registry.add<Flare>(Kind::palse_obj);
  registry.add<Flare>(Kind::palse_anime_obj);
}

}  // namespace parvaz
