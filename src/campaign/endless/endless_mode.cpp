/*
 * Connects the battle's general rules to the running `EndlessController`. The mode keeps no state
 * of its own: it looks the controller up at every call and has an answer ready for when there is
 * none.
 */
#include "campaign/endless/endless_mode.hpp"

#include <memory>

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "campaign/endless/endless_controller.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "online/weekly.hpp"

namespace parvaz {
namespace {

EndlessController* controller(Game& game) {
  return game.world.first<EndlessController>(Kind::creat_anime);
}

class EndlessMode final : public BattleMode {
 public:
  bool landing_may_win(Game&) const override { return false; }

  double endless_timer(Game& game) const override {
    const EndlessController* running = controller(game);
    // Without a controller the progress is 0, below the 1 at which a running clock starts.
    return running ? running->progress() : 0;
  }

  bool endless_fire_ok(Game& game, ShotClass shot, Vec2 from) override {
    EndlessController* running = controller(game);
    return !running || running->fire_ok(shot, from);
  }

  void on_continued(Game& game) override {
    if (EndlessController* running = controller(game)) running->restart_after_continue();
  }

  void on_lost(Game& game) override {
    // The record needs the controller, but the weekly score is submitted even without one.
    if (EndlessController* running = controller(game)) running->keep_best_score();
    weekly_submit_score(game, battle_state(game).score_anime);
  }
};

}  // namespace

void install_endless_mode(Game& game) {
  install_battle_mode(game, BattleType::endless, std::make_unique<EndlessMode>());
}

}  // namespace parvaz
