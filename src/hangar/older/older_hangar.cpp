/*
 * Runs the older hangar as a carousel with one aircraft card on show, surrounded by arrows, a buy
 * or select button, stock badges and decorations. The card leads: it publishes its id in the
 * shared OlderHangar state, calls up the button that fits its aircraft, and fills the badges.
 * Arrows read that id to find the neighbour, then swap the cards. Buttons and pictures look the
 * card up in the world when they need it and have to cope with there being none. Registration at
 * the end ties the kinds to these classes and their table rows.
 */
#include "hangar/older/older_hangar.hpp"

#include <fmt/core.h>

#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "hangar/older/older_hangar_layout.hpp"

namespace parvaz {
namespace {

using Layout = OlderHangarLayout;

constexpr int step_delay_frames = 5;  // of an arrow, unless it wraps round
// The time between storing a selection and restarting the room.
constexpr int select_delay_frames = 3;
constexpr int announce_frames = 2;
// A new card needs 13 steps to become opaque, as twelve bring it to 0.96. The slide of 160 units
// at 10 a step takes 16, so the picture is still moving when the fade is over.
constexpr double card_fade_rate = 0.08;  // opacity a frame
constexpr double slide_start = 160;      // GUI units right of its place
constexpr double slide_rate = 10;        // a frame
constexpr double float_top = 30;
constexpr double float_rate = 0.5;
constexpr int float_delay_frames = 10;
constexpr double shadow_rate = 0.01;
constexpr double stats_opacity = 0.8;  // the card shows its panel from this opacity
constexpr double full_health = 163;    // fills the health bar
// A full bar takes about 50 steps to grow, and an aircraft with half of full_health about 25.
constexpr double health_bar_rate = 0.02;
constexpr double light_rate = 0.01;
constexpr double picture_rate = 0.3;  // frames a frame

const Label screen_title{"نمایشگاه جنگنده‌ها"};
const Label buy_label{"خرید"};
const Label select_label{"انتخاب"};
const Label selected_label{"انتخاب شده"};
const Label owned_label{"در آشیانه"};
const Label price_caption{"قیمت"};
const Label coins_label{"سکه"};
const Label health_label{"استحکام"};
const Label carries_label{"تسلیحات"};
const Label older_only_label{"فقط در این نمایشگاه"};
const Label catalog_twin_label{"همان جنگنده‌ی آشیانه"};
const Label not_for_sale_label{"فروشی نیست"};

// The one button is offered to the press as index 0 while the touch is over it, and as nothing
// otherwise. The caller must keep the same ButtonPress from step to step, since the press and its
// release arrive in different steps.
bool acting_on_release(Game& game, ButtonPress& press, bool over) {
  const Touch& touch = game.input.touch();
  return press.step(touch, over ? std::optional{0} : std::nullopt).has_value();
}

// The count badges under the card, and the stock of the aircraft on show that each holds.
struct BadgeRow {
  Kind kind;
  SpriteName icon;
  std::string_view name;
  // A pointer to a member lets fill_badges read the right count with one expression for the whole
  // table.
  int OlderStocks::*stock;
};
constexpr BadgeRow badges[]{
    {Kind::bomb_obj_buy1, "spr_icon_bomb"_sprite, "بمب", &OlderStocks::bombs},
    {Kind::racet_obj_buy, "spr_icon_raket"_sprite, "راکت", &OlderStocks::rockets},
    {Kind::terbar_obj_buy1, "spr_icon_terbar"_sprite, "گلوله", &OlderStocks::gun},
    {Kind::bomb_khosh_obj_buy11, "spr_icon_khosh"_sprite, "خوشه‌ای", &OlderStocks::cluster},
    {Kind::racket_hdaet_obj_buy1, "spr_icon_hdaet"_sprite, "هدایت‌شونده", &OlderStocks::guided},
};

class CountBadge final : public Instance {
 public:
  CountBadge(const Spawn& spawn, const BadgeRow& badge, std::size_t place)
      : Instance(spawn), row(badge), index(place), name(badge.name) {}

