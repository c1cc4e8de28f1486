/*
 * Shows a button through which a player without a name enters a first one. A tap opens a text
 * dialog, its answer is checked and sent as a rename, and later steps poll the shared PlayerRename
 * until it succeeds, fails or takes too long. Failure makes the button usable again; success shows
 * as a name in the profile, on which the prompt destroys itself.
 */
#include "menus/boards/name_prompt.hpp"

#include <algorithm>
#include <cmath>

#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/text/strings.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"
#include "menus/settings/rename_popup.hpp"
#include "online/account.hpp"
#include "online/older_services.hpp"
#include "online/rename.hpp"

namespace parvaz {
namespace {

constexpr Vec2 button_size{176, 62};
constexpr double label_size = 23;
constexpr int answer_timeout_frames = 15 * frames_per_second;

const TextQuestion name_question{
    .prompt = "لطفا نام خود را به انگليسي وارد کنيد", .ok_label = "تائيد", .cancel_label = "لغو"};
const Label button_label{"ثبت نام"};
const Label sending_label{"در حال ثبت..."};
constexpr std::string_view not_english = "نام را با حروف انگلیسی بنویس";

std::string trimmed(std::string_view text) {
  // " Ali \n" becomes "Ali", and text of nothing but whitespace becomes empty. Once a first
  // character is found, the search for the last one cannot fail.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string{text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1)};
}

}  // namespace

bool is_english_name(std::string_view text) {
  // Explicit ranges keep the test independent of the locale and refuse every byte of a multi-byte
  // UTF-8 letter.
  const bool latin = std::ranges::all_of(text, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '-';
  });
  // "Ali  Reza" with two spaces in a row is refused here.
  return latin && is_plain_name(text) && text.find("  ") == std::string_view::npos;
}

NamePrompt::NamePrompt(const Spawn& spawn) : Instance(spawn) {
  // PlayerRename belongs to the game, so an earlier rename's outcome could otherwise be taken for
  // this prompt's.
  game.state<PlayerRename>().clear_outcome();
}

bool NamePrompt::has_name() const {
  return !game.state<Profile>().profile_name.empty();
}

Rect NamePrompt::box() const {
  return Rect::around(position, button_size);
}

void NamePrompt::on_step() {
  // Tested before anything else, so a name from any source ends the prompt, even while it is
  // sending.
  if (has_name()) return destroy();
  ++age;
  if (sending) return await_answer();
  const Touch& touch = game.input.touch();
  // Touches come in GUI units while the box is in room units.
  const Rect area = box_on_gui();
  if (pressed_in(touch, area)) down = true;
  if (!touch.released) return;
  const bool tapped = down && area.contains(touch.position);
  down = false;
  if (!tapped) return;
  play_older_click(game);
  ask();
}

Rect NamePrompt::box_on_gui() const {
  const Rect shown = box();
  // Both corners are converted, so the size follows the view's scale too.
  const Vec2 top_left = world.room_to_gui({shown.left, shown.top});
  return Rect::at(top_left, world.room_to_gui({shown.right, shown.bottom}) - top_left);
}

void NamePrompt::ask() {
  if (game.dialogs.is_open()) return;
  // The answer to this dialog, and to no other, is the name.
  game.dialogs.ask_text(name_question,
                        [prompt = Handle<NamePrompt>{*this}](std::optional<std::string> typed) {
                          if (NamePrompt* self = prompt.get(); self && typed) self->answer(*typed);
                        });
}

// A first name is free, and goes by the same rules as the registration's.
void NamePrompt::answer(std::string_view typed) {
  const std::string name = trimmed(typed);
  // The profile may have received a name while the dialog was open.
  if (name.empty() || has_name()) return;
  if (!is_english_name(name)) return game.dialogs.show_message(std::string{not_english});
  if (!game.state<Account>().registered())
    return game.dialogs.show_message(std::string{message_for("network")});
  PlayerRename& rename = game.state<PlayerRename>();
  if (rename.pending()) return;
  rename_request(game, name);
  sending = true;
  frames_waited = 0;
}

void NamePrompt::await_answer() {
  PlayerRename& rename = game.state<PlayerRename>();
  // Leaving sending set keeps the button disabled until has_name turns true.
  if (rename.status == RequestStatus::success) return;  // the name is taken over; the prompt goes next step
  // An error ends the wait at once. Otherwise the prompt gives up on the first step past the
  // limit.
  if (rename.status != RequestStatus::error && ++frames_waited <= answer_timeout_frames) return;
  // Copied before abandon, so the reason does not depend on what that leaves in rename.error.
  const std::string reason = rename.status == RequestStatus::error ? rename.error : "network";
  rename.abandon();
  sending = false;
  game.dialogs.show_message(std::string{message_for(reason)});
}

void NamePrompt::draw(Canvas& canvas) const {
  // Maps the sine to 0 to 1, so the glow swings between 0.15 and 0.40 about every 79 steps.
  const double pulse = 0.5 + 0.5 * std::sin(age * 0.08);
  if (sending) {
    return ui_btn(canvas, box(), sending_label, {.colors = disabled_button, .text_size = label_size});
  }
  ui_btn(canvas, box(), button_label,
         {.symbol = Symbol::person, .text_size = label_size, .glow = 0.15 + 0.25 * pulse, .pressed = down});
}

void register_name_prompt(Registry& registry) {
  registry.add<NamePrompt>(Kind::object908);
}

}  // namespace parvaz
