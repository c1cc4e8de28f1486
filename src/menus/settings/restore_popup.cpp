/*
 * Collects an account code and a link code and hands both to sync_link_confirm. The popup learns
 * the outcome by looking at the shared confirm request in every step and every draw, so nothing
 * has to call it back. Typing is read before taps, so a press on the confirm button sends the text
 * of the same step. The active_field pointer ties the parts together: it decides where typed text
 * goes, which rim is lit and where the caret stands.
 */
#include "menus/settings/restore_popup.hpp"

#include "engine/game.hpp"
#include "menus/settings/settings_layout.hpp"
#include "menus/settings/sub_popup_parts.hpp"
#include "menus/settings/typed_text.hpp"
#include "online/device_link.hpp"

namespace parvaz {
namespace {

using Layout = RestoreLayout;

constexpr int caret_blink_frames = 20;  // shown, then hidden
constexpr Vec2 caret_size{2.5, 32};
constexpr double caret_gap = 5;

const Label text_restore_title{"بازیابی اکانت"};
const Label text_restore_acc_ph{"کد اکانت (مثلاً PLR-83920)"};
const Label text_restore_code_ph{"کد ۶ رقمی"};
const Label text_restore_confirm{"تایید و بازیابی"};
const Label text_restore_loading{waiting_text};
const Label text_restore_success{"اکانت با موفقیت بازیابی شد"};
const Label text_restore_error{bad_code_text};

}  // namespace

RestorePopup::RestorePopup(Game& owner)
    : SettingsWindow(owner, {.size = {Layout::width, Layout::height}}),
      confirm(game.state<DeviceLink>().link_confirm),
      account_field{Layout::account_field, text_restore_acc_ph, KeyboardLayout::capitals, account_code_clean},
      link_field{Layout::link_field, text_restore_code_ph, KeyboardLayout::digits, link_code_clean} {}

void RestorePopup::open() {
  popup.open();
  account_field.value = link_field.value = {};
  success_frames = 0;
  // A confirm that was pending at close() may have ended since. Its old result would otherwise
  // show at once, and a success would start the countdown to closing.
  confirm.clear_outcome();
}

void RestorePopup::close() {
  popup.close();
  activate(nullptr);
  confirm.clear_outcome();
}

void RestorePopup::on_step() {
  if (active_field) read_typing();
  read_taps();
  // Counts successive steps in success and falls back to 0 on any other status, so the message
  // gets its full time before the popup closes.
  success_frames = confirm.status == RequestStatus::success ? success_frames + 1 : 0;
  if (success_frames == success_shown_frames) close();
}

void RestorePopup::read_typing() {
  const std::string typed = game.input.typed_text();
  if (typed == active_field->value.logical()) return;
  active_field->value = Label::single_line(active_field->clean(typed));
  // The filtered text goes back to the input. Otherwise rejected characters would stay there and
  // differ from the field again in the next step.
  game.input.set_typed_text(active_field->value.logical());
  // Tests the raw text, since the filter may have removed the line break. This comes last because
  // activate(nullptr) clears the pointer used above.
  if (holds_line_break(typed)) activate(nullptr);
}

void RestorePopup::read_taps() {
  if (dismissed(Layout::close)) return close();
  if (!touch().pressed) return;

  const Vec2 at = touch().position;
  // After a success the link code is spent: a second confirm could only turn the good news into an error.
  const bool may_confirm = codes_complete() && !confirm.pending() && confirm.status != RequestStatus::success;
  if (account_field.box.contains(at)) {
    activate(&account_field);
  } else if (link_field.box.contains(at)) {
    activate(&link_field);
  } else if (!Layout::confirm.contains(at)) {
    // Reached only outside both fields and the button. A press on the button while it may not
    // confirm matches no branch, so the keyboard stays up and nothing clicks.
    activate(nullptr);
  } else if (may_confirm && tapped(Layout::confirm)) {
    activate(nullptr);
    sync_link_confirm(game, restore_account_val(), restore_code_val());
  }
}

void RestorePopup::activate(CodeField* field) {
  active_field = field;
  if (!field) return game.input.hide_keyboard();
  // Loads this field's own text first; with the other field's text still in the input,
  // read_typing() would copy it here.
  game.input.set_typed_text(field->value.logical());
  game.input.show_keyboard(field->keyboard);
}

bool RestorePopup::codes_complete() const {
  return character_count(restore_account_val()) >= account_code_min_len &&
         character_count(restore_code_val()) == link_code_len;
}

void RestorePopup::draw_content(Canvas& canvas) const {
  draw_sub_popup_title(canvas, text_restore_title);
  draw_close_button(canvas, Layout::close);
  draw_field(canvas, account_field);
  draw_field(canvas, link_field);
  if (confirm.status == RequestStatus::success) {
    draw_sub_popup_message(canvas, text_restore_success, Layout::message, Palette::green);
  } else if (confirm.status == RequestStatus::error) {
    draw_sub_popup_message(canvas, text_restore_error, Layout::message, Palette::red_light);
  }
  draw_main_button(canvas, Layout::confirm, confirm.pending() ? text_restore_loading : text_restore_confirm,
                   codes_complete());
}

void RestorePopup::draw_field(Canvas& canvas, const CodeField& field) const {
  const bool active = &field == active_field;
  draw_field_plate(canvas, field.box, active ? Palette::gold : Palette::border, active);
  if (field.value.empty() && !active) return draw_field_placeholder(canvas, field.box, field.placeholder);

  const TextStyle style{
      .size = settings_label_text, .color = white, .max_width = field.box.width() - 2 * settings_inset};
  ui_text(canvas, field.value, field.box.centre(), style);
  // Integer division gives 0 for frames 0 to 19 and 1 for 20 to 39, so the caret shows in the
  // first half of every 40 frames.
  if (active && anim_time / caret_blink_frames % 2 == 0) {
    // The text is centred, so it ends half its width right of the middle: a width of 200 puts the
    // caret at 100 + 5 = 105.
    const double end = ui_text_width(canvas, field.value, style) / 2 + caret_gap;
    canvas.rect(Rect::around(field.box.centre() + Vec2{end, 0}, caret_size), white);
  }
}

}  // namespace parvaz
