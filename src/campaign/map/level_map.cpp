/*
 * Runs the level select one frame at a time. While a loading card is up, a step only advances the
 * warm-up and the wait; otherwise, unless the back button acts, it animates, reads the input and
 * then bounds the camera. A press goes to at most one grip, which decides what holding and
 * releasing do. A tap can select or deselect a cell, choose a difficulty or start a level, and
 * starting one sets the loading card that stops the rest.
 */
#include "campaign/map/level_map.hpp"

#include <utility>

#include "core/menu_state.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/doors.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double panel_slide_share = 0.22;  // of the remaining way, each frame
constexpr double minimap_fade_share = 0.2;
constexpr double minimap_from_zoom = 1.2;         // times the least
constexpr double panel_takes_touch_from = 0.6;    // of its slide
constexpr double minimap_takes_touch_from = 0.5;  // of its fade
constexpr double minimap_touch_margin = 8 * ks;
constexpr double ripple_decay_per_frame = 0.05;
constexpr double wheel_zoom_step = 1.15;
constexpr double shortest_drag = 14;  // units; anything less is a tap
constexpr int loading_timeout = 8 * frames_per_second;

const Label text_need_toast{"ستاره‌ی کافی ندارید"};

void map_sfx(Game& game, SoundName sound) {
  play_sfx(game, sound, 1);
}

}  // namespace

// The members are built before the body runs, so unlock and tally get MapMemory as it stood before
// remember(levels). When a level is newly unlocked the view opens on the one before it, and the
// constructor selects nothing; animate selects the level once unlock.step() returns true.
LevelMap::LevelMap(const Spawn& spawn)
    : Instance(spawn),
      levels(read_map_levels(game.state<Progress>())),
      sub_score(game.state<Progress>().sub_score),
      start(start_index(levels)),
      cells(static_cast<int>(levels.size())),
      terrain(cells, levels),
      unlock(levels, game.state<MapMemory>()),
      tally(levels, game.state<MapMemory>()),
      view(cells.size, game.screen.gui_size(),
           cells.level_cells[unlock.level() ? *unlock.level() - 1 : start].site),
      warm_up(game) {
  game.state<MenuState>().level_select_room = world.room();
  game.state<MapMemory>().remember(levels);
  if (!unlock.level()) level_select(start);
}

MapLayout LevelMap::layout() const {
  return {game.screen.gui_size(), panel_t};
}

Vec2 LevelMap::minimap_position(int index) const {
  return Affine::fitting(Rect::at({}, cells.size), layout().minimap(cells.size))
      .point(cells.level_cells[index].site);
}

void LevelMap::on_step() {
  warm_up.step(loading());
  if (loading()) {
    wait_for_level();
    return;
  }
  if (back_button_check(game, Room::chapter_choose_room)) return;
  animate();
  read_input();
  view.keep_in_bounds(game.screen.gui_size());
}

void LevelMap::wait_for_level() {
  const int waited = ++loading_card->loading_t;
  // The card stays for at least loading_min frames even if the warm-up is done at once, and the
  // timeout ends the wait even if it is not. The selection still holds here, since no input is
  // read while loading.
  if (waited >= loading_timeout || (waited >= LoadingCard::loading_min && warm_up.done())) {
    world.go_to(level_room(levels[*selection].entry.number));
  }
}

void LevelMap::animate() {
  toast.step();
  if (unlock.step()) {
    level_select(*unlock.level());
    map_sfx(game, "snd_map_unlock"_sound);
  }
  if (tally.step()) map_sfx(game, "snd_map_star"_sound);
  panel_t = ease_toward(panel_t, selection ? 1 : 0, panel_slide_share, 0.003);
  const bool zoomed_in = view.zoom() > minimap_from_zoom * view.min_zoom();
  minimap_alpha = ease_toward(minimap_alpha, zoomed_in ? 1 : 0, minimap_fade_share);
  ripple = approach(ripple, 0, ripple_decay_per_frame);
}

