/*
 * Turns a won battle into records, stars and coins, spread over timers. `start` reads the battle's
 * result and arms the commit, star and payment timers; the stars re-arm their own timer and may
 * arm the operation's. The steps share `kado`, `base_reward` and `record_rose`, so their order
 * matters: the commit sets them, the stars add to them and the payment spends them. `settle` runs
 * whatever is left in that same order.
 */
#include "mission/victory_payout.hpp"

#include <cmath>

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/sounds.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "online/backup.hpp"
#include "online/coin_ledger.hpp"
#include "online/ranks/ranks.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

// Must stay below both first-star frames: `commit_level` assigns `kado`, and would wipe out the
// coins of a star awarded earlier.
constexpr int commit_frame = 6;
constexpr int first_star_frame = 14;
constexpr int first_base_star_frame = 12;
constexpr int frames_between_stars = 12;
constexpr int operation_payout_frames = 5;  // after the last star
// Three stars fall at frames 14, 26 and 38, and an operation pays at 43, so `kado` is complete by
// now. Longer gaps between stars need a later payment.
constexpr int payment_frame = 60;

constexpr int coins_per_star = 10;
constexpr int havaneroz_kado[havaneroz_level_count]{200, 350, 350, 350, 400, 400, 450, 500, 550, 600};
constexpr int bonus_level = 67;  // pays `special_prize` whenever its very-hard record rises
constexpr int special_prize = 3000;
constexpr int least_operation_stars = 2;

void play_coin_shower(Game& game) {
  play_sfx(game, "coin_many"_sound, 2);
}

SpecialOperation operation_of(const BattleRules& rules) {
  return special_operations.at(static_cast<std::size_t>(rules.operation));
}

}  // namespace

// The timers' callbacks hold `this`, so the object must stay where it was built.
VictoryPayout::VictoryPayout(Instance& screen)
    : game(screen.game),
      screen_position(screen.position),
      rules(battle_rules(game)),
      commit_delay(screen, [this] { commit_level(); }),
      operation_delay(screen, [this] { pay_operation(); }),
      star_delay(screen, [this] { award_star(); }),
      payment_delay(screen, [this] { pay_level_reward(); }) {}

void VictoryPayout::start() {
  const BattleState& battle = battle_state(game);
  unsettled = true;
  if (rules.is_base_battle()) {
    stars_won = std::clamp(battle.win_star, 0, stars_per_difficulty);
    // In whole coins, as the display showed them.
    base_reward = static_cast<int>(std::lround(std::abs(battle.padash_gameover)));
  } else if (end_mode(game) == EndMode::campaign) {
    // One landing gives three stars, two give two, and four or more give none.
    stars_won = stars_for_landings(battle.number_tikup);
  }
  if (stars_won > 0) star_delay.start(rules.is_base_battle() ? first_base_star_frame : first_star_frame);
  commit_delay.start(commit_frame);
  payment_delay.start(payment_frame);
}

void VictoryPayout::settle() {
  // Cleared before the work starts, so that neither a second call nor one before `start` pays
  // anything.
  if (!std::exchange(unsettled, false)) return;
  for (Timer* timer : {&commit_delay, &star_delay, &operation_delay, &payment_delay}) {
    while (timer->running()) {
      // Cancelled before firing, because `award_star` arms its own timer again; a cancel
      // afterwards would lose the remaining stars. Left at frame 20 with three stars won, the loop
      // awards the two still due, and the operation's timer, if the last star arms it, is drained
      // next.
      timer->cancel();
      timer->fire();
    }
  }
  battle_mode(game).on_left(game, true);
  if (rules.type == BattleType::base_attack) pay_base_reward();
}

int VictoryPayout::reward() const {
  // The two rewards are not added up: a risen record shows `kado` alone. Havaneroz level 3 with
  // two stars promises 350 + 20 = 370.
  return record_rose ? kado : base_reward;
}

void VictoryPayout::commit_level() {
  battle_mode(game).on_won(game);
  base_reward += battle_mode(game).pay_victory_reward(game);
  // A duel is fought on the first level's ground, and counts as that level won without a star.
  const std::optional<int> level = rules.type == BattleType::duel ? rules.borrowed_level : rules.level;
  if (!level) return;

  // Read before the records change, since the promotion check needs the total from before this
  // win.
  const int old_total = game.state<Progress>().sub_score;
  if (rules.type == BattleType::air_force) {
    // Levels count from 1, the table from 0.
    kado = havaneroz_kado[*level - 1];
    record_rose = commit_havaneroz_star(game, *level, stars_won);
  } else {
    kado = level_kado(*level);
    record_rose = commit_campaign_level(*level);
  }
  if (record_rose) game.world.spawn(Kind::kado_obj, screen_position);
  update_total_sub_score(game);
  rank_mark_promotion(game, old_total);
  sync_run(game);
}

bool VictoryPayout::commit_campaign_level(int level) {
  const bool rose = commit_level_star(game, level, stars_won);
  if (rose && level == bonus_level && game.state<Progress>().hard_level == difficulty_count) {
    play_coin_shower(game);
    // Paid at once and kept out of `kado`, so the reward on the screen does not include it.
    coin_earn(game, special_prize, "level67_vary_hard_bonus");
  }
  return rose;
}

void VictoryPayout::award_star() {
  ++awarded;
  kado += coins_per_star;
  play_sfx(game, "star_sound"_sound, 10);
  if (awarded < stars_won) {
    star_delay.start(frames_between_stars);
  } else if (rules.type == BattleType::operation && stars_won >= least_operation_stars) {
    record_operation();
  }
}

void VictoryPayout::record_operation() {
  OperationRecord& record = game.state<Progress>().operation(operation_of(rules));
  // The right side is built before it is assigned, so `record.num` still holds the old count
  // there. A first win takes it from 0 to 1.
  record = {.win = 1, .num = record.num + 1, .gol = 1};
  game.saves.write(std::string{operation_name(operation_of(rules))} + ".dat",
                   SaveRecord{}.set("star1", record.win).set("star2", record.num).set("star3", record.gol));
  operation_delay.start(operation_payout_frames);
}

void VictoryPayout::pay_operation() {
  const SpecialOperation operation = operation_of(rules);
  // `record_operation` has already counted this win, so 1 means the first; later wins earn no
  // prize here.
  if (game.state<Progress>().operation(operation).num == 1) {
    coin_earn(game, special_prize, "special_" + std::string{operation_name(operation)});
  }
  play_coin_shower(game);
  int& coin2 = game.state<Wallet>().coin2;
  // Taken before `save_coins`, so that the save holds the new count; it stops at zero.
  coin2 = std::max(0, coin2 - 1);
  save_coins(game, game.state<CoinLedger>().coin_battle_pending);
  save_all_levels(game);
  backup_push(game);
  sync_run(game);
}

void VictoryPayout::pay_level_reward() {
  if (!record_rose) return;
  coin_earn(game, kado, "level_win_reward");
  sync_run(game);
}

void VictoryPayout::pay_base_reward() {
  coin_earn(game, base_reward, "battle_win_reward");
  sync_run(game);
}

}  // namespace parvaz