  // Written from outside by OlderCard::fill_badges; it shows 0 until a card has taken a step.
  int num = 0;

 private:
  void draw_gui(Canvas& canvas) const override {
    const Rect box = Layout{game.screen.gui_size()}.badge(index);
    ui_plate(canvas, box,
             {.cut = 12, .face = Palette::raised_face, .edge = Palette::steel.faded(0.8), .shadow = 0.35});
    const Vec2 icon{box.right - 40, box.centre().y};
    canvas.glow(icon, 34, Palette::gold.faded(0.12));
    ui_draw_icon(canvas, row.icon, icon, 52, "•");
    ui_text(canvas, num, {box.left + 62, box.top + 32},
            {.size = font_sample_3 * 0.9, .color = Palette::gold});
    ui_text(canvas, name, {box.left + 62, box.bottom - 18},
            {.size = font_sample * 0.72, .color = Palette::text_dim, .max_width = 110});
  }

  const BadgeRow& row;
  std::size_t index;
  Label name;
};

// `frosh_ui_obj`: opens the carousel on the selected aircraft, and draws the screen around it.
class OlderHangarScreen final : public Instance {
 public:
  explicit OlderHangarScreen(const Spawn& spawn) : Instance(spawn) {
    depth = 900;
    // The stored state is loaded before the opening aircraft is asked for, as that choice and the
    // card spawned from it are made from the game's state.
    load_older_hangar(game);
    world.spawn(older_opening_jet(game).card, position);
  }

 private:
  // The previous arrow's constructor writes 0 into number_air, so the id of the opening aircraft
  // is put there when the room starts.
  void on_room_start() override { game.state<OlderHangar>().number_air = older_opening_jet(game).id; }

  void draw_gui(Canvas& canvas) const override {
    const Layout layout{game.screen.gui_size()};
    ui_screen_shade(canvas, 0.4);
    ui_title(canvas, screen_title, {layout.middle, 82});
    const Rect balance = layout.balance();
    ui_plate(canvas, balance, {.cut = 14, .edge = Palette::gold.faded(0.8), .shadow = 0.4});
    ui_text(canvas, coins_label, {balance.right - 26, balance.centre().y}, {.align = Align::right});
    ui_price(canvas, game.state<Wallet>().coin1, {balance.left + 22, balance.centre().y},
             {.size = font_sample_3, .color = Palette::gold, .align = Align::left, .max_width = 240});
  }
};

struct ArrowRow {
  Kind kind;
  bool next;
};
// The direction lies in the flag and not in the kind's name: back_f_obj goes to the next aircraft,
// fro_f_obj1 to the previous one.
constexpr ArrowRow arrows[]{{Kind::back_f_obj, true}, {Kind::fro_f_obj1, false}};

// `back_f_obj` and `fro_f_obj1`: step round the cards on a release. A step that wraps round is made at
// once; the others wait a moment, and a second release in that moment starts the wait again.
class OlderArrow final : public Instance {
 public:
  OlderArrow(const Spawn& spawn, const ArrowRow& arrow) : Instance(spawn), row(arrow) {
    depth = 100;
    if (!row.next) game.state<OlderHangar>().number_air = 0;
  }

 private:
  Vec2 centre() const {
    const Layout layout{game.screen.gui_size()};
    return row.next ? layout.next_arrow() : layout.previous_arrow();
  }

  void on_step() override {
    const Touch& touch = game.input.touch();
    // This serves the drawing alone, shrinking the arrow under a finger. The step round the
    // carousel is decided by the release below.
    held = touch.held && distance(touch.position, centre()) <= Layout::arrow_radius;
    if (!acting_on_release(game, press, distance(touch.position, centre()) <= Layout::arrow_radius)) return;
    // The id may match no aircraft, and then the release is dropped.
    const OlderJet* shown = older_jet(game.state<OlderHangar>().number_air);
    if (!shown) return;
    // With aircraft A, B and C in the roster, next wraps from C and previous from A. Those two
    // cases turn at once, the others after step_delay_frames.
    const bool wraps =
        row.next ? shown->id == older_roster().back().id : shown->id == older_roster().front().id;
    if (wraps) return turn();
    turning.start(step_delay_frames);
  }

