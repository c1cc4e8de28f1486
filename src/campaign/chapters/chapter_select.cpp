/*
 * Runs the chapter select: it makes a card for each chapter, passes the touch to them and opens
 * the chosen chapter's room. A good choice only sets `load_target`; the following steps then count
 * the overlay's frames and change the room, while all other input is left unread. A locked chapter
 * or one without a built room gets a toast instead.
 */
#include "campaign/chapters/chapter_select.hpp"

#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int loading_frames = 4;
// Three frames reach 3 * 0.34 = 1.02, clamped to 1, so the overlay is at full strength before the
// room changes on the fourth.
constexpr double loading_fade_per_frame = 0.34;

const Label header{"انتخاب فصل"};
const Label loading_label{"در حال بارگذاری"};
const Label coming_soon{"به‌زودی"};

}  // namespace

ChapterSelect::ChapterSelect(const Spawn& spawn) : Instance(spawn) {
  for (const Chapter& chapter : list_chapters(game.state<Progress>())) {
    // The size before the card is added is its index: 0 for the first.
    cards.emplace_back(chapter, static_cast<int>(cards.size()));
  }
}

void ChapterSelect::on_step() {
  ++anim_time;
  if (load_target) {
    // Compared with `==` so that the change is asked for once, even if further steps follow.
    if (++loading_t == loading_frames) world.go_to(*load_target);
    return;
  }
  if (back_button_check(game, Room::room_network)) return;
  toast.step();

  const Touch& touch = game.input.touch();
  const auto under = box_at(chapter_card_boxes(game.screen.gui_size()), touch.position);
  // With no box under the finger `under` is empty and equals no index, so every card is let go.
  for (int index = 0; index < chapter_count; ++index) cards[index].step(touch.held && under == index);
  if (touch.pressed && under) choose(cards[*under]);
}

void ChapterSelect::choose(ChapterCard& card) {
  play_click_sfx(game);
  if (!card.chapter.unlocked) {
    toast.show(chapter_locked_message);
    return;
  }
  card.swell();
  const auto room = world.registry.room_named(card.chapter.room_name);
  // The name may match no room at all, hence the first test; only then may `*room` be read.
  if (room && world.is_built(*room)) {
    load_target = room;
  } else {
    toast.show(coming_soon);
  }
}

void ChapterSelect::draw_gui(Canvas& canvas) const {
  const Vec2 gui = game.screen.gui_size();
  ui_menu_backdrop(canvas);
  ui_title(canvas, header, chapter_header_centre(gui));
  const auto boxes = chapter_card_boxes(gui);
  for (int index = 0; index < chapter_count; ++index)
    cards[index].draw(canvas, boxes[index], ui_pulse(anim_time));
  toast.draw(canvas);
  back_button_draw(game, canvas);
  if (load_target)
    ui_loading_overlay(canvas, anim_time, clamp01(loading_t * loading_fade_per_frame), loading_label);
}

}  // namespace parvaz
