/*
 * Draws the editor's save button and carries a save through from tap to answer. A tap runs the
 * checks in save, which sends the layout and starts a timer; then answered or timed_out takes
 * over. cli steers both on_step and draw_gui: ready takes taps, saving waits, and saved holds
 * until the room changes. timed_out sets late, which tells answered that the player already knows
 * of the failure. Coins are settled only once the server has accepted the layout.
 */
#include "base/save_button.hpp"

#include <algorithm>
#include <cmath>

#include "base/base_piece.hpp"
#include "base/editor_state.hpp"
#include "battle/battle_state.hpp"
#include "core/base_rules.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

constexpr int save_wait_frames = 20 * frames_per_second;
constexpr int least_main_items = 5;
constexpr double press_share = 0.35;
constexpr int sheen_cycle = 220;
constexpr int sheen_frames = 45;

}  // namespace

SaveButton::SaveButton(const Spawn& spawn)
    : Instance(spawn),
      wk(game.screen.gui_size().y / 1080),
      text_save("ذخیره پایگاه"),
      text_saving("در حال ذخیره"),
      text_saved("ذخیره شد") {
  const double right = game.screen.gui_size().x - 14 * wk;
  box = {right - 360 * wk, 20 * wk, right, 96 * wk};
  // Reaches 36 units past the box to the left and below, and to the screen's edges above and to
  // the right. At 2160 by 1080 wk is 1, the box spans 1786 to 2146 and the touch area starts at
  // 1750.
  touch_area = {box.left - 36 * wk, 0, game.screen.gui_size().x, box.bottom + 36 * wk};
}

void SaveButton::on_step() {
  ++anim_time;
  // Closes 15% of the remaining gap each frame: 0, 0.15, 0.2775 and so on. The jump past 0.999
  // ends the approach, after some 43 frames from 0.
  appear = appear > 0.999 ? 1 : appear + (1 - appear) * 0.15;
  pulse *= 0.88;
  // Back is checked only while ready, so it cannot leave the room between sending and answer.
  if (cli == State::ready && back_button_check(game, Room::room_network_online)) return;
  if (cli != State::ready) {
    // Drops a press begun earlier, so a finger held through the wait does not fire once the button
    // is ready again.
    armed = down = false;
    btn_k += (1 - btn_k) * press_share;
    return;
  }
  const Touch& touch = game.input.touch();
  // Decided only as the finger lands: one that slides in from elsewhere fires nothing, and the
  // release must lie inside as well.
  if (touch.pressed) armed = touch_area.contains(touch.position);
  down = touch.held && armed && touch_area.contains(touch.position);
  btn_k += ((down ? 0.95 : 1) - btn_k) * press_share;
  if (touch.released) {
    const bool fires = armed && touch_area.contains(touch.position);
    armed = false;
    if (fires) {
      pulse = 1;
      play_sfx(game, "click_speed"_sound, 3);
      save();
    }
  }
}

void SaveButton::save() {
  BaseEditor& editor = game.state<BaseEditor>();
  if (!editor.loaded) return;
  // Spending down to exactly 0 is allowed.
  if (editor_coins_left(game) < 0) {
    play_no_coin_sfx(game);
    game.dialogs.show_message("هزينه ايتم هاي انتخابي بيشتر از سکه هاي موجود است");
    return;
  }
  if (!world.exists(Kind::M_1)) {
    game.dialogs.show_message("حداقل بايد يک ايتم از بخش منابع اصلي در پايگاه وجود داشته باشد");
    return;
  }
  if (battle_state(game).no_anim < least_main_items) {
    game.dialogs.show_message("تعداد ایتم های  (منابع اصلی) باید بیشتر از 4 باشد");
    return;
  }
  std::vector<BaseRecord> records;
  // A handle whose piece is gone gives null and is left out of the layout.
  for (const Handle<>& placed : editor.placed) {
    if (const Instance* piece = placed.get())
      records.push_back({piece->kind, piece->position, piece->scale.x});
  }
  // As the server stores it: within the editor's room, and clear of the attack's entry lane.
  const std::string city_info = write_base_layout(keep_to_base_rules(records));
  // Each try starts unreported, so its failure is shown even if an earlier one timed out.
  late = false;
  // balances_adopted is copied as the request goes out; settle compares it with the count at the
  // answer to see whether another balance came in between.
  request = SendApiRequest(
      game, "base_save", {{"city_info", city_info}, {"level_city", std::to_string(editor.levelup)}},
      [this, balances_before = game.state<CoinLedger>().balances_adopted](const ApiAnswer& answer) {
        answered(answer, balances_before);
      });
  log_info("[base] BASE_SAVE sent len={}", city_info.size());
  cli = State::saving;
  time_out.start(save_wait_frames);
}