  void turn() {
    // The aircraft is looked up again, because this may run some frames after the release and
    // number_air may have changed meanwhile.
    const OlderJet* shown = older_jet(game.state<OlderHangar>().number_air);
    if (!shown) return;
    // The old card has to go before the new one comes. Its clean-up destroys the shadow, and a
    // full card ensures one in its constructor; the other way round, the new card would lose its
    // shadow.
    world.destroy_all(shown->card);
    world.spawn((row.next ? older_next(*shown) : older_previous(*shown)).card);
  }

  void draw_gui(Canvas& canvas) const override {
    const Vec2 at = centre();
    const auto pressed = canvas.transformed(scaled_about(at, held ? 0.92 : 1));
    canvas.glow(at, Layout::arrow_radius * 1.5, Palette::gold.faded(0.12));
    ui_plate(canvas, square_round(at, Layout::arrow_radius),
             {.cut = 22, .face = Palette::raised_face, .edge = Palette::gold.faded(0.85), .shadow = 0.4});
    ui_symbol(canvas, Symbol::chevrons, at, 58, Palette::gold, row.next ? 180 : 0);
  }

  const ArrowRow& row;
  ButtonPress press;
  bool held = false;
  Timer turning{*this, [this] { turn(); }};
};

// The light that swells and sinks on a button of the card.
class Breathing {
 public:
  Breathing(double start, int delay) : light(start), wait(delay) {}
  void step() {
    // The delay is spent first, one step at a time, with the light unchanged.
    if (wait > 0) return void(--wait);
    light = approach(light, goal, light_rate);
    // The goal flips between 1 and 0, and a full swing takes 100 steps at light_rate. A light that
    // starts at 1 is already at its first goal, so it turns downwards once the delay is over. The
    // exact comparison relies on approach landing on the goal.
    if (light == goal) goal = 1 - goal;
  }
  double light;

 private:
  double goal = 1;
  int wait;
};

// `buy_obj11` and `select_obj1`: stand above the card while the aircraft on show can be bought, or can be
// selected. Each brings its backdrop, and takes it along when it goes.
class CardButton : public Instance {
 public:
  CardButton(const Spawn& spawn, Kind backdrop_kind, double start_light, int light_delay)
      : Instance(spawn), backdrop(backdrop_kind), light(start_light, light_delay) {
    depth = 50;
    world.ensure(backdrop);
  }

 protected:
  // Tells whether the button may stay for this aircraft. It has to agree with the conditions in
  // OlderCard::on_step, or the card would call the button up while the button removes itself, step
  // after step.
  virtual bool belongs(const OlderJet& shown) const = 0;
  virtual void act(const OlderJet& shown) = 0;

  Rect box() const { return Layout{game.screen.gui_size()}.button(); }
  void on_clean_up() override { world.destroy_all(backdrop); }

  void on_step() override {
    light.step();
    const OlderCard* card = older_card_on_show(world);
    // The return keeps a button that is leaving from acting on the same press. After a purchase,
    // the aircraft counts as owned, so the buy button goes in its next step and the card calls up
    // the select button. With no card on show the button stays but does nothing.
    if (card && !belongs(card->jet)) return destroy();
    const Touch& touch = game.input.touch();
    down = held_in(touch, box());
    if (card && pressed_in(touch, box())) act(card->jet);
  }

  Kind backdrop;
  Breathing light;
  bool down = false;
};

class OlderBuyButton final : public CardButton {
 public:
  explicit OlderBuyButton(const Spawn& spawn) : CardButton(spawn, Kind::buy_bakground, 0, 5) {}

 private:
  bool belongs(const OlderJet& shown) const override {
    return older_for_sale(shown) && !older_is_owned(game, shown);
  }

  // Latched only once a purchase has gone through, until the room opens again.
  void act(const OlderJet& shown) override {
    if (!bought) bought = older_buy(game, shown);
  }

