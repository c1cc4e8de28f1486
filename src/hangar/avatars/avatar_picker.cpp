/*
 * Runs the avatar screen: a step reads the touch, a draw shows the state it left. A tab rebuilds
 * the filtered list, and an index into that list is what layout boxes, taps and drawing share. The
 * layout works in the grid's own frame, so the scroller supplies tap points and an offset to
 * match. Ownership, prices and saving are left to the avatar rules; here a choice only sets off a
 * flash or a toast.
 */
#include "hangar/avatars/avatar_picker.hpp"

#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "hangar/avatars/avatar_card.hpp"

namespace parvaz {
namespace {

constexpr ScrollTuning scroll_feel{.tap_travel = 14, .max_fling = 60, .follow = 0.18};
constexpr double flash_decay = 0.88;  // a frame
constexpr int entry_frames = 20;
constexpr double entry_drop = 16;
constexpr double glow_slack = 12;  // the cards' glow may reach this far out of the grid

struct FilterTab {
  Label label;
  std::optional<AvatarType> type;  // none for all
};

const Label title{"انتخاب تصویر پروفایل"};
const FilterTab filter_tabs[]{{"همه", std::nullopt},
                              {"رایگان", AvatarType::free},
                              {"سکه", AvatarType::coin},
                              {"درجه", AvatarType::rank}};

}  // namespace

AvatarPicker::AvatarPicker(const Spawn& spawn)
    : Instance(spawn),
      avatar_count(static_cast<int>(game.sprites.get(avatar_sprite).frames.size())),
      layout(game.screen.gui_size()),
      scroller(scroll_feel) {
  complete_owned_avatars(game, avatar_count);
  open_tab(0);
}

// Also restarts the cards' entry, which is timed from tab_opened_at, and resets the scroller,
// since the new list may be shorter than the old.
void AvatarPicker::open_tab(int index) {
  tab = index;
  tab_opened_at = age;
  scroller.reset();
  filtered.clear();
  for (int id = 0; id < avatar_count; ++id) {
    const AvatarInfo avatar = get_avatar_info(id);
    // Without a type of its own the tab borrows the avatar's, which equals itself, so the first
    // tab keeps them all.
    if (filter_tabs[tab].type.value_or(avatar.type) == avatar.type) filtered.push_back(avatar);
  }
}

void AvatarPicker::on_step() {
  if (back_button_check(game, Room::room4)) return;
  // Made anew before touches are matched, so that a change of GUI size moves the boxes and their
  // hit areas together.
  layout = AvatarLayout{game.screen.gui_size()};
  toast.step();
  ++age;
  // Falls from 1 to about 0.53 in five frames.
  select_pulse *= flash_decay;

  const Touch& touch = game.input.touch();
  if (const auto under = box_at(layout.tabs, touch.position); under && touch.pressed) {
    // Comes before the scroller's step and the tap lookup below, so both already work with the new
    // list. A press on the open tab clicks but keeps the scroll position.
    if (*under != tab) open_tab(*under);
    play_click_sfx(game);
  }
  scroller.step(game.input, layout.grid, layout.content_height(static_cast<int>(filtered.size())) + 4);
  if (const auto index = card_at(scroller.tap())) tap(filtered[static_cast<std::size_t>(*index)]);
}

std::optional<int> AvatarPicker::card_at(std::optional<Vec2> point) const {
  return point ? layout.card_at(*point, static_cast<int>(filtered.size())) : std::nullopt;
}

void AvatarPicker::tap(const AvatarInfo& avatar) {
  play_click_sfx(game);
  // A refusal changes no selection, so the type is enough to pick the message: coins for a sold
  // avatar, rank otherwise.
  if (choose_avatar(game, avatar)) {
    select_pulse = 1;
  } else {
    toast.show(avatar.type == AvatarType::coin ? "سکه کافی نیست" : "نیاز به درجه");
  }
}

// In the room, so that the rank badge can stand in front of it.
void AvatarPicker::draw(Canvas& canvas) const {
  ui_menu_backdrop(canvas);
}

void AvatarPicker::draw_gui(Canvas& canvas) const {
  ui_title(canvas, title, layout.title);
  draw_tabs(canvas);
  ui_panel(canvas, layout.panel);
  draw_cards(canvas);
  scroller.draw_bar(canvas, layout.scrollbar);
  toast.draw(canvas);
  back_button_draw(game, canvas);
}

void AvatarPicker::draw_tabs(Canvas& canvas) const {
  for (int index = 0; const Rect& box : layout.tabs) {
    const bool current = index == tab;
    // The index moves on here, after current was worked out from it, so label and highlight belong
    // to the same tab.
    ui_btn(canvas, box, filter_tabs[index++].label,
           {.colors = current ? gold_button : dark_button,
            .text_size = font_sample_2,
            .glow = current ? 0.2 + 0.2 * ui_pulse(age) : 0});
  }
}

void AvatarPicker::draw_cards(Canvas& canvas) const {
  const Rect& grid = layout.grid;
  const auto inside = canvas.clipped(grid.grown(glow_slack));
  const double entry = ui_ease_in_place(age, tab_opened_at, entry_frames);
  // While entry is below 1 the cards stand up to 16 units higher, then settle down into place.
  const Vec2 origin = grid.top_left() + Vec2{0, scroller.offset() - (1 - entry) * entry_drop};
  const std::optional<int> pressed = card_at(scroller.pressed_point());

  for (int index = 0; index < std::ssize(filtered); ++index) {
    const Rect box = layout.card(index).moved(origin);
    const double cut_off = std::max({0.0, grid.top - box.top, box.bottom - grid.bottom});
    // A card fades as it passes an edge of the grid: at 244 high it is half gone when 85.4 units
    // are outside, and is skipped from about 170 on.
    const double opacity = entry * clamp01(1 - cut_off / (0.7 * box.height()));
    if (opacity <= 0.01) continue;

    const auto fade = canvas.faded(opacity);
    const AvatarInfo& avatar = filtered[static_cast<std::size_t>(index)];
    draw_avatar_card(canvas, {.avatar = avatar,
                              .standing = avatar_standing(game, avatar),
                              .box = box,
                              .pulse = ui_pulse(age),
                              .flash = select_pulse,
                              .pressed = pressed == index});
  }
}

}  // namespace parvaz
