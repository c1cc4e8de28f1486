#pragma once

#include <algorithm>

#include "battle/battle_mode.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

// Each landing before the one that won costs a star.
constexpr int stars_for_landings(int number_tikup) {
  return std::clamp(4 - number_tikup, 0, 3);
}

// What a win is worth, handed out in step with the victory screen: the level's record, the stars one by one,
// then the coins. `settle` does at once whatever is still to come, so the player gets the same however soon
// the screen is left.
class VictoryPayout {
 public:
  explicit VictoryPayout(Instance& screen);

  void start();
  // Further calls do nothing.
  void settle();

  int stars() const { return stars_won; }
  int stars_awarded() const { return awarded; }
  // The coins that the screen promises so far.
  int reward() const;

 private:
  void commit_level();
  bool commit_campaign_level(int level);
  void award_star();
  void record_operation();
  void pay_operation();
  void pay_level_reward();
  void pay_base_reward();

  Game& game;
  const Vec2 screen_position;
  const BattleRules rules;
  int stars_won = 0;
  int awarded = 0;
  int kado = 0;  // the level's reward, and a bonus for each star
  int base_reward = 0;
  bool record_rose = false;
  bool unsettled = false;

  Timer commit_delay;
  Timer operation_delay;  // before the stars' timer, which arms it, so that it waits its full time
  Timer star_delay;
  Timer payment_delay;
};

}  // namespace parvaz