  void draw_gui(Canvas& canvas) const override {
    const OlderCard* card = older_card_on_show(world);
    if (!card) return;
    const Rect at = box();
    ui_btn(canvas, at, {}, {.colors = gold_button, .glow = 0.2 + 0.4 * light.light, .pressed = down});
    // The guard shrinks the label and the price drawn after it; the button's own plate gets its
    // press through the style above.
    const auto pressed = canvas.transformed(scaled_about(at.centre(), down ? 0.96 : 1));
    const TextStyle on_gold{.size = font_sample_3 * 0.85, .color = Palette::text_on_gold, .shadow = 0};
    TextStyle right = on_gold;
    right.align = Align::right;
    ui_text(canvas, buy_label, {at.right - 40, at.centre().y}, right);
    TextStyle left = on_gold;
    left.align = Align::left;
    left.max_width = 260;
    ui_price(canvas, older_price(card->jet), {at.left + 36, at.centre().y}, left);
  }

  bool bought = false;
};

class OlderSelectButton final : public CardButton {
 public:
  explicit OlderSelectButton(const Spawn& spawn) : CardButton(spawn, Kind::selsect1_bakground, 1, 10) {}

 private:
  bool belongs(const OlderJet& shown) const override {
    return older_is_owned(game, shown) && older_selected_id(game) != shown.id;
  }

  void act(const OlderJet& shown) override {
    // Further presses during the wait are ignored, so the sounds and the restart are not set off
    // twice.
    if (restarting.running()) return;
    play_unlock_sfx(game);
    play_sfx(game, "click_sound"_sound, 1);
    older_select(game, shown);
    restarting.start(select_delay_frames);
  }

  void on_step() override {
    // Once the selection is stored, belongs is false for this aircraft, and the usual step would
    // destroy the button. Its timer is a member and would go with it, so the room would never
    // restart. During the wait, therefore, just the light moves.
    if (restarting.running()) return light.step();
    CardButton::on_step();
  }

  void draw_gui(Canvas& canvas) const override {
    ui_btn(canvas, box(), select_label,
           {.colors = green_button,
            .symbol = Symbol::check,
            .glow = 0.15 + 0.35 * light.light,
            .pressed = down});
  }

  Timer restarting{*this, [this] { world.restart_room(); }};
};

// A picture of the screen that takes no input: the glow behind a card button, the card's shadow, and the
// seven upgrade icons that a full card's panel lists.
enum class PictureRole { button_glow, shadow, upgrade, star };

struct PictureRow {
  Kind kind;
  PictureRole role;
  SpriteName icon = {};
  int row = 0;
};
// The last number of an upgrade is its row in the stat panel, and must match the order of the
// values in OlderCard::draw_stats: row 3 puts the khosh icon beside the cluster count. Row 6
// stands at the health caption.
constexpr PictureRow pictures[]{
    {Kind::buy_bakground, PictureRole::button_glow},
    {Kind::selsect1_bakground, PictureRole::button_glow},
    {Kind::shadow_air_obj, PictureRole::shadow},
    {Kind::upgrade_bomb_obj, PictureRole::upgrade, "spr_icon_bomb"_sprite, 0},
    {Kind::upgrade_raket_obj, PictureRole::upgrade, "spr_icon_raket"_sprite, 1},
    {Kind::upgrade_terbar_obj, PictureRole::upgrade, "spr_icon_terbar"_sprite, 2},
    {Kind::upgrade_khosh_obj, PictureRole::upgrade, "spr_icon_khosh"_sprite, 3},
    {Kind::upgrade_hdaet_obj, PictureRole::upgrade, "spr_icon_hdaet"_sprite, 4},
    {Kind::upgrade_speed_obj11, PictureRole::upgrade, "spr_icon_speed"_sprite, 5},
    {Kind::upgrade_separ_obj1, PictureRole::upgrade, "spr_icon_power"_sprite, 6},
    // The panel's weapon stars: nothing lights them.
    {Kind::star1_bomb_obj, PictureRole::star},
    {Kind::star1_hdaet_obj, PictureRole::star},
    {Kind::star1_khosh_obj, PictureRole::star},
    {Kind::star1_rackt_obj, PictureRole::star},
    {Kind::star1_shild_obj, PictureRole::star},
    {Kind::star1_ter_obj, PictureRole::star},
    {Kind::star1_full_obj, PictureRole::star},
};

constexpr double stat_row_height = 35;
constexpr int stock_rows = 6;  // then the health, as a bar

// Row 6 is the health bar's caption.
Vec2 stat_row_centre(const Rect& panel, int row) {
  // The health row hangs from the panel's bottom edge, where its bar is, while the others count
  // down from the top: row 2 is centred 128 units below it.
  if (row == stock_rows) return {panel.right - 34, panel.bottom - 58};
  return {panel.right - 34, panel.top + 58 + row * stat_row_height};
}

class OlderPicture final : public Instance {
 public:
  OlderPicture(const Spawn& spawn, const PictureRow& picture) : Instance(spawn), row(picture) {
    depth = 60;
    if (row.role == PictureRole::star) alpha = 0;
  }

