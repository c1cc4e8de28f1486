#pragma once

#include "base/battle/rival.hpp"
#include "battle/battle_state.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `draw_ui_playe_net`: the face-off before an attack. Its panels close over the screen with the rival's card
// and the player's, it opens the attack room behind them and places the rival's base there, counts down from
// six, and at "حمله!" starts the battle and slides away.
class AttackIntro final : public Instance {
 public:
  explicit AttackIntro(const Spawn& spawn);

  // What the medallion between the cards shows.
  enum class Centre { vs, count, fight };
  Centre centre_shows() const;
  int countdown_ticks() const { return sp; }
  bool started() const { return play; }
  const PlayerCard& rival_card() const { return opp; }
  const PlayerCard& own_card() const { return own; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;
  void second();
  void close_in();
  void prefetch_battle() const;

  Freeze freeze{*this};
  std::string layout;
  PlayerCard opp, own;
  double y_up = -659;
  double y_down = 1095;
  bool lok = false;
  bool sprung = false;
  bool zooming = false;
  bool placed = false;
  bool play = false;
  bool opened_sound = false;
  int sp = 0;
  int zoom_t = 0;
  int count_punch_t = 999;
  int fight_flash_t = 999;
  int anim_t = 0;
  Timer tick{*this, [this] { second(); }};
  Timer closer{*this, [this] { close_in(); }};
};

}  // namespace parvaz
