// The level card strip, `obj_level_select`: a card for each of the 77 levels in a row that the finger drags
// sideways. An open card chooses its difficulty and starts its battle at once; a locked one says why not.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/level_catalog.hpp"
#include "core/text/label.hpp"
#include "core/ui/overlays.hpp"
#include "engine/geometry.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class Registry;

// In units of a GUI 779 high, times `ks`; a card's parts are measured from its top.
struct LevelStripLayout {
  static constexpr double margin = 30;
  static constexpr double card_width = 262;
  static constexpr double pitch = 275;
  static constexpr double card_top = 150;
  static constexpr double card_height = 593;
  static constexpr double inner = 18;
  static constexpr double button_inner = 24;
  static constexpr double button_top = 520;
  static constexpr double button_bottom = 572;
  static constexpr double header_bottom = 110;  // a touch that begins above it is ignored
  static constexpr double strip_length = level_count * pitch - 13;
  static constexpr double tap_travel = 14;  // GUI pixels
  static constexpr double fling_limit = 60;

  // A card's three difficulty rows, top and bottom, for an open card and for a locked one.
  struct Rows {
    double top[3];
    double height;
  };
  static constexpr Rows open_rows{{333, 381, 429}, 42};
  static constexpr Rows lock_rows{{367, 413, 459}, 41};

  explicit LevelStripLayout(Vec2 gui) : screen(gui), ks(gui.y / 779) {}

  // The most negative offset, in GUI pixels.
  double min_scroll() const { return std::min(0.0, screen.x - 2 * margin * ks - strip_length * ks); }
  double card_left(int index, double scroll) const { return (margin + index * pitch) * ks + scroll; }
  Rect card(int index, double scroll) const {
    const double left = card_left(index, scroll);
    return {left, card_top * ks, left + card_width * ks, (card_top + card_height) * ks};
  }
  Rect row(const Rect& card, bool open, int difficulty) const {
    const Rows& rows = open ? open_rows : lock_rows;
    const double top = card.top + rows.top[difficulty] * ks;
    return {card.left + inner * ks, top, card.right - inner * ks, top + rows.height * ks};
  }
  Rect start_button(const Rect& card) const {
    return {card.left + button_inner * ks, card.top + button_top * ks, card.right - button_inner * ks,
            card.top + button_bottom * ks};
  }

  Vec2 screen;
  double ks;
};

class LevelStrip final : public Instance {
 public:
  explicit LevelStrip(const Spawn& spawn);

  int new_level_number = 0;
  double scroll = 0;
  double scroll_target = 0;
  std::array<int, level_count> selected_diff{};  // 0 easy, 1 hard, 2 very hard, by level index

  const Toast& toast() const { return notice; }

 private:
  void on_step() override;
  void tap(Vec2 at);
  void draw_gui(Canvas& canvas) const override;
  void draw_card(Canvas& canvas, const LevelStripLayout& layout, int index) const;
  void draw_open_card(Canvas& canvas, const LevelStripLayout& layout, const Rect& card, int index) const;
  void draw_locked_card(Canvas& canvas, const LevelStripLayout& layout, const Rect& card, int index) const;

  std::vector<LevelCatalogEntry> level_catalog;
  std::vector<Label> titles;
  std::vector<Label> descriptions;
  double velocity = 0;
  bool dragging = false;
  double drag_last_x = 0;
  double press_moved = 0;
  Toast notice;
};

// `control_bomb1_obj1`: counts the player's stars again, the air force's included, when the older map opens,
// saves the total and shows it.
class StarRecount final : public Instance {
 public:
  explicit StarRecount(const Spawn& spawn);

 private:
  void draw_gui(Canvas& canvas) const override;
};

void register_level_strip(Registry& registry);

}  // namespace parvaz
