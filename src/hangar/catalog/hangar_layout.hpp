// Where everything in the hangar lies, in GUI units. Pure arithmetic, so that tests can aim their taps by it.
#pragma once

#include <optional>

#include "core/jet_catalog.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

// The parts of one row of the weapon list.
struct WeaponRowLayout {
  static constexpr double unit = 1.25;  // rows are designed smaller than they are shown
  static constexpr double info_radius = 16 * unit;
  static constexpr double info_reach = 22 * unit;   // of a tap
  static constexpr double count_width = 48 * unit;  // what the bar and the circle leave

  constexpr explicit WeaponRowLayout(const Rect& row) : plate(row) {}

  constexpr Vec2 point(double x, double y) const { return plate.top_left() + Vec2{x, y} * unit; }

  Rect plate;
  Rect icon = Rect::around(point(46, 54), Vec2{68, 68} * unit);
  Rect name = box_between(point(92, 10), point(301, 46));
  Rect bar = box_between(point(92, 56), point(292, 70));
  Vec2 caption = point(324, 30);
  Vec2 count = point(324, 66);
  Vec2 info = point(372, 54);
  Rect button = box_between(point(400, 16), point(524, 92));
};

// The weapon panel keeps its width at the right; the jet, its figures and the strip share the rest.
struct HangarLayout {
  static constexpr double margin = 24;
  static constexpr double panels_top = 112;
  static constexpr double card_width = 210;
  static constexpr double card_pitch = card_width + 14;
  static constexpr double row_height = 135;
  static constexpr double row_pitch = row_height + 13;
  static constexpr double list_end = 20;  // free room after the last card or row
  static constexpr double strip_length = jet_count * card_pitch + list_end;
  static constexpr double list_length = weapon_count * row_pitch + list_end;

  constexpr explicit HangarLayout(Vec2 gui_size) : gui(Rect::at({}, gui_size)) {}

  // Cards and rows, with the strip or the list scrolled by `offset` (0 or less).
  constexpr Rect card(int index, double offset = 0) const {
    return Rect::at({strip.left + index * card_pitch + offset, strip.top}, {card_width, strip.height()});
  }
  constexpr WeaponRowLayout row(WeaponKey key, double offset = 0) const {
    const double top = weapon_list.top + static_cast<int>(key) * row_pitch + offset;
    return WeaponRowLayout{{weapon_list.left + 12, top, weapon_list.right - 12, top + row_height}};
  }

  // What lies at that distance from the start of the strip or the list; a gap belongs to what precedes it.
  static constexpr std::optional<int> card_at(double x) {
    if (x < 0 || x >= jet_count * card_pitch) return std::nullopt;
    return static_cast<int>(x / card_pitch);
  }
  static constexpr std::optional<WeaponKey> row_at(double y) {
    if (y < 0 || y >= weapon_count * row_pitch) return std::nullopt;
    return static_cast<WeaponKey>(static_cast<int>(y / row_pitch));
  }

  Rect gui;
  Vec2 title{gui.centre().x, 58};
  Rect back_button{margin, 16, margin + 240, 98};  // lower than elsewhere, to clear the name plate
  Rect balance{gui.right - margin - 260, 26, gui.right - margin, 90};

  Rect weapon_panel{gui.right - margin - 700, panels_top, gui.right - margin, gui.bottom - margin};
  Rect weapon_header{weapon_panel.left, weapon_panel.top, weapon_panel.right, weapon_panel.top + 64};
  Rect weapon_list{weapon_panel.left, weapon_header.bottom + 8, weapon_panel.right, weapon_panel.bottom - 12};

  Rect strip{margin, weapon_panel.bottom - 160, weapon_panel.left - margin, weapon_panel.bottom};
  Rect ratings{strip.left, strip.top - 154, strip.centre().x - 8, strip.top - 14};
  Rect stocks{strip.centre().x + 8, ratings.top, strip.right, ratings.bottom};

  Rect jet_area{strip.left, panels_top, strip.right, ratings.top - 14};
  Vec2 name = jet_area.top_left() + Vec2{34, 42};
  Rect description = Rect::at(jet_area.top_left() + Vec2{34, 70}, {640, 52});
  Rect name_plate{jet_area.left + 16, jet_area.top + 10, jet_area.left + 712, description.bottom + 4};
  Rect specs_button = Rect::at({jet_area.left + 28, description.top + 76}, {230, 46});
  Rect pilot_button = Rect::around({specs_button.right + 14 + 48, specs_button.centre().y}, {96, 68});
  Rect action_button = Rect::around({jet_area.centre().x, jet_area.bottom - 46}, {430, 70});
  Vec2 preview{jet_area.centre().x, (specs_button.bottom + action_button.top - 30) / 2};
  Rect left_arrow = Rect::around({jet_area.left + 12 + 32, preview.y}, {64, 64});
  Rect right_arrow = Rect::around({jet_area.right - 12 - 32, preview.y}, {64, 64});

  // Between the action button and the arrow, so that a tap that silences the pilot works neither.
  Rect pilot_panel{std::max(action_button.right + 12, right_arrow.left - 12 - 340),
                   action_button.bottom + 10 - 340, right_arrow.left - 12, action_button.bottom + 10};
};

}  // namespace parvaz
