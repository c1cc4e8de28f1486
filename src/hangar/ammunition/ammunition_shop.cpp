/*
 * Sells extra munitions before a sortie and then starts the battle. The buttons, the panel and
 * `ammunition_buy` share their state through the game: pieces bought in `SortieExtras`, next
 * prices in `AmmunitionPrices` and coins in `Wallet`. A tap on a buy button leads one frame later
 * to `ammunition_buy`, which alone takes the coins and raises count and price, and the panel shows
 * the new figures when it next draws. The start button works in two stages, loading first and
 * then, a few frames later, the loadout and the battle.
 */
#include "hangar/ammunition/ammunition_shop.hpp"

#include "battle/endless_start.hpp"
#include "battle/loadout.hpp"
#include "core/fleet.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

// For this long after a buy button appears, taps on it buy nothing.
constexpr int arming_frames = 10;
constexpr double pressed_scale = 1.2;
constexpr int coin2_per_piece = 3;
constexpr Vec2 no_coins_notice_at{201, 480};

// clang-format off
constexpr AmmunitionRow rows[]{
    {Kind::buy_hdaet_mo_obj1, "buy_ammo_hdaet", "موشک هدایت‌شونده", "spr_icon_hdaet"_sprite, &SortieExtras::number_hdraket_temp, 420, 100, 15},
    {Kind::buy_bomb_khmo_obj11, "buy_ammo_khosh", "بمب خوشه‌ای", "spr_icon_khosh"_sprite, &SortieExtras::number_bobm_kh_temp, 470, 300, 10},
    {Kind::buy_bomb_obj111, "buy_ammo_bomb", "بمب", "spr_icon_bomb"_sprite, &SortieExtras::number_bobm_temp, 350, 150, 15},
    {Kind::buy_raket_obj1111, "buy_ammo_raket", "راکت", "spr_icon_raket"_sprite, &SortieExtras::number_rackt_temp, 200, 110, 15},
};
// clang-format on

const Label title{"مهمات اضافه"};
const Label subtitle{"پیش از پرواز مهمات بیشتری بخر. همه در پرواز بعدی با تو هستند."};
const Label buy_label{"خرید"};
const Label full_label{"تکمیل"};
const Label coins_label{"سکه"};
const Label start_label{"شروع نبرد"};
const Label bought_caption{"خریده‌شده"};

std::size_t index_of(const AmmunitionRow& row) {
  // Works by address, so the row must be an element of `rows` itself; a copy would give a
  // meaningless index. The index also picks the price and the column, so the table must not
  // outgrow the four prices in `AmmunitionPrices`.
  return static_cast<std::size_t>(&row - std::begin(rows));
}

int& price_of(Game& game, const AmmunitionRow& row) {
  return game.state<AmmunitionPrices>().next[index_of(row)];
}

int& count_of(Game& game, const AmmunitionRow& row) {
  // The row names the counter through a member pointer, so one piece of code serves all four
  // munitions.
  return game.state<SortieExtras>().*row.counter;
}

// `kadr_raket_obj111`: the panel with the prices and what has been bought of each kind.
class AmmunitionPanel final : public Instance {
 public:
  explicit AmmunitionPanel(const Spawn& spawn) : Instance(spawn) { depth = 100; }

