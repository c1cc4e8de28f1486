/*
 * Gives the player coins in two ways: the answer to a web request adds straight to the wallet, and
 * a rating button pays through `coin_earn`. The caller keeps the returned request, and the answer
 * arrives later in a callback that holds a reference to the game. The rating button is offered
 * only when the best score, the saved `rrank` mark and the store address all allow it; pressing it
 * sets that mark, which both the offer and the button check.
 */
#include "menus/main_menu/menu_rewards.hpp"

#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "core/records.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/maker_links.hpp"
#include "menus/older_click.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

constexpr int second_counter_cost = 500;  // what a claim takes from `coin2`
constexpr int rating_score = 100;         // the best score must exceed it
constexpr int rating_reward = 250;
constexpr double rate_scale = 1.7;
constexpr double rate_depth = -500;

const Label rate_label{"امتیاز بده"};

void take_weekly_reward(Game& game, const ApiAnswer& answer) {
  const std::optional<int> coins = answer["total_coin"].whole(1);
  if (answer["status"].text() != "ok" || !coins) return;
  Wallet& wallet = game.state<Wallet>();
  // The balance is lowered before the prize is added, so the sum never passes `largest_number`.
  // With a limit of 1000, a balance of 950 and a prize of 100, min(950, 900) + 100 gives 1000.
  wallet.coin1 = std::min(wallet.coin1, largest_number - *coins) + *coins;
  wallet.coin2 -= second_counter_cost;
  save_coins(game);
  // A sync that crossed this claim would count the prize twice, or take it back.
  sync_afresh(game);
  game.dialogs.show_message("WEEKLY_REWARD_CLAIMED coin=" + std::to_string(*coins));
}

}  // namespace

HttpRequest claim_weekly_reward(Game& game) {
  return send_unsigned_request(game, "weekly_claim_reward.php", {{"device_id", game.device.id()}},
                               [&game](const ApiAnswer& answer) { take_weekly_reward(game, answer); });
}

void offer_rating(Game& game) {
  // The comparison is strict: a best score of 100 brings no offer, 101 does.
  const bool due = game.state<Records>().rec1 > rating_score && game.state<Milestones>().rrank == 0;
  if (due && !game.state<MakerLinks>().store.empty()) game.world.ensure(Kind::star_rej, rate_place);
}

RateButton::RateButton(const Spawn& spawn) : SpriteButton(spawn, {"menu_rate"_sprite}) {
  scale = {rate_scale, rate_scale};
  depth = rate_depth;
}

void RateButton::on_activated() {
  int& rated = game.state<Milestones>().rrank;
  if (rated != 0) return;
  play_older_click(game);
  // Marked and saved before the store opens and the coins are paid, so that a second activation
  // stops at the check above instead of paying again.
  rated = 1;
  save_milestone(game, &Milestones::rrank);
  game.device.open_address(game.state<MakerLinks>().store);
  coin_earn(game, rating_reward, "rate_reward");
  play_sfx(game, "coin_many"_sound, 2);
  destroy();
}

void RateButton::draw_caption(Canvas& canvas) const {
  const Rect plate = Rect::around(position + Vec2{0, 84}, {150, 76});
  ui_plate(canvas, plate, {.cut = 12, .edge = Palette::gold, .glow = Palette::gold.faded(0.25)});
  ui_text(canvas, rate_label, plate.centre() - Vec2{0, 17}, {.size = 30, .max_width = 130});
  ui_price(canvas, rating_reward, plate.centre() + Vec2{0, 18}, {.size = 30, .color = Palette::gold});
}

}  // namespace parvaz