void SaveButton::answered(const ApiAnswer& answer, int balances_before) {
  const bool good = answer.succeeded();
  time_out.cancel();
  log_info("[base] BASE_SAVE reply {}{}", good ? "success" : "failure", late ? " after the time-out" : "");
  if (!good) {
    // A failure after the time-out has been reported already.
    if (!std::exchange(late, false)) {
      cli = State::ready;
      game.dialogs.show_message("ذخیره انجام نشد، دوباره امتحان کنید");
    }
    return;
  }
  // A success after the time-out still counts: the layout is stored, so the coins are settled and
  // the room is left as usual.
  late = false;
  cli = State::saved;
  settle(answer, balances_before);
  sync_run(game);
  play_sfx(game, "buy_sound2_sp"_sound, 4);
  game.dialogs.show_message("پايگاه با موفقيت ايجاد شد");
  game.state<BaseEditor>().placed.clear();
  world.go_to(Room::room4);
}

// The credit that the loader gave comes off again. The server has charged what the base gained, or refunded
// what it lost, with the layout itself, so the balance is the server's: the answer's, unless a sync or a
// purchase may have crossed it, when a fresh sync settles it.
void SaveButton::settle(const ApiAnswer& answer, int balances_before) {
  CoinLedger& ledger = game.state<CoinLedger>();
  Wallet& wallet = game.state<Wallet>();
  // The credit is zeroed as it is taken off, so it cannot come off twice: 1200 coins with a credit
  // of 300 become 900, and a second call takes 0.
  wallet.coin1 -= std::exchange(ledger.coin_edit_bonus, 0);
  const std::optional<int> coins = answer["coins"].whole(-largest_number);
  const bool crossed =
      game.state<AccountSync>().sync_in_progress() || ledger.balances_adopted != balances_before;
  // An answer without a coin figure also ends in the fresh sync.
  if (coins && !crossed) {
    coin_adopt_balance(game, *coins);
  } else {
    sync_afresh(game);
  }
  log_info("[base] BASE_SAVE coin1={}", wallet.coin1);
}

void SaveButton::timed_out() {
  // The request is left standing, so a late answer can still reach answered.
  late = true;
  cli = State::ready;
  game.dialogs.show_message(
      " با عرض پوزش از مشکل به وجود امده  سرور در حال حاضر قادر به پاسخگوی نمی باشد دوباره امتحان کنید  ");
}

// Runs on leaving without a save too, when the credit is still open; after a save, settle has
// already zeroed it.
void SaveButton::on_room_end() {
  game.state<BaseEditor>().placed.clear();
  coin_edit_cancel(game);
}

void SaveButton::draw_gui(Canvas& canvas) const {
  if (appear <= 0.002) return;
  {
    const auto fade = canvas.faded(appear);
    const auto slide = canvas.transformed({.at = {0, -90 * wk * (1 - appear)}});
    const auto pop = canvas.transformed(scaled_about(box.centre(), btn_k + 0.04 * pulse));
    const double cut = 16 * wk;
    const double lift = 0.5 + 0.5 * std::sin(anim_time * 0.08);
    Paint face = Palette::green_face;
    Color edge = rgb(0xA0F0BE);
    const Label* label = &text_save;
    if (cli == State::ready) {
      ui_oct_glow(canvas, box, cut, 18 * wk, Palette::green.faded(0.25 + 0.3 * lift));
    } else if (cli == State::saving) {
      face = Paint::vertical(rgb(0x5E9A76), rgb(0x3A5E4A));
      edge = rgb(0xA8C4B4);
      label = &text_saving;
    } else {
      face = Palette::gold_face;
      edge = Palette::gold_light;
      label = &text_saved;
    }
    ui_plate(
        canvas, box,
        {.cut = cut, .face = face, .edge = edge, .edge_width = 2.5 * wk, .shadow = 0.5, .highlight = 0.3});
    // The sheen crosses in the first 45 of every 220 frames: at frame 250 the remainder is 30, two
    // thirds of the way.
    if (cli == State::ready && anim_time % sheen_cycle < sheen_frames) {
      ui_sheen(canvas, box, static_cast<double>(anim_time % sheen_cycle) / sheen_frames, 60 * wk, 0.35);
    }
    const Color ink = cli == State::saved ? Palette::text_on_gold : rgb(0x062814);
    Vec2 text_at = box.centre();
    if (cli == State::saving) {
      ui_spinner(canvas, {box.left + 44 * wk, box.centre().y}, 16 * wk, anim_time * 0.3, white);
      text_at.x += 22 * wk;
    } else if (cli == State::saved) {
      ui_symbol(canvas, Symbol::check, {box.left + 44 * wk, box.centre().y}, 34 * wk, ink);
      text_at.x += 22 * wk;
    }
    ui_text(
        canvas, *label, text_at,
        {.size = font_sample_3 * 0.85 * wk, .color = ink, .max_width = box.width() - 100 * wk, .shadow = 0});
    if (down) ui_oct(canvas, box, cut, black.faded(0.25));
  }
  // Stands outside the block above, whose end lifts the fade, slide and scaling, so they touch
  // only the save button.
  back_button_draw(game, canvas);
}

}  // namespace parvaz
