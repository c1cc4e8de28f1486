#pragma once

#include "battle/battle_state.hpp"
#include "core/text/label.hpp"
#include "weapons/munitions/falling_bomb.hpp"

namespace parvaz {

// `Gbomb`: the bomb that the player flies. It takes over the stick and the view and freezes the battle, until
// it ends or is let go.
class GlideBomb final : public FallingBomb {
 public:
  explicit GlideBomb(const Spawn& spawn);

  // It falls on by itself. Only its own freeze is lifted.
  void return_control();

 private:
  void on_step() override;
  void on_end_step() override;
  void on_clean_up() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  void take_control();
  bool has_the_view() const { return battle.active_gbomb == self; }

  BattleState& battle = battle_state(game);
  const Handle<> self{*this};
  const Label text{"در حال هدایت بمب گلایدر"};
  bool being_controlled = true;
  Freeze freeze{*this};
};

}  // namespace parvaz