 private:
  void on_step() override {
    if (row.role != PictureRole::shadow) return;
    const OlderCard* card = older_card_on_show(world);
    // The higher the aircraft floats, the fainter its shadow: at a height of 15 the goal is 0.5,
    // at 30 it is 0. Without a card the goal is 1.
    const double goal = card ? 1 - card->float_height / float_top : 1;
    // Floating moves the goal by about 0.017 a step, less than the 0.03 allowed here, so the
    // shadow can keep pace with it.
    alpha = approach(alpha, std::clamp(goal, 0.0, 1.0), shadow_rate * 3);
  }

  void draw_gui(Canvas& canvas) const override {
    const Layout layout{game.screen.gui_size()};
    const OlderCard* card = older_card_on_show(world);
    switch (row.role) {
      case PictureRole::button_glow:
        return ui_oct_glow(canvas, layout.button().grown(6), 16, 34, Palette::gold.faded(0.28));
      case PictureRole::shadow: {
        if (!card) return;
        // The shadow follows the sideways slide but not the float, which leaves it on the ground
        // while the aircraft rises.
        const Vec2 under{layout.middle + card->slide, layout.picture().bottom - 10};
        const double size = card->jet.id == 10 ? 0.5 : 1;
        return canvas.ellipse(under, Vec2{330, 30} * size,
                              Paint::radial(Palette::night.faded(0.55 * alpha), Palette::night.faded(0)));
      }
      case PictureRole::upgrade:
        // These icons stay in the world when the card changes, so they hide themselves unless the
        // card on show displays its stats.
        if (!card || !card->shows_stats()) return;
        return ui_draw_icon(canvas, row.icon, stat_row_centre(layout.stat_panel(), row.row), 36, "•");
      case PictureRole::star: return;
    }
  }