 private:
  void draw_gui(Canvas& canvas) const override {
    const Vec2 screen = game.screen.gui_size();
    // Built from the GUI size at each draw. On a GUI 1920 wide the middle is 960, and the columns
    // are centred at 465, 795, 1125 and 1455.
    const AmmunitionLayout layout{screen};
    ui_screen_shade(canvas, 0.45);
    ui_title(canvas, title, {layout.middle, 96});
    ui_text(canvas, subtitle, {layout.middle, 176}, {.size = font_sample, .color = Palette::text_soft});
    const Rect balance{screen.x - 400, 43, screen.x - 40, 107};
    ui_plate(canvas, balance, {.cut = 14, .edge = Palette::gold.faded(0.8), .shadow = 0.4});
    ui_text(canvas, coins_label, {balance.right - 26, balance.centre().y}, {.align = Align::right});
    ui_price(canvas, game.state<Wallet>().coin1, {balance.left + 22, balance.centre().y},
             {.size = font_sample_3, .color = Palette::gold, .align = Align::left, .max_width = 240});

    for (const AmmunitionRow& row : rows) {
      const Rect column = layout.column(index_of(row));
      const int count = count_of(game, row);
      // A full column turns green but still shows the price that a further piece would have had.
      const bool full = count >= row.cap;
      ui_plate(canvas, column,
               {.cut = 22,
                .face = Palette::panel_face,
                .edge = Palette::steel.faded(0.8),
                .brackets = full ? Palette::green : Palette::gold,
                .shadow = 0.45});
      const Vec2 icon{column.centre().x, column.top + 110};
      canvas.glow(icon, 90, Palette::gold.faded(0.14));
      ui_draw_icon(canvas, row.icon, icon, 130, "•");
      ui_text(canvas, Label{row.name}, {icon.x, column.top + 218}, {.max_width = column.width() - 40});
      ui_rule(canvas, {icon.x, column.top + 262}, column.width() - 60, Palette::gold.faded(0.5));
      const AmmunitionFigures figures = ammunition_figures(game, row);
      ui_text(canvas, Label{figures.price}, {icon.x, column.top + 310},
              {.size = font_sample_3,
               .color = full ? Palette::green : Palette::gold,
               .max_width = column.width() - 40});
      ui_text(canvas, bought_caption, {icon.x, column.top + 372},
              {.size = font_sample, .color = Palette::text_dim});
      ui_text(canvas, Label{figures.count}, {icon.x, column.top + 418},
              {.size = font_sample_2, .color = white});
    }
  }
};

// A buy button under its column: it acts on a release over it, and buys one frame later.
class AmmunitionButton final : public Instance {
 public:
  AmmunitionButton(const Spawn& spawn, const AmmunitionRow& ammunition) : Instance(spawn), row(ammunition) {
    depth = 90;
    // Only the price starts again here. The count stays, so pieces bought earlier still count
    // towards the cap.
    price_of(game, row) = row.first_price;
    arming.start(arming_frames);
  }

 private:
  enum class Look { normal, pressed, unavailable };

  Rect box() const { return AmmunitionLayout{game.screen.gui_size()}.buy_button(index_of(row)); }

  void on_step() override {
    // The pressed look holds until `buy` clears it; otherwise the look follows the count and the
    // coins at each step.
    look = look == Look::pressed ? look : available() ? Look::normal : Look::unavailable;
    const Touch& touch = game.input.touch();
    if (!press.step(touch, box().contains(touch.position) ? std::optional{0} : std::nullopt)) return;
    // Tested before the sound and the timer, so a tap on a full row does nothing more. A lack of
    // coins is not tested here: that tap goes on to `ammunition_buy`, which raises the notice.
    if (count_of(game, row) >= row.cap) {
      look = Look::unavailable;
      return;
    }
    // A tap while a purchase is waiting is dropped, so it cannot start the timer again.
    if (arming.running() || buying.running()) return;
    look = Look::pressed;
    play_sfx(game, "click_sound"_sound, 1);
    buying.start(1);
  }

  // Decides only the look; `ammunition_buy` makes its own checks before anything is paid.
  bool available() const {
    return count_of(game, row) < row.cap && game.state<Wallet>().coin1 >= price_of(game, row);
  }

  void buy() {
    look = Look::normal;
    ammunition_buy(game, row);
  }

  void draw_gui(Canvas& canvas) const override {
    const Rect at = box();
    // Kept in a named variable so that the scaling lasts until the button has been drawn.
    const auto grown =
        canvas.transformed(scaled_about(at.centre(), look == Look::pressed ? pressed_scale : 1));
    const bool full = count_of(game, row) >= row.cap;
    ui_btn(canvas, at, full ? full_label : buy_label,
           {.colors = look == Look::unavailable ? disabled_button : gold_button,
            .symbol = full ? Symbol::check : Symbol::plus,
            .pressed = look == Look::pressed});
  }

