#pragma once

#include <memory>
#include <optional>

#include "engine/geometry.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Game;

enum class BattleType { campaign, air_force, operation, endless, convoy, duel, base_attack, practice };

// What follows the loss of the player's aircraft.
enum class AfterLoss { continue_offer, defeat, nothing };

// What sets one battle apart from another. Only `battle_rules` knows which room is which.
struct BattleRules {
  bool is_base_battle() const { return type == BattleType::base_attack || type == BattleType::practice; }
  // Fought against a clock, for a reward.
  bool is_timed() const { return is_base_battle() || type == BattleType::convoy; }

  BattleType type = BattleType::campaign;
  std::optional<int> level;           // of the campaign or the air force
  std::optional<int> borrowed_level;  // the number that a battle outside both goes by
  int operation = 0;                  // which of the three, in the order of the save file
  AfterLoss after_loss = AfterLoss::continue_offer;
  bool burns_fuel = true;
  bool burns_fuel_by_time = true;  // the second kind of use, in a battle that began in the air
  std::optional<int> forced_jet;
  bool hands_over_to_helicopter = false;  // at the first landing
  bool marks_every_win = false;           // with a `kado_obj`, though it keeps no record
};

BattleRules battle_rules(Room room);
// Of the current room.
BattleRules battle_rules(Game& game);

enum class ShotClass { missile, shell, bullet };

// What a type of battle adds to its rules: the say that it has in the fighting, and what it reports when the
// battle ends. This base is a battle that adds nothing; a game mode installs its own.
class BattleMode {
 public:
  virtual ~BattleMode() = default;

  // Whether a landing with no target left wins.
  virtual bool landing_may_win(Game&) const { return true; }
  // The `timer` of the spawner `creat_anime`, 0 without one, and its say over each enemy shot.
  virtual double endless_timer(Game&) const { return 0; }
  virtual bool endless_fire_ok(Game&, ShotClass, Vec2) { return true; }

  virtual void on_continued(Game&) {}
  virtual void on_won(Game&) {}
  // Pays what a won battle of this type is worth beyond its level, once; the coins paid.
  virtual int pay_victory_reward(Game&) { return 0; }
  virtual void on_lost(Game&) {}
  // The player leaves an end screen, or gives the battle up from the pause overlay.
  virtual void on_left(Game&, bool /*won*/) {}
};

void install_battle_mode(Game& game, BattleType type, std::unique_ptr<BattleMode> mode);
// Of the current room.
BattleMode& battle_mode(Game& game);

}  // namespace parvaz
