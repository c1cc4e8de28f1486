/*
 * Runs the mode select from the first frame to the change of room. The constructor builds the
 * cards from the saved state, and the answers of two server requests may later replace their
 * figures, though not their locks. Each step first looks for a way back, then lets the popup act,
 * and hands the touch to the cards when nothing covers them. A chosen card opens the overlay and
 * starts a timer, whose end changes the room.
 */
#include "menus/modes/mode_select.hpp"

#include <charconv>

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/overlays.hpp"
#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"

namespace parvaz {
namespace {

constexpr int appear_gap_frames = 6;
constexpr double bob_phase_gap = 1.3;  // radians from card to card
constexpr int loading_frames = 40;
constexpr double loading_opacity = 0.88;
constexpr double backdrop_shade = 0.3;
constexpr double header_shade = 0.5;
constexpr Vec2 lock_popup_share{0.66, 0.52};  // of the GUI
constexpr double lock_popup_dim = 0.7;
constexpr double lock_rule_share = 0.3;

PlayerStanding standing_of(Game& game) {
  return {.stars = game.state<Progress>().sub_score,
          .best_score = game.state<Records>().rec1,
          .wins = game.state<MenuState>().battle_wins};
}

// A count that the server may send as a number or as its digits.
std::optional<int> count_in(JsonView value) {
  // Digits must fill the whole text: "12" gives 12, while "12a", "-3", an empty text and a number
  // too big for int give nothing.
  const std::optional<std::string> digits = value.text();
  if (!digits) return value.whole();
  int count = 0;
  const char* const end = digits->data() + digits->size();
  const std::from_chars_result read = std::from_chars(digits->data(), end, count);
  if (read.ec != std::errc{} || read.ptr != end || count < 0) return std::nullopt;
  return count;
}

}  // namespace

// The cards start with what is saved, so an offline or unregistered player still sees the last
// known wins. Cards appear one after another, with delays of 0, 6, 12, 18 and 24.
ModeSelect::ModeSelect(const Spawn& spawn)
    : Instance(spawn),
      sections(mode_cards(standing_of(game))),
      lock_popup(game.input),
      loading_overlay(game.input) {
  for (int index = 0; ModeCardMotion & motion : motions) {
    motion = {
        .appear = {index * appear_gap_frames}, .selected = index == 0, .bob_phase = index * bob_phase_gap};
    ++index;
  }
  if (game.device.online() && game.state<Account>().registered()) ask_for_statistics();
}

// The callbacks capture this, so they must not run after the screen is gone. Each medal is judged
// by itself: if one is unreadable, its 0 stays and the other is still shown. The wins are also
// saved, for the next time the cards are built.
void ModeSelect::ask_for_statistics() {
  medals_request = SendApiRequest(game, "user_medal", {}, [this](const ApiAnswer& answer) {
    if (!answer.succeeded()) return;
    show_statistic(ModeCardId::base, 0, count_in(answer["CourageMedal"]));
    show_statistic(ModeCardId::base, 1, count_in(answer["DefenseMedal"]));
  });
  wins_request = SendApiRequest(game, "base_get", {}, [this](const ApiAnswer& answer) {
    const std::optional<int> wins = count_in(answer["battle"]["wins"]);
    if (!answer.succeeded() || !wins) return;
    game.state<MenuState>().battle_wins = *wins;
    show_statistic(ModeCardId::duel, 0, wins);
  });
}

void ModeSelect::show_statistic(ModeCardId id, std::size_t which, std::optional<int> value) {
  if (value) sections[static_cast<std::size_t>(id)].statistics[which].value = *value;
}

void ModeSelect::on_step() {
  if (left_by_back_button()) return;
  ++anim_time;
  // Taken before the popup steps, so that the press that closes the popup does not also choose the
  // card beneath it.
  const bool covered = loading() || lock_popup.is_open();
  if (lock_popup.step(game.screen.gui_bounds())) play_click_sfx(game);
  if (!covered) browse();
}

// The result of read() is held in a named local because it has to last until the button has been
// checked; an unnamed one would be gone by then.
bool ModeSelect::left_by_back_button() {
  if (lock_popup.is_open()) {
    const auto reading = lock_popup.read();
    // The Back key is the popup's.
    return !game.input.pressed(Key::back) && back_button_check(game, Room::room4);
  }
  if (loading()) {
    const auto reading = loading_overlay.read();
    return back_button_check(game, Room::room4);
  }
  return back_button_check(game, Room::room4);
}

void ModeSelect::browse() {
  // While the guide speaks, a tap anywhere is the answer to it.
  const Touch touch = world.exists(Kind::character_tutorials) ? Touch{} : game.input.touch();
  // Worked out anew from the same boxes that draw_gui() uses, so touch and picture agree when the
  // GUI's size changes. Off the cards it is empty and equals no index, so no card is held.
  const std::optional<int> under = box_at(mode_card_boxes(game.screen.gui_size()), touch.position);
  for (int index = 0; ModeCardMotion & motion : motions) {
    motion.held = touch.held && under == index;
    motion.appear.step();
    motion.press.step(motion.held);
    ++index;
  }
  if (touch.pressed && under) choose(static_cast<std::size_t>(*under));
}

void ModeSelect::choose(std::size_t index) {
  const ModeCard& chosen = sections[index];
  play_click_sfx(game);
  // This has to come before the room is read, since a locked card may have none. The selection
  // stays where it was.
  if (chosen.locked()) {
    lock_popup.show({.title = chosen.title,
                     .text = chosen.lock_reason,
                     .symbol = Symbol::lock,
                     .button = "متوجه شدم",
                     .size = game.screen.gui_size() * lock_popup_share,
                     .dim = lock_popup_dim,
                     .rule_share = lock_rule_share});
    return;
  }
  for (ModeCardMotion& motion : motions) motion.selected = false;
  motions[index].selected = true;
  motions[index].press.pulse = 1;
  loading_target_room = *chosen.room;
  // From here loading() is true and browse() no longer runs, so a second tap cannot change the
  // target.
  loading_overlay.open();
  loading_timer.start(loading_frames);
}

void ModeSelect::finish_loading() {
  loading_overlay.close();
  ui_go_to_room_safe(game, loading_target_room);
}

// The shade lies in the room, so that the hub's buttons stand on it and yet beneath the popups.
void ModeSelect::draw(Canvas& canvas) const {
  ui_screen_shade(canvas, backdrop_shade, header_shade);
}

// The order is the layering: the popup covers the cards and the Back button, and the loading
// overlay covers them all.
void ModeSelect::draw_gui(Canvas& canvas) const {
  const auto boxes = mode_card_boxes(game.screen.gui_size());
  for (std::size_t index = 0; index < sections.size(); ++index) {
    draw_mode_card(canvas, sections[index], boxes[index], motions[index], anim_time);
  }
  back_button_draw(game, canvas);
  lock_popup.draw(canvas, game.screen.gui_bounds());
  if (loading()) ui_loading_overlay(canvas, anim_time, loading_opacity);
}

}  // namespace parvaz