  const AmmunitionRow& row;
  Look look = Look::normal;
  ButtonPress press;
  Timer arming{*this};
  Timer buying{*this, [this] { buy(); }};
};

// `play_obj_ui1`: writes the sortie's loadout, what was bought included, and starts the battle of its room.
// It comes out of nothing and then breathes in and out; a press shows the loading overlay and starts the
// battle a few frames later.
class SortieStartButton final : public Instance {
 public:
  explicit SortieStartButton(const Spawn& spawn) : Instance(spawn) {
    depth = 90;
    alpha = 0;
    // The button stays at zero opacity for these frames, and then `pulsing` lets `on_step` move
    // it.
    wake.start(wake_frames);
  }

 private:
  static constexpr int wake_frames = 10;
  static constexpr int start_delay = 3;
  static constexpr double pulse_step = 0.01;  // opacity a frame

  Rect box() const { return AmmunitionLayout{game.screen.gui_size()}.start_button(); }

  void on_step() override {
    if (pulsing) {
      alpha = approach(alpha, alpha_goal, pulse_step);
      // At each end the goal flips between 1 and 0. At 0.01 a frame, one way takes about 100
      // frames.
      if (alpha == alpha_goal) alpha_goal = 1 - alpha_goal;
    }
    const Touch& touch = game.input.touch();
    down = held_in(touch, box());
    // The press does not depend on the opacity, so a release counts even while the button is
    // faint.
    if (!press.step(touch, box().contains(touch.position) ? std::optional{0} : std::nullopt)) return;
    // A second press during the delay must not start the timer afresh or load the jet again.
    if (starting.running()) return;
    play_sfx(game, "click_sound"_sound, 1);
    world.ensure(Kind::load_plase);
    load_selected_jet(game);
    starting.start(start_delay);
  }

  void start_battle() {
    // The loadout is applied first, since saving needs the id of the jet it returns, and both come
    // before the sortie starts.
    save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
    start_older_sortie(game);
  }

  void draw_gui(Canvas& canvas) const override {
    const auto fade = canvas.faded(alpha);
    ui_btn(canvas, box(), start_label, {.symbol = Symbol::play, .glow = 0.35, .pressed = down});
  }

  ButtonPress press;
  bool down = false;
  bool pulsing = false;
  double alpha_goal = 1;
  Timer wake{*this, [this] { pulsing = true; }};
  Timer starting{*this, [this] { start_battle(); }};
};

}  // namespace

std::span<const AmmunitionRow> ammunition_rows() {
  return rows;
}

AmmunitionFigures ammunition_figures(Game& game, const AmmunitionRow& row) {
  return {"$" + std::to_string(price_of(game, row)), std::to_string(count_of(game, row))};
}

bool ammunition_buy(Game& game, const AmmunitionRow& row) {
  // References into the shared state, so the changes below are what the panel and the buttons read
  // next.
  int& count = count_of(game, row);
  int& price = price_of(game, row);
  // Comes before the payment, so a full row never costs coins.
  if (count >= row.cap) return false;
  // The shared prices begin at zero and a buy button sets them. This covers a purchase made before
  // that, which would otherwise be free.
  if (price == 0) price = row.first_price;
  // When payment fails, the count, the price and `coin2` stay as they were.
  if (!coin_spend(game, price, row.reason)) {
    game.world.ensure(Kind::masage_coin, no_coins_notice_at);
    return false;
  }
  ++count;
  game.state<Wallet>().coin2 -= coin2_per_piece;
  // Raised only after the old price is paid: pieces that start at 420 and rise by 100 cost 420,
  // 520 and 620, or 1560 for three.
  price += row.price_rise;
  // Comes after the change to `coin2`, so that both kinds of coin are up to date when it runs.
  save_coins(game);
  return true;
}

void register_ammunition_shop(Registry& registry) {
  registry.add<AmmunitionPanel>(Kind::kadr_raket_obj111);
  // The buttons must be given the rows of this very table, because `index_of` relies on their
  // addresses.
  registry.add_rows<AmmunitionButton>(std::span{rows});
  registry.add<SortieStartButton>(Kind::play_obj_ui1);
}

}  // namespace parvaz
