// Where the parts of the four battle overlays lie. Lengths are GUI units from the panel's centre.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/geometry.hpp"

namespace parvaz {

enum class OverlayAction { go_on, retry, levels, menu, hangar, upgrade, video, coin, skip };

// The four looks of the victory and defeat screens.
enum class EndMode { campaign, duel, endless, base };

inline constexpr double overlay_half_width = 410;
inline constexpr double overlay_header_height = 96;
inline constexpr double overlay_row_step = 50;
inline constexpr double overlay_button_height = 76;
inline constexpr double overlay_touch_margin = 8;

// The panel's centre on the GUI.
constexpr Vec2 overlay_origin(Vec2 gui_size) {
  return gui_size / 2 + Vec2{0, 20};
}

struct OverlayButton {
  OverlayAction action;
  Rect box;
  bool primary = false;
};

struct OverlayLayout {
  Rect panel() const { return {-overlay_half_width, -half_height, overlay_half_width, half_height}; }
  double row_y(int row) const { return first_row_y + row * overlay_row_step; }
  double kill_header_y() const { return row_y(rows - 1) + 46; }
  double kill_row_y(int row) const { return kill_header_y() + 40 + 44 * row; }

  // The button that a touch at `point` is on.
  std::optional<int> button_at(Vec2 point) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i].box.grown(overlay_touch_margin).contains(point)) return static_cast<int>(i);
    }
    return {};
  }

  // Where to tap for an action, on the GUI; nothing if no button has it.
  std::optional<Vec2> place_of(OverlayAction action, Vec2 gui_size) const {
    for (const OverlayButton& button : buttons) {
      if (button.action == action) return overlay_origin(gui_size) + button.box.centre();
    }
    return {};
  }

  // Makes room for `extra` units of table between the rows and the buttons.
  void grow(double extra) {
    half_height += extra / 2;
    emblem_y -= extra / 2;
    first_row_y -= extra / 2;
    for (OverlayButton& button : buttons) button.box = button.box.moved({0, extra / 2});
  }

  // Adds a centred row of equal buttons, from right to left; the first `primaries` of them are gold.
  void add_buttons(const std::vector<OverlayAction>& actions, double y, Vec2 size, double gap,
                   int primaries) {
    double x = static_cast<double>(actions.size() - 1) * (size.x + gap) / 2;
    for (const OverlayAction action : actions) {
      buttons.push_back({action, Rect::around({x, y}, size), primaries-- > 0});
      x -= size.x + gap;
    }
  }

  // The buttons of an end screen: a wide one, or a primary and a secondary.
  void add_end_buttons(const std::vector<OverlayAction>& actions, double y) {
    add_buttons(actions, y, {actions.size() == 1 ? 360.0 : 290.0, overlay_button_height}, 22, 1);
  }

  double half_height = 250;
  double emblem_y = 0;  // of the stars, the emblem or the countdown
  double first_row_y = 0;
  int rows = 0;  // above the kill table
  std::vector<OverlayButton> buttons;
};

inline OverlayLayout victory_layout(EndMode mode, int kill_rows) {
  using enum OverlayAction;
  OverlayLayout layout{.emblem_y = -98, .first_row_y = -12, .rows = 1};
  switch (mode) {
    case EndMode::campaign:
      layout = {.emblem_y = -98, .first_row_y = -5, .rows = 2};
      layout.add_end_buttons({levels, retry}, 150);
      if (kill_rows > 0) layout.grow(30 + 44 * kill_rows);
      break;
    case EndMode::endless:
      layout.add_end_buttons({retry, menu}, 158);
      layout.grow(std::max(0, 44 * kill_rows - 35));
      break;
    case EndMode::duel: layout.add_end_buttons({go_on}, 158); break;
    case EndMode::base:
      layout = {.half_height = 205, .emblem_y = -53, .first_row_y = 35, .rows = 1};
      layout.add_end_buttons({go_on}, 122);
      break;
  }
  return layout;
}

inline OverlayLayout defeat_layout(EndMode mode, int rows, int kill_rows) {
  using enum OverlayAction;
  constexpr double buttons_y = 158;
  constexpr double last_row_to_buttons = 120;
  OverlayLayout layout{.emblem_y = -86, .first_row_y = -12, .rows = rows};
  switch (mode) {
    case EndMode::campaign: layout.add_end_buttons({retry, levels}, buttons_y); break;
    case EndMode::endless: layout.add_end_buttons({retry, menu}, buttons_y); break;
    case EndMode::duel:
    case EndMode::base: layout.add_end_buttons({go_on}, buttons_y); break;
  }
  if (kill_rows > 0) {
    layout.grow(std::max(0.0, layout.kill_row_y(kill_rows - 1) + last_row_to_buttons - buttons_y));
  }
  return layout;
}

inline OverlayLayout pause_layout() {
  using enum OverlayAction;
  OverlayLayout layout{.half_height = 175};
  layout.add_buttons({go_on}, -10, {740, 80}, 0, 1);
  layout.add_buttons({hangar, upgrade, retry}, 88, {240, overlay_button_height}, 10, 0);
  return layout;
}

// At least one way to continue must be on offer.
inline OverlayLayout continue_offer_layout(bool with_video, bool with_coin) {
  std::vector<OverlayAction> ways;
  if (with_video) ways.push_back(OverlayAction::video);
  if (with_coin) ways.push_back(OverlayAction::coin);
  OverlayLayout layout{.emblem_y = -62};
  layout.add_buttons(ways, 62, {ways.size() == 2 ? 360.0 : 520.0, 92}, 22, 2);
  layout.add_buttons({OverlayAction::skip}, 186, {340, overlay_button_height}, 0, 0);
  return layout;
}

}  // namespace parvaz