  const PictureRow& row;
};

}  // namespace

// Gives the first card found in roster order, or null while none exists, as may happen between two
// cards. Callers ask again in each step or draw instead of keeping the pointer, because an arrow
// can destroy the card.
OlderCard* older_card_on_show(const World& world) {
  for (const OlderJet& jet : older_roster()) {
    if (auto* card = world.first<OlderCard>(jet.card)) return card;
  }
  return nullptr;
}

OlderCard::OlderCard(const Spawn& spawn, const OlderJet& aircraft) : Instance(spawn), jet(aircraft) {
  depth = 200;
  // This comes before the return for plain cards, so both sorts of card are announced.
  announce.start(announce_frames);
  alpha = 0;
  animation_speed = picture_rate;
  // A plain card stops here: it gets no opening sound, slide, float or shadow, and calls up no
  // upgrade icons.
  if (!jet.full) return;
  play_sfx(game, "open_menou"_sound, 3);
  slide = slide_start;
  float_start.start(float_delay_frames);
  world.ensure(Kind::shadow_air_obj);
  for (const PictureRow& picture : pictures) {
    // The clean-up does not remove these icons, so ensure finds them already there when the next
    // full card arrives.
    if (picture.role == PictureRole::upgrade) world.ensure(picture.kind);
  }
}

void OlderCard::take_place() {
  // The arrows start from this id. Until it is written, they still reckon from the aircraft named
  // before.
  game.state<OlderHangar>().number_air = jet.id;
}

bool OlderCard::shows_title() const {
  // A plain card shows its title from the start; a full one waits until it is more than 0.8
  // opaque, which the eleventh step surely brings.
  return !jet.full || alpha > stats_opacity;
}

bool OlderCard::shows_stats() const {
  return jet.full && alpha > stats_opacity && older_is_owned(game, jet);
}

void OlderCard::on_step() {
  // Both values are clamped, so the last step cannot carry the opacity past 1 or the picture left
  // of its place.
  alpha = std::min(1.0, alpha + card_fade_rate);
  slide = std::max(0.0, slide - slide_rate);
  if (jet.full && !float_start.running()) bob();
  // This runs in each step, so a change of ownership or selection brings the fitting button
  // without a message from whoever made it. An owned and selected aircraft gets none, and neither
  // does one that is not owned and not for sale.
  if (older_is_owned(game, jet)) {
    if (older_selected_id(game) != jet.id) world.ensure(Kind::select_obj1);
  } else if (older_for_sale(jet)) {
    world.ensure(Kind::buy_obj11);
  }
  // The health bar grows from when the panel shows, until it reaches the jet's health.
  if (shows_stats() && health_bar < older_stocks(game, jet).health / full_health)
    health_bar += health_bar_rate;
  // Refilling in each step lets the badges follow a purchase or a change of card without being
  // told.
  fill_badges();
}

void OlderCard::bob() {
  float_height += rising ? float_rate : -float_rate;
  // The limits are tested after the move. Once under way, the height swings between 30 and 1,
  // which takes 58 steps at 0.5 each way.
  if (float_height >= float_top) rising = false;
  if (float_height <= 1) rising = true;
}

void OlderCard::fill_badges() {
  const OlderStocks stocks = older_stocks(game, jet);
  for (const BadgeRow& badge : badges) {
    // A badge kind with no instance in the room is simply passed over, and several of one kind
    // would get the same count.
    for (CountBadge& shown : world.each<CountBadge>(badge.kind)) shown.num = stocks.*badge.stock;
  }
}

void OlderCard::on_clean_up() {
  // A plain card brought no shadow, so it leaves any shadow alone.
  if (!jet.full) return;
  world.destroy_all(Kind::shadow_air_obj);
}

void OlderCard::draw_gui(Canvas& canvas) const {
  const Layout layout{game.screen.gui_size()};
  const Rect card = layout.card();
  ui_plate(canvas, card,
           {.cut = 26,
            .face = Palette::panel_face,
            .edge = Palette::steel.faded(0.8),
            .brackets = Palette::gold,
            .glow = Palette::gold.faded(0.18),
            .shadow = 0.5});
  ui_hatch(canvas, card.grown(-8), 34, 2, white.faded(0.025));

  const bool owned = older_is_owned(game, jet);
  const bool selected = older_selected_id(game) == jet.id;
  // What is drawn from here on fades in with the card. The plate and its hatching were drawn
  // before, so the background stays solid while the aircraft changes.
  const auto fade = canvas.faded(alpha);
  {
    // Heights grow downwards on the screen, so the float is subtracted to lift the picture.
    Rect picture = layout.picture().moved({slide, -float_height});
    // The picture moves 150 units aside to make room for the stat panel, under the same condition
    // that draws it.
    if (shows_stats()) picture = picture.moved({-150, 0});
    ui_picture_fit(canvas, jet.picture, picture, {.frame = frame});
  }
  if (shows_stats()) draw_stats(canvas, layout.stat_panel());

  const Rect plate = layout.name_plate();
  ui_plate(canvas, plate, {.cut = 16, .face = Palette::raised_face, .edge = Palette::gold.faded(0.7)});
  if (shows_title()) {
    ui_text(canvas, jet.title, plate.centre(),
            {.size = font_sample_3 * 0.9, .color = white, .max_width = 500});
  }

  const double status_y = plate.bottom + 36;
  // The order decides which status wins. A selected aircraft that is also owned reads as selected,
  // and the price is reached just when it is neither of these and is for sale.
  if (selected) {
    ui_symbol(canvas, Symbol::check, {layout.middle + 100, status_y}, 30, Palette::green);
    ui_text(canvas, selected_label, {layout.middle - 20, status_y}, {.color = Palette::green});
  } else if (owned) {
    ui_text(canvas, owned_label, {layout.middle, status_y}, {.color = Palette::teal});
  } else if (!older_for_sale(jet)) {
    ui_text(canvas, not_for_sale_label, {layout.middle, status_y}, {.color = Palette::text_dim});
  } else {
    ui_pair(canvas, price_caption, fmt::format("{}", older_price(jet)), {layout.middle, status_y},
            Palette::gold);
  }
  ui_text(canvas, jet.twin ? catalog_twin_label : older_only_label, {card.right - 40, card.top + 40},
          {.size = font_sample * 0.85, .color = Palette::text_dim, .align = Align::right});

  const auto roster = older_roster();
  // The position is counted from 1, so the third of twelve reads 3 / 12. The cards are registered
  // from this same roster, so the id is found.
  const auto place = std::ranges::find(roster, jet.id, &OlderJet::id) - roster.begin() + 1;
  ui_text(canvas, fmt::format("{} / {}", place, roster.size()), {card.left + 40, card.top + 40},
          {.size = font_sample, .color = Palette::text_dim, .align = Align::left});
}

void OlderCard::draw_stats(Canvas& canvas, const Rect& panel) const {
  ui_block(canvas, panel, Palette::gold.faded(0.5));
  ui_text(canvas, carries_label, {panel.centre().x, panel.top + 26},
          {.size = font_sample, .color = Palette::gold});
  const OlderStocks stocks = older_stocks(game, jet);
  // The order must be that of the upgrade rows in the pictures table, since the icons are drawn
  // separately by OlderPicture and meet these numbers just by row.
  const double values[stock_rows]{static_cast<double>(stocks.bombs),  static_cast<double>(stocks.rockets),
                                  static_cast<double>(stocks.gun),    static_cast<double>(stocks.cluster),
                                  static_cast<double>(stocks.guided), stocks.speed};
  for (int row = 0; row < stock_rows; ++row) {
    const Vec2 icon = stat_row_centre(panel, row);
    ui_text(canvas, fmt::format("{}", values[row]), {panel.left + 30, icon.y},
            {.size = font_sample, .color = white, .align = Align::left});
  }
  const Rect bar{panel.left + 24, panel.bottom - 34, panel.right - 24, panel.bottom - 18};
  ui_text(canvas, health_label, {panel.right - 62, stat_row_centre(panel, stock_rows).y},
          {.size = font_sample * 0.8, .color = Palette::text_dim, .align = Align::right});
  ui_text(canvas, stocks.health, {panel.left + 30, stat_row_centre(panel, stock_rows).y},
          {.size = font_sample, .color = white, .align = Align::left});
  // The bar grows in steps of 0.02 and can end slightly above its goal, so the share is held to 1.
  ui_bar(canvas, bar, std::min(1.0, health_bar), {.fill = Palette::green_face, .cut = 6, .from_right = true});
}

void register_older_hangar(Registry& registry) {
  registry.add<OlderHangarScreen>(Kind::frosh_ui_obj);
  registry.add_rows<OlderArrow>(arrows);
  for (const OlderJet& jet : older_roster()) registry.add<OlderCard>(jet.card, std::cref(jet));
  for (std::size_t index = 0; index < std::size(badges); ++index) {
    // The badge keeps a reference to its table row, so the row is passed by std::cref and must
    // outlive the badge, which the table's static storage ensures. The index sets its place in the
    // layout, so the order of the table is the order on the screen.
    registry.add<CountBadge>(badges[index].kind, std::cref(badges[index]), index);
  }
  registry.add<OlderBuyButton>(Kind::buy_obj11);
  registry.add<OlderSelectButton>(Kind::select_obj1);
  registry.add_rows<OlderPicture>(pictures);
}

}  // namespace parvaz
