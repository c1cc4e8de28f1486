/*
 * Runs the hangar room: a step refreshes the layout, advances the animations and then offers the
 * touch to the popup, the back button, the pilot, the buttons, the strip and the weapon list, in
 * that order. The parts read the game through a HangarView made afresh from the fleet and the
 * wallet. Arrows and strip merely change browse_index; the next step sees that it differs from
 * last_browse_index and swaps picture and description. Drawing changes no state and goes from back
 * to front.
 */
#include "hangar/catalog/hangar_screen.hpp"

#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/entrance.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "hangar/catalog/hangar_looks.hpp"
#include "hangar/purchases.hpp"
#include "online/backup.hpp"

namespace parvaz {
namespace {

constexpr double screen_depth = -10000;
constexpr double backdrop_lift = 54;  // units; brings its pad under the wheels of the jet

// Shares of the remaining way, each frame.
constexpr double appear_rate = 0.16;
constexpr double swap_rate = 0.18;
constexpr double rating_rate = 0.18;

// Indexed by Group, so a new group needs an entry here. The weapon panel, at 6, starts before the
// figures at 10 and the strip at 14.
constexpr int appear_delays[]{0, 4, 10, 14, 6};  // frames, by group

const PopupMessage no_coins_message{.title = "سکه کافی نیست",
                                    .text = "سکه کافی برای این خرید ندارید",
                                    .picture = price_icon,
                                    .size = {580, 500}};

}  // namespace

HangarScreen::HangarScreen(const Spawn& spawn)
    : Instance(spawn),
      layout(game.screen.gui_size()),
      browse_index(game.state<Fleet>().jet_get_selected_config().id),
      pilot(game),
      popup(game.input) {
  depth = screen_depth;
  for (std::size_t group = 0; group < hg_appear.size(); ++group)
    hg_appear[group] = {.delay = appear_delays[group], .share = appear_rate};
  jet_apply_start_floor(game);
  // Also sets last_browse_index, so the first step does not spawn the same picture again.
  show_browsed_jet();
}

// The layout, jet and fleet are references, while the coins and the time are copies. A view held
// across a purchase therefore sees the new fleet but the old balance.
HangarView HangarScreen::view() const {
  return {.layout = layout,
          .jet = browsed_jet(),
          .fleet = game.state<Fleet>(),
          .coins = game.state<Wallet>().coin1,
          .anim_time = anim_time};
}

void HangarScreen::on_step() {
  layout = HangarLayout{game.screen.gui_size()};
  animate();
  if (browse_index != last_browse_index) show_browsed_jet();
  if (jet_display_inst) jet_display_inst->position = layout.preview;
  // While the popup is open the back button is not even asked, and nothing below gets a step.
  if (popup_takes_frame() || back_button_check(game, Room::room4)) return;

  pilot.step(view());
  work_buttons();
  // Without a choice from the strip the index stays as the arrows left it; a chosen card overrides
  // them.
  browse_index = strip.step(game, view()).value_or(browse_index);
  work_weapon_list();
}

void HangarScreen::on_clean_up() {
  backup_push(game);
}

// Runs before the popup is considered, so movement goes on behind an open message.
void HangarScreen::animate() {
  ++anim_time;
  for (UiAppear& group : hg_appear) group.step();
  action_scale.step(pressed_btn == Button::action);
  weapons.fade_flash();
  swap_t = ease_toward(swap_t, 0, swap_rate, 0.01);
  // The targets are read anew each frame, so the bars glide both to another jet's figures and to
  // those changed by an upgrade. They start from zero when the screen opens.
  const RatingBars bars = rating_bars(game.state<Fleet>().jet_get_stats_display(browsed_jet()));
  for (std::size_t i = 0; i < bars.size(); ++i)
    stat_anim[i] = ease_toward(stat_anim[i], bars[i], rating_rate);
}

// Resets what belongs to the previous jet. As it runs after animate(), the name plate is drawn
// once at the full swap of 1 before it starts to settle.
void HangarScreen::show_browsed_jet() {
  last_browse_index = browse_index;
  jet_spawn_preview(game, jet_display_inst, browsed_jet(), layout.preview);
  description = Label{browsed_jet().desc_fa};
  swap_t = 1;
  weapons.scroll_to_top();
  pilot.dismiss();
}

bool HangarScreen::popup_takes_frame() {
  // Taken before the popup steps, so the touch that closes it still uses up the frame and cannot
  // reach a button beneath.
  const bool open = popup.is_open();
  if (open) {
    pressed_btn.reset();
    const auto reading = popup.read();
    if (game.input.touch().pressed) play_click_sfx(game);
  }
  popup.step(layout.gui);
  return open;
}

void HangarScreen::work_buttons() {
  const Touch& touch = game.input.touch();
  // The order must match the Button enum, because the index of the box under the finger is cast to
  // it.
  const Rect boxes[]{layout.action_button, layout.left_arrow, layout.right_arrow, layout.specs_button,
                     layout.pilot_button};  // by Button
  // The look follows the finger while it is held, but actions need a fresh press, so sliding onto
  // a button lights it without working it. The pilot button gets no more than its pressed look
  // here.
  pressed_btn.reset();
  if (const auto under = box_at(boxes, touch.position); under && touch.held)
    pressed_btn = static_cast<Button>(*under);
  if (!touch.pressed) return;

  if (pressed_btn == Button::action) buy_or_select();
  if (pressed_btn == Button::left_arrow) browse_by(-1);
  if (pressed_btn == Button::right_arrow) browse_by(1);
  if (pressed_btn == Button::specs) describe(browsed_jet().name_fa, browsed_jet().desc_fa);
}

void HangarScreen::browse_by(int places) {
  play_click_sfx(game);
  // Adding jet_count keeps the remainder from going negative: with fourteen jets, a step back from
  // 0 gives (0 - 1 + 14) % 14 = 13.
  browse_index = (browse_index + places + jet_count) % jet_count;
  strip.scroll_to(browse_index);
}

void HangarScreen::buy_or_select() {
  const HangarView shown = view();
  if (!shown.owned()) {
    // The coins are checked first, so a shortage is explained by the popup; if jet_buy itself
    // refuses, neither sound nor pulse follows.
    if (!check_coins(shown.jet.price) || !jet_buy(game, shown.jet)) return;
    play_unlock_sfx(game);
    action_scale.pulse = 1;
  } else if (!shown.selected()) {
    jet_save_global_progress(game, shown.jet);
    play_click_sfx(game);
    action_scale.pulse = 1;
  }
}

void HangarScreen::work_weapon_list() {
  const HangarView shown = view();
  const auto tapped = weapons.step(game, shown);
  if (!tapped) return;

  const WeaponMeta& weapon = weapon_meta_table()[tapped->key];
  if (tapped->wish == WeaponList::Wish::description) {
    describe(weapon.label_fa, weapon.desc_fa);
  } else if (tapped->wish == WeaponList::Wish::purchase && check_coins(shown.cost(weapon.key)) &&
             jet_weapon_upgrade(game, shown.jet, weapon.key)) {
    play_unlock_sfx(game);
    weapons.flash(weapon.key);
  }
}

void HangarScreen::describe(std::string_view title, std::string_view text) {
  play_click_sfx(game);
  popup.show({.title = title, .text = text, .accent = Palette::teal, .align = Align::right});
}

// Tells the player when they do not suffice.
bool HangarScreen::check_coins(int price) {
  // Checks without charging; a balance equal to the price is enough.
  if (game.state<Wallet>().coin1 >= price) return true;
  popup.show(no_coins_message);
  play_no_coin_sfx(game);
  return false;
}

// In the room, so that it lies behind the jet's picture.
void HangarScreen::draw(Canvas& canvas) const {
  ui_picture_cover(canvas, "hangar_backdrop"_sprite, canvas.visible().moved({0, -backdrop_lift}));
}

void HangarScreen::draw_gui(Canvas& canvas) const {
  const HangarView shown = view();
  {
    // The braces end each Entrance with its group, so its movement does not carry over to the next
    // one.
    const Entrance entrance{canvas, hg_appear[title_bar].progress};
    draw_title_bar(canvas, shown);
  }
  draw_jet_area(canvas, shown);
  {
    const Entrance entrance{canvas, hg_appear[figures].progress, {0, 40}};
    draw_ratings(canvas, shown, stat_anim);
    draw_stocks(canvas, shown);
  }
  {
    const Entrance entrance{canvas, hg_appear[jet_strip].progress, {0, 44}};
    strip.draw(canvas, shown);
  }
  {
    const Entrance entrance{canvas, hg_appear[weapon_panel].progress, {70, 0}};
    weapons.draw(canvas, shown);
  }
  pilot.draw_panel(canvas, shown);
  back_button_draw(game, canvas, layout.back_button);
  popup.draw(canvas, layout.gui);
}

void HangarScreen::draw_jet_area(Canvas& canvas, const HangarView& shown) const {
  const Entrance entrance{canvas, hg_appear[jet_area].progress};
  draw_jet_frame(canvas, shown);
  draw_name_plate(canvas, shown, description, swap_t);
  draw_specs_button(canvas, shown, pressed_btn == Button::specs);
  pilot.draw_button(canvas, shown, pressed_btn == Button::pilot);
  draw_arrow(canvas, shown, layout.left_arrow, pressed_btn == Button::left_arrow);
  draw_arrow(canvas, shown, layout.right_arrow, pressed_btn == Button::right_arrow);
  // Lasts until the end of the method, so the action button must stay the last thing drawn or its
  // neighbours would swell too. Touches are still tested against the unscaled box.
  const auto swelling = canvas.transformed(scaled_about(layout.action_button.centre(), action_scale.scale()));
  draw_action_button(canvas, shown, pressed_btn == Button::action, action_scale.pulse);
}

}  // namespace parvaz