void LevelMap::read_input() {
  const Input& input = game.input;
  if (const auto pinch = input.pinch()) {
    grip = Grip::nothing;  // so the finger that stays down cannot tap
    view.halt();
    view.zoom_at(pinch->centre, pinch->scale);
    view.pan(pinch->movement);
    return;
  }
  const Touch& touch = input.touch();
  if (input.wheel() != 0) {
    view.zoom_at(input.hover().value_or(touch.position), std::pow(wheel_zoom_step, sign(input.wheel())));
  }
  // begin_press sets the finger first, so a hold_press in the same frame sees no movement.
  if (touch.pressed) begin_press(touch.position);
  if (touch.held) {
    hold_press(touch.position);
  } else if (touch.released) {
    end_press(touch.position);
  } else {
    grip = Grip::nothing;  // a dialog may have taken the release
  }
  if (grip != Grip::map) view.coast();
}

void LevelMap::begin_press(Vec2 at) {
  finger = at;
  press_moved = 0;
  if (selection && panel_t > panel_takes_touch_from && layout().panel().contains(at)) {
    grip = Grip::panel;
  } else if (minimap_alpha > minimap_takes_touch_from &&
             layout().minimap(cells.size).grown(minimap_touch_margin).contains(at)) {
    grip = Grip::minimap;
  } else if (at.y > MapLayout::header_bottom) {
    grip = Grip::map;
    view.halt();
  }
}

void LevelMap::hold_press(Vec2 at) {
  const Vec2 movement = at - std::exchange(finger, at);
  if (grip == Grip::minimap) {
    // The reverse of the mapping in minimap_position: a place in the box becomes a place on the
    // map, and the view follows the finger there.
    view.centre_on(Affine::fitting(layout().minimap(cells.size), Rect::at({}, cells.size)).point(at));
  } else if (grip == Grip::map) {
    view.drag(movement);
    // This adds up the path, not the distance from the start: 10 units right and 10 back make 20,
    // which is a drag and not a tap.
    press_moved += std::abs(movement.x) + std::abs(movement.y);
  }
}

void LevelMap::end_press(Vec2 at) {
  const Grip ended = std::exchange(grip, Grip::nothing);
  if (ended == Grip::panel && selection) tap_panel(at);
  if (ended == Grip::map && press_moved < shortest_drag) tap_map(at);
}

void LevelMap::tap_panel(Vec2 at) {
  MapLevel& level = levels[*selection];
  for (int row = 0; level.offers(row); ++row) {
    if (layout().difficulty_row(row).contains(at)) level.selected_diff = row;
  }
  if (layout().start_button().contains(at)) start_level(level);
}

void LevelMap::tap_map(Vec2 at) {
  ripple = 1;
  ripple_centre = at;
  const auto hit = cells.level_at(view.to_map(at));
  if (!hit) {
    level_deselect();
  } else if (hit != selection) {
    level_select(*hit);
    map_sfx(game, "snd_map_select"_sound);
  }
}

// The panel keeps a reference into levels, so that vector must not be resized while a panel is
// open. A difficulty chosen in tap_panel reaches the panel through the same reference.
void LevelMap::level_select(int index) {
  selection = index;
  panel.emplace(levels[index], sub_score);
  highlight = map_build_dots(cells.level_cells[index]);
  view.glide_to(cells.level_cells[index].site);
}

void LevelMap::level_deselect() {
  selection.reset();
  panel.reset();
  highlight.clear();
}

void LevelMap::start_level(const MapLevel& level) {
  const Room room = level_room(level.entry.number);
  if (!level.unlocked()) {
    toast.show(text_need_toast);
  } else if (!world.is_built(room)) {
    ui_go_to_room_safe(game, room);  // which says so
  } else {
    // Rows count from 0 and hard_level from 1, so row 2 is stored as 3.
    game.state<Progress>().hard_level = level.selected_diff + 1;
    loading_card.emplace(level.entry);
  }
}

}  // namespace parvaz
