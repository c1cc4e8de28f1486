/*
 * Puts up a gun that is worn down by hits and pays when it is destroyed. The hit table takes from
 * its `joon`, each step reads what is left to decide on burning, smoke or destruction, and
 * destruction leaves the ruin and settles the counts.
 */
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/hulk.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr int coins = 10;
constexpr double smoking_below = 60;
constexpr double smoking_from = 40;
constexpr double spent_at = 10;

// Frames 0 and 1 are two elevations of the barrel, 2 and 3 the same after a bomb.
void batter(Target& gun, Instance&) {
  gun.frame = gun.game.cosmetic_random.whole(2, 3);
}

constexpr HitRule hits[]{{Kind::bomb, 50, Hitter::passes, batter},
                         {Kind::ter_air, 1, Hitter::destroyed},
                         {.by = Kind::obj_airplane, .damage = 100, .fatal = true},
                         {Kind::ex5_obj, 2},
                         {Kind::zed_have_obj, 100, Hitter::destroyed}};

// `top_hovezeh_obj`: a field gun that neither moves nor fires. It counts as a tank.
class ArtilleryPiece final : public Target {
 public:
  explicit ArtilleryPiece(const Spawn& spawn) : Target(spawn, "howitzer"_sprite) {
    frame = game.cosmetic_random.whole(0, 1);
    counted.take();
    take_hits(hits);
  }

 private:
  void on_step() override {
    if (joon < smoking_below) count_as_burning();
    // Smoke has a lower limit too: from 59 to 40 the gun burns and smokes, below 40 it only counts
    // as burning, and at 10 it is destroyed.
    if (joon < smoking_below && joon >= smoking_from) fx_burst(game, Fx::damage_smoke, position);
    if (joon <= spent_at) destroy();
  }

  void on_destroy() override {
    leave_ruin("howitzer_wreck"_sprite);
    burn_remains(game, position);
    enemy_blast(game, position);
    play_wreck_sound(game);
    // While `hack_danger` is set the kill still goes to `a_tank_des`, but with 0 coins, and the
    // burning count is not ended here.
    const bool withheld = battle_state(game).hack_danger;
    pay({.counter = KillCounter::a_tank_des, .coins = withheld ? 0 : coins});
    if (!withheld) stop_counting_as_burning();
  }
};

}  // namespace

void register_artillery(Registry& registry) {
  registry.add<ArtilleryPiece>(Kind::top_hovezeh_obj);
}

}  // namespace parvaz
