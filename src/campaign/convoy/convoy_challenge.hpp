// The convoy challenge: its loader, its start button, and the controller of its room, which sends the convoy,
// counts its lives and pays a reward for every cycle of the countdown that the player survives.
#pragma once

#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

class Game;
class Registry;
struct BattleState;

inline constexpr int convoy_lives = 7;
inline constexpr int convoy_cycle_reward = 200;
inline constexpr int convoy_cycle_steps = 3482;  // from 0:59 down to 0:01

// `control_anime_new`.
class ConvoyController final : public Instance {
 public:
  explicit ConvoyController(const Spawn& spawn);

  int minutes = 0;
  int seconds = 59;
  int ms = 2;
  bool g = false;  // the payout has been made

 private:
  void on_step() override;
  void send_unit();
  void raise_sandstorm();

  BattleState& battle;
  Timer spawner{*this, [this] { send_unit(); }};
  Timer sandstorm{*this, [this] { raise_sandstorm(); }};
};

// What both ways into the convoy's room do before they go there: they write the sortie, set the difficulty
// to easy outside the tutorial and fetch the battle's pictures.
void prepare_convoy(Game& game);

void register_convoy_challenge(Registry& registry);

}  // namespace parvaz
