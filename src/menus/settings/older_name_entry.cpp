/*
 * Carries one room through a rename as a small state machine. The constructor opens the text
 * dialog, whose callback hands the text to `answer()`; that leaves the room, refuses the name or
 * sends it to the server. From then on `on_step` polls the shared `PlayerRename` state until it
 * shows success, an error or too long a wait, and coins are taken only on success. `draw_gui`
 * reads the same phase, so a change of `phase` switches both the input that counts and the
 * picture.
 */
#include "menus/settings/older_name_entry.hpp"

#include "core/kinds.hpp"
#include "core/name_rules.hpp"
#include "core/rooms.hpp"
#include "core/text/strings.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"
#include "menus/settings/older_settings.hpp"
#include "menus/settings/rename_popup.hpp"
#include "menus/settings/typed_text.hpp"
#include "online/account.hpp"
#include "online/coin_ledger.hpp"
#include "online/rename.hpp"

namespace parvaz {
namespace {

constexpr int answer_timeout_frames = 15 * frames_per_second;
// Counted down to exactly zero in the `taken` phase, so it has to start above zero.
constexpr int farewell_frames = 90;
constexpr std::string_view payment_reason = "rename_older";

const Label title{"نام خلبان"};
const Label current_caption{"نام فعلی"};
const Label no_name{"هنوز نامی نداری"};
const Label sending{"در حال ثبت نام..."};
const Label taken{"نام تازه ثبت شد"};
const Label again_label{"دوباره"};
const Label back_label{"بازگشت"};
const Label price_note{
    "هزینه‌ی تغییر نام پس از ثبت آن برداشته می‌شود"};

// `online_rej1`: the one piece of the room.
class OlderNameEntry final : public Instance {
 public:
  explicit OlderNameEntry(const Spawn& spawn) : Instance(spawn) {
    // The rename state is shared by the whole game, so the outcome of an earlier try is cleared
    // before a new one begins.
    game.state<PlayerRename>().clear_outcome();
    ask();
  }

 private:
  // `asking` leads to `sending` or `refused`, `sending` to `taken` or `refused`, and `refused`
  // back to `asking`. `taken` ends by leaving the room.
  enum class Phase { asking, sending, refused, taken };

  Rect card() const { return Rect::around(game.screen.gui_size() / 2, {1100, 600}); }
  // Drawing and touch both use these boxes, so they cannot drift apart. The centres lie 340 apart
  // and each button is 300 wide, which leaves a gap of 40.
  Rect again_button() const {
    const Rect box = card();
    return Rect::around({box.centre().x + 170, box.bottom - 90}, {300, 92});
  }
  Rect back_button() const {
    const Rect box = card();
    return Rect::around({box.centre().x - 170, box.bottom - 90}, {300, 92});
  }

  // The prompt stands for a player who has a name too, with that name to change.
  void ask() {
    phase = Phase::asking;
    game.dialogs.ask_text({.prompt = "نام تازه‌ی خلبان را بنویس",
                           .ok_label = "ثبت",
                           .cancel_label = "انصراف",
                           .initial_text = std::string{name_get(game)}},
                          [entry = Handle<OlderNameEntry>{*this}](std::optional<std::string> typed) {
                            // The dialog may answer after the room has been left. The handle then
                            // gives null and the answer is dropped, where a captured `this` would
                            // dangle.
                            if (OlderNameEntry* self = entry.get()) self->answer(typed);
                          });
  }

  void answer(const std::optional<std::string>& typed) {
    // No text at all means that the dialog was cancelled; an empty text is an answer and is
    // refused below as too short.
    if (!typed) return void(world.go_to(Room::room4));
    const std::string name = name_clean(*typed, true).text;
    // Lengths are taken after cleaning and in characters. `size()` would count bytes: six for
    // three Persian letters in UTF-8.
    if (character_count(name) < name_min_len) return refuse("too_short");
    if (character_count(name) > name_max_len) return refuse("too_long");
    if (name == name_get(game)) return refuse("same");
    if (!game.state<Account>().registered()) return refuse("network");
    // One instance may send several times. Without this reset, a try after a timeout would start
    // over the limit and fail on its first step.
    frames_waited = 0;
    phase = Phase::sending;
    rename_request(game, name);
  }

