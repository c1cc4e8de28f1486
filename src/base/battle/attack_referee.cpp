#include "base/battle/attack_referee.hpp"

#include <cmath>

#include "base/battle/rival.hpp"
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "online/battle_records.hpp"

namespace parvaz {

namespace {

// A won attack on a rival is reported, its answer kept in the battle record, and the rival's turn is over.
class BaseAttackMode final : public BattleMode {
 public:
  void on_left(Game& game, bool won) override {
    if (!won) return;
    CurrentRival& rival = game.state<CurrentRival>();
    if (rival.user_id != 0) battle_report_result(game, rival.user_id, true);
    rival.clear();
  }
};

}  // namespace

AttackReferee::AttackReferee(const Spawn& spawn) : Instance(spawn) {
  install_battle_mode(game, BattleType::base_attack, std::make_unique<BaseAttackMode>());
  rival_attack = world.room() == Room::desghi_room_attack;
  if (rival_attack) rated.stake = game.state<CurrentRival>().reward;
  show();
}

void AttackReferee::arm(int targets, bool practice) {
  at_start = targets;
  time = clock_for(targets, practice);
  clock_running = true;
  second.start(frames_per_second);
  show();
}

bool AttackReferee::ended() const {
  return world.exists(Kind::win_obj1) || world.exists(Kind::game_over_plan);
}

void AttackReferee::on_step() {
  // The display is made with the room, and may come after the referee.
  show();
}

void AttackReferee::tick() {
  second.start(frames_per_second);
  // Once the battle has an end screen, nothing counts any more.
  if (ended()) return;
  BattleState& battle = battle_state(game);
  battle.sokht = 100;
  const double reward = rival_attack ? game.state<CurrentRival>().reward : 0;
  rated = rate_attack(battle.no_anim, at_start, reward, rated);
  if (!rival_attack) rated.stake = 0;
  battle.padash_gameover = rated.stake;
  battle.win_star = rated.stars;
  if (rated.stars == most_stars) {
    world.spawn(Kind::win_obj1, position);
    show();
    return;
  }
  time.tick();
  if (time.run_out()) world.spawn(rated.stars > 0 ? Kind::win_obj1 : Kind::game_over_plan, position);
  show();
}

void AttackReferee::show() const {
  auto* display = world.first<StatusDisplay>(Kind::contrul_puy);
  if (!display) return;
  display->mode.m = time.m;
  display->mode.s = time.s;
  display->mode.padash = rated.stake;
}

void AttackReferee::on_game_end() {
  if (world.room() != Room::desghi_room_attack) return;
  CurrentRival& rival = game.state<CurrentRival>();
  // A victory already on screen has been won; the stake is its reward, not a penalty.
  if (rival.user_id != 0 && !world.exists(Kind::win_obj1)) {
    game.state<Wallet>().coin1 -= whole_coins(battle_state(game).padash_gameover);
    save_coins(game);
  }
  rival.clear();
}

}  // namespace parvaz
