/*
 * Requests a transfer code whenever it is opened and shows what the shared DeviceLink state holds.
 * It keeps no copy of the codes or the status: drawing picks the waiting text, the failure text or
 * the codes from the request's status at that moment. Closing only hides the popup and leaves the
 * request alone.
 */
#include "menus/settings/transfer_code_popup.hpp"

#include "core/text/strings.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "menus/settings/settings_layout.hpp"
#include "menus/settings/sub_popup_parts.hpp"
#include "online/device_link.hpp"

namespace parvaz {
namespace {

using Layout = TransferCodeLayout;

// Leaves 20 free at each side of the box: 560 - 40 = 520.
constexpr double box_text_width = Layout::box.width() - 40;

const Label text_recovery_title{"کد بازیابی اکانت"};
const Label text_account_code_label{"کد اکانت شما"};
const Label text_transfer_code_label{"کد انتقال"};
const Label text_code_expires_in{"اعتبار تا"};
const Label text_hide_code_box{"بستن"};
const Label text_waiting{waiting_text};
const Label text_failed{bad_code_text};

void draw_code(Canvas& canvas, const Label& caption, std::string_view code, Vec2 caption_place) {
  draw_sub_popup_message(canvas, caption, caption_place, Palette::text_dim);
  // The place is relative to the caption, so one function serves both codes; the account caption
  // at y = 148 puts its code at 198.
  ui_text(canvas, Label::single_line(code), caption_place + Layout::code_below_label,
          {.size = font_sample_3 * 1.25, .color = Palette::gold, .max_width = box_text_width});
}

void draw_in_place_of_codes(Canvas& canvas, const Label& text, Color color) {
  ui_text(canvas, text, Layout::box.centre(),
          {.size = settings_label_text, .color = color, .max_width = box_text_width});
}

}  // namespace

TransferCodePopup::TransferCodePopup(Game& owner)
    : SettingsWindow(owner, {.size = {Layout::width, Layout::height}}), link(game.state<DeviceLink>()) {}

void TransferCodePopup::open() {
  popup.open();
  // Asks again at every opening, even if codes from an earlier request are still held.
  sync_link_request(game);
}

void TransferCodePopup::on_step() {
  if (dismissed(Layout::close) || tapped(Layout::hide)) popup.close();
}

void TransferCodePopup::draw_content(Canvas& canvas) const {
  draw_sub_popup_title(canvas, text_recovery_title);
  draw_close_button(canvas, Layout::close);
  ui_block(canvas, Layout::box);
  switch (link.link_request.status) {
    // With no request made the box stays empty; the title and buttons are drawn in every state.
    case RequestStatus::idle: break;
    case RequestStatus::pending: draw_in_place_of_codes(canvas, text_waiting, Palette::text_dim); break;
    case RequestStatus::error: draw_in_place_of_codes(canvas, text_failed, Palette::red_light); break;
    case RequestStatus::success: draw_codes(canvas); break;
  }
  draw_main_button(canvas, Layout::hide, text_hide_code_box);
}

void TransferCodePopup::draw_codes(Canvas& canvas) const {
  draw_code(canvas, text_account_code_label, link.link_shown_account_code, Layout::account_label);
  ui_rule(canvas, Layout::divider, box_text_width, Palette::steel);
  draw_code(canvas, text_transfer_code_label, link.link_shown_code, Layout::link_label);
  // The remaining time is worked out anew at each draw, so it counts down without a timer. Running
  // out does not close the popup; only the two buttons or the Back key do.
  ui_pair(canvas, text_code_expires_in, clock_text(link.link_shown_expires_at - game.clock.utc()),
          Layout::expiry, Palette::text, {.size = settings_small_text, .color = Palette::text_dim});
}

}  // namespace parvaz
