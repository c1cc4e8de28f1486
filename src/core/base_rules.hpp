// What a base may hold and what it is worth, by the rules of the base editor: each kind of piece within the
// stock of its card, one emblem at most, every piece inside the editor's room, no piece that fires in the
// band where an attacking jet comes in, and enough main items. The editor, the loaders of the base battles
// and the server keep to the same rules, so that a base stored by one device is one the others could build.
#pragma once

#include <span>
#include <vector>

#include "core/base_layout.hpp"

namespace parvaz {

struct BasePieceRule {
  Kind kind;
  int stock;             // pieces of the kind that one base holds at most
  int price;             // coins
  int weight = 0;        // added to the base's level
  bool counted = false;  // a main item
  bool main = false;     // a main building, of which a base holds at least one
  bool fires = false;    // harms the attacking jet: kept out of the entry lane
  bool emblem = false;   // a base holds one, of any kind
};

// For a base piece (see `is_base_piece`).
const BasePieceRule& base_piece_rule(Kind kind);

// Where the editor's pieces can be: its room, and no higher than its view shows less the height by which a
// loaded piece is raised until it settles.
inline constexpr Rect base_editor_area{0, 620, 19'200, 1'800};

// An attack's jet appears at a height down to 350 anywhere along the room, its body reaching 18 px lower, and
// a balloon, whose body reaches 170 px above its place, bursts on it from 250 px away, edge to edge. No piece
// that fires stands higher than this, which leaves some 60 px besides.
inline constexpr double base_entry_lane_bottom = 850;

inline constexpr int base_least_main_items = 5;  // the editor saves a base of more than four

struct BaseWorth {
  int price = 0;  // coins
  int level = 0;  // `level_city`
  int main_items = 0;
  int main_buildings = 0;
};
BaseWorth base_worth(std::span<const BaseRecord> records);

enum class BaseFault { none, over_stock, outside_editor, in_entry_lane, too_few_main_items };

// The first rule that the records break.
BaseFault base_fault(std::span<const BaseRecord> records);

// The records as the editor could have left them: pieces beyond a kind's stock or a second emblem left out,
// the others moved into the editor's area and below the entry lane. Main items that are missing stay missing.
std::vector<BaseRecord> keep_to_base_rules(std::span<const BaseRecord> records);

// Where a piece of that kind may stand, of its position.
Vec2 kept_to_base_rules(Kind kind, Vec2 at);

}  // namespace parvaz