  void refuse(std::string_view reason) {
    phase = Phase::refused;
    complaint = Label{message_for(reason)};
  }

  void on_step() override {
    // Neither touches nor the Back key are read while the server is being asked, so the player
    // stays until an answer or the timeout.
    if (phase == Phase::sending) return await_answer();
    if (phase == Phase::taken) {
      if (--farewell == 0) world.go_to(Room::room4);
      return;
    }
    if (phase != Phase::refused) return;
    const Touch& touch = game.input.touch();
    if (pressed_in(touch, again_button())) {
      play_older_click(game);
      ask();
    } else if (pressed_in(touch, back_button()) || game.input.pressed(Key::back)) {
      play_older_click(game);
      world.go_to(Room::room4);
    }
  }

  void await_answer() {
    PlayerRename& rename = game.state<PlayerRename>();
    if (rename.status == RequestStatus::success) {
      rename.abandon();
      // Only a name that the server has taken is paid for; the panel let no one in who could not pay.
      if (coin_spend(game, older_rename_price, payment_reason)) {
        game.state<Wallet>().coin2 -= older_rename_price;  // the second counter falls with the first
        save_coins(game);
      }
      phase = Phase::taken;
      return;
    }
    // The counter moves only while there is no answer. At 60 frames a second the limit is 900, and
    // the 901st waiting step gives up.
    if (rename.status != RequestStatus::error && ++frames_waited <= answer_timeout_frames) return;
    // The error is turned into its message before `abandon()` lets go of the request that holds
    // it.
    refuse(rename.status == RequestStatus::error ? rename.error : "network");
    rename.abandon();
  }

  void draw_gui(Canvas& canvas) const override {
    const Rect box = card();
    const Vec2 middle = box.centre();
    ui_screen_shade(canvas, 0.5);
    ui_panel(canvas, box);
    ui_title(canvas, title, {middle.x, box.top + 70});
    ui_text(canvas, current_caption, {middle.x, box.top + 170},
            {.size = font_sample, .color = Palette::text_dim});
    // Empty when the profile has no valid name; the dim "no name yet" line then takes its place.
    const std::string_view name = name_get(game);
    ui_text(canvas, name.empty() ? no_name : Label::single_line(name), {middle.x, box.top + 232},
            {.size = font_sample_3,
             .color = name.empty() ? Palette::text_dim : Palette::gold,
             .max_width = box.width() - 120});
    switch (phase) {
      case Phase::asking:
        ui_text(canvas, price_note, {middle.x, box.top + 330},
                {.size = font_sample, .color = Palette::text_soft});
        break;
      case Phase::sending:
        ui_spinner(canvas, {middle.x, box.top + 340}, 26, static_cast<double>(game.clock.frame()));
        ui_text(canvas, sending, {middle.x, box.top + 400},
                {.size = font_sample, .color = Palette::text_soft});
        break;
      case Phase::refused:
        ui_text(canvas, complaint, {middle.x, box.top + 340},
                {.size = font_sample_2, .color = Palette::red_light, .max_width = box.width() - 120});
        ui_btn(canvas, again_button(), again_label, {.symbol = Symbol::retry});
        ui_btn(canvas, back_button(), back_label, {.colors = steel_button});
        break;
      case Phase::taken:
        ui_symbol(canvas, Symbol::check, {middle.x, box.top + 340}, 60, Palette::green);
        ui_text(canvas, taken, {middle.x, box.top + 410}, {.color = Palette::green});
        break;
    }
  }

  Phase phase = Phase::asking;
  Label complaint;
  int frames_waited = 0;
  int farewell = farewell_frames;
};

}  // namespace

void register_older_name_entry(Registry& registry) {
  registry.add<OlderNameEntry>(Kind::online_rej1);
}

}  // namespace parvaz
