#pragma once

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "engine/gfx/particles.hpp"
#include "ground/common/footing.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {

// What the enemy's walking soldiers share: turning at markers, being hurt, being thrown by a blast zone, the
// battle cry, and counting as a kill. They are no targets of the battle and pay no coins.
class FootSoldier : public Instance, public Health {
 protected:
  static constexpr double dying_joon = 10;
  static constexpr Vec2 shoulder{0, -24};  // where its shots start

  FootSoldier(const Spawn& spawn, SpriteName walk_cycle, double full_joon);

  // Stops it while play is frozen, and tells whether it is.
  bool stand_if_frozen();
  // One frame on its feet, gaining `push` pixels a frame in its direction. At a wall it scrambles up by
  // `lift`.
  void walk(double push, double lift);
  // Throws it into the air.
  void fling();
  // One frame in the air, in which the ground throws it back by `bounce` pixels.
  void tumble(double bounce);
  void cry_out();
  void on_destroy() override;

  static constexpr Spread flung_gravity{0.5, 1};

  enum class Stance { on_foot, caught_by_blast, flung };
  Stance stance = Stance::on_foot;
  int travel = 1;  // 1 east, -1 west
  Footing footing{*this};
  const BattleState& battle;

 private:
  void turn(int direction);
  void hush();

  Timer cry{*this, [this] { hush(); }};
};

// Adds to `a_human_des`, even while rewards are withheld.
void count_fallen_soldier(Game& game);

// A small red effect at a soldier's chest.
void show_soldier_hit(const Instance& soldier, Effect effect, Vec2 offset = {},
                      double size = effect_size::small);
// The red sparks of a soldier who is blown apart, in one of three small sizes.
void show_soldier_sparks(const Instance& soldier, Vec2 offset = {});

}  // namespace parvaz
