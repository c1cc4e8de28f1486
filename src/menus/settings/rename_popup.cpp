/*
 * Runs the rename popup: a text field, a save button and the wait for the server. `open()` resets
 * the field and raises the keyboard; after that each step shows the success, waits for an answer
 * or reads the typing, and then the taps. The text in `field` is written back to the input's typed
 * text whenever it changes, so the two stay equal. Requests go through the shared `PlayerRename`
 * state, and `message_for` and `name_get` also serve the older name entry.
 */
#include "menus/settings/rename_popup.hpp"

#include "core/name_rules.hpp"
#include "core/profile.hpp"
#include "core/text/strings.hpp"
#include "engine/game.hpp"
#include "menus/settings/settings_layout.hpp"
#include "menus/settings/sub_popup_parts.hpp"
#include "menus/settings/typed_text.hpp"
#include "online/account.hpp"
#include "online/rename.hpp"
#include "online/sync.hpp"

namespace parvaz {
namespace {

using Layout = RenameLayout;

constexpr int answer_timeout_frames = 15 * frames_per_second;
constexpr int typing_message_frames = 2 * frames_per_second;
constexpr double name_width = Layout::field.width() - 150;
constexpr double counter_width = 44;

const Label text_name_title{"تغییر نام"};
const Label text_name_ph{"نام جدید را وارد کنید"};
const Label text_name_hint{"۲ تا ۲۰ حرف • فارسی، انگلیسی و عدد"};
const Label text_name_save{"ذخیره"};
const Label text_name_ok{"نام با موفقیت تغییر کرد"};
const Label text_waiting{waiting_text};

struct NameMessage {
  std::string_view reason;
  std::string_view text;
};

// clang-format off
constexpr NameMessage name_msgs[]{
    {"too_short", "نام باید حداقل ۲ حرف باشد"},
    {"too_long", "حداکثر ۲۰ حرف مجازه"},
    {"bad_chars", "فقط حروف فارسی و انگلیسی، عدد و فاصله مجازه"},
    {"invalid_name", "این نام قابل قبول نیست، یه نام دیگه بنویس"},
    {"name_taken", "این نام قبلاً انتخاب شده، یه نام دیگه بنویس"},
    {"same", "این همون نام فعلی خودته"},
    {"network", "اتصال اینترنت برقرار نیست، دوباره تلاش کن"},
    {"too_many_attempts", "تلاش‌های زیادی کردی، چند دقیقه دیگه امتحان کن"},
};
constexpr std::string_view unknown_message = "خطایی پیش اومد، دوباره تلاش کن";
// clang-format on

}  // namespace

// A reason that the table lacks gets the general message, so the result is never empty. The view
// points at constants and stays valid.
std::string_view message_for(std::string_view reason) {
  const auto* found = std::ranges::find(name_msgs, reason, &NameMessage::reason);
  return found == std::end(name_msgs) ? unknown_message : found->text;
}

// The view looks into the profile's own string, so copy it if it must outlast a change of the
// profile. Empty means that there is no valid name.
std::string_view name_get(Game& game) {
  const Profile& profile = game.state<Profile>();
  return profile.profile_name_is_valid() ? profile.profile_name : std::string_view{};
}

RenamePopup::RenamePopup(Game& owner) : SettingsWindow(owner, {.size = {Layout::width, Layout::height}}) {}

void RenamePopup::open() {
  popup.open();
  complain({});
  // Forgets the name sent during an earlier opening, so that it cannot pass for a success in this
  // one.
  name_submitted.clear();
  set_field(name_get(game));
  set_active(true);
}

void RenamePopup::on_step() {
  // While the success is on show, neither typing nor taps are read; the popup closes by itself
  // when the count reaches zero.
  if (name_ok()) {
    if (--success_frames_left == 0) popup.close();
    return;
  }
  // A sync may bring the name although the answer to the request was lost.
  const bool arrived = !name_submitted.empty() && name_get(game) == name_submitted;
  // `name_submitted` outlives a timeout, so a name that a later sync brings still counts as
  // success. Typing a different name ends that.
  if (arrived || (name_pending() && game.state<PlayerRename>().status == RequestStatus::success)) {
    return name_on_success();
  }

  if (name_pending()) {
    await_answer();
  } else if (name_active) {
    read_typing();
  }
  // A count of 0 marks a message without a time limit: it is not counted down and stays until
  // something replaces it.
  if (complaint_frames_left > 0 && --complaint_frames_left == 0) complain({});
  // With a request under way the close button is not read either, so the popup stays until the
  // answer or the timeout.
  if (!name_pending()) read_taps();
}

std::optional<double> RenamePopup::wanted_top() const {
  return name_active ? std::optional{Layout::top_above_keyboard} : std::nullopt;
}

void RenamePopup::await_answer() {
  // What is typed meanwhile would wipe out the answer's message, or send the name again.
  game.input.set_typed_text(name_val());

  PlayerRename& rename = game.state<PlayerRename>();
  const bool refused = rename.status == RequestStatus::error;
  // `frames_waited` holds a value only during a request, so this must not run outside one. A
  // refusal ends the wait without counting.
  if (!refused && ++*frames_waited <= answer_timeout_frames) return;
  frames_waited.reset();
  complain(refused ? rename.error : "network");
  rename.abandon();
  // After a timeout the server may have taken the name all the same; the sync can bring it in.
  if (!refused) sync_run(game);
}

void RenamePopup::read_typing() {
  const std::string typed = game.input.typed_text();
  if (typed == name_val()) return;

  const CleanedName cleaned = name_clean(typed, false);
  // A rejected character leaves the cleaned text as it was, so the submitted name is kept.
  if (cleaned.text != name_val()) {
    name_submitted.clear();
    complain({});
  }
  // Puts the cleaned text back into the input, so rejected characters vanish and the next step
  // finds nothing new.
  set_field(cleaned.text);
  if (cleaned.rejected) {
    complain("bad_chars", typing_message_frames);
  } else if (character_count(typed) > name_max_len) {
    complain("too_long", typing_message_frames);
  }
  // The raw text is tested, because the field already holds the cleaned one. A line break acts as
  // the save button.
  if (holds_line_break(typed)) name_try_save();
}

void RenamePopup::read_taps() {
  if (dismissed(Layout::close)) {
    popup.close();
    complain({});
    set_active(false);
  } else if (tapped(Layout::save)) {
    name_try_save();
  } else if (touch().pressed) {
    // A press outside the field gives false here and so puts the keyboard away.
    set_active(Layout::field.contains(touch().position));
  }
}

void RenamePopup::name_try_save() {
  // The final cleaning may change the text, so it comes before the checks and its result is shown
  // in the field.
  set_field(name_clean(name_val(), true).text);
  if (character_count(name_val()) < name_min_len) return complain("too_short");
  if (name_val() == name_get(game)) return complain("same");
  if (!game.state<Account>().registered()) return complain("network");

  complain({});
  frames_waited = 0;
  name_submitted = name_val();
  rename_request(game, name_submitted);
}

void RenamePopup::name_on_success() {
  frames_waited.reset();
  name_submitted.clear();
  complain({});
  set_field(name_get(game));
  set_active(false);
  success_frames_left = success_shown_frames;
  game.state<PlayerRename>().abandon();
}

void RenamePopup::set_field(std::string_view text) {
  field = Label::single_line(text);
  // Reads the text back from the field, so the input receives exactly what the label holds.
  game.input.set_typed_text(name_val());
}

void RenamePopup::set_active(bool has_keyboard) {
  name_active = has_keyboard;
  // The input is given the field's text before the keyboard appears, so typing carries on from
  // there.
  game.input.set_typed_text(name_val());
  has_keyboard ? game.input.show_keyboard() : game.input.hide_keyboard();
}

void RenamePopup::complain(std::string_view reason, int frames) {
  complaint = reason;
  complaint_text = reason.empty() ? Label{} : message_for(reason);
  complaint_frames_left = frames;
}

// Success outranks a complaint, and a complaint outranks the keyboard's focus.
Color RenamePopup::rim_color() const {
  if (name_ok()) return Palette::green;
  if (!complaint.empty()) return Palette::red;
  return name_active ? Palette::gold : Palette::border;
}

void RenamePopup::draw_content(Canvas& canvas) const {
  draw_sub_popup_title(canvas, text_name_title);
  draw_close_button(canvas, Layout::close);

  draw_field_plate(canvas, Layout::field, rim_color(), name_active);
  if (field.empty()) draw_field_placeholder(canvas, Layout::field, text_name_ph);
  ui_text(canvas, field, Layout::field.centre(),
          {.size = settings_label_text, .color = white, .max_width = name_width});
  const int length = character_count(name_val());
  ui_text(canvas, tight_ratio_text(length, name_max_len), Layout::counter,
          {.size = settings_small_text,
           .color = length >= name_max_len ? Palette::gold : Palette::text_dim,
           .align = Align::left,
           .max_width = counter_width});

  if (name_ok()) {
    draw_sub_popup_message(canvas, text_name_ok, Layout::message, Palette::green);
  } else if (!complaint.empty()) {
    draw_sub_popup_message(canvas, complaint_text, Layout::message, Palette::red_light);
  } else {
    draw_sub_popup_message(canvas, text_name_hint, Layout::message, Palette::text_dim);
  }
  // The button looks disabled while the name is too short, but a tap still reaches
  // `name_try_save`, which then says why.
  draw_main_button(canvas, Layout::save, name_pending() ? text_waiting : text_name_save,
                   length >= name_min_len && !name_pending() && !name_ok());
}

}  // namespace parvaz
