/*
 * Prices a base, and judges or mends its records, by one table of rules indexed by a kind's
 * distance from `Kind::T_1`. `base_fault` and `keep_to_base_rules` both walk the records in order
 * with a fresh `StockCount` and the same clamped position, so what the first reports the second
 * mends, apart from missing main items. Both expect kinds that are base pieces, as
 * `read_base_layout` yields.
 */
#include "core/base_rules.hpp"

#include <algorithm>
#include <array>

namespace parvaz {
namespace {

// The weight here raises only the level: a `T_1` adds 1 to it without being a main item.
constexpr BasePieceRule other(Kind kind, int stock, int price, int weight = 0) {
  return {.kind = kind, .stock = stock, .price = price, .weight = weight};
}
constexpr BasePieceRule main_building(Kind kind, int stock, int price, int weight) {
  return {.kind = kind, .stock = stock, .price = price, .weight = weight, .counted = true, .main = true};
}
// Any weight makes a defence a main item, and firing is a separate matter: `B_4` weighs nothing
// yet fires, while `B_6` is a main item that may stand in the entry lane.
constexpr BasePieceRule defence(Kind kind, int stock, int price, int weight = 0, bool fires = true) {
  return {
      .kind = kind, .stock = stock, .price = price, .weight = weight, .counted = weight > 0, .fires = fires};
}
constexpr BasePieceRule emblem(Kind kind) {
  return {.kind = kind, .stock = 1, .price = 1000, .weight = 5, .emblem = true};
}

// In the order of the kinds.
// clang-format off
constexpr BasePieceRule rules[] = {
    other(Kind::T_1, 5, 60, 1), other(Kind::T_2, 5, 60, 1), other(Kind::T_3, 5, 60),
    other(Kind::T_4, 5, 60, 1), other(Kind::T_5, 2, 70), other(Kind::T_6, 2, 80), other(Kind::T_7, 2, 90, 1),
    other(Kind::T_8, 10, 50), other(Kind::T_9, 10, 50), other(Kind::T_10, 10, 30),
    other(Kind::T_11, 5, 50, 1), other(Kind::K_1, 2, 3000), other(Kind::K_2, 2, 3000),
    other(Kind::K_3, 1, 5000), other(Kind::K_4, 2, 1500), other(Kind::K_5, 2, 1500),
    other(Kind::K_6, 10, 200), other(Kind::K_7, 10, 200), other(Kind::K_8, 10, 200),
    other(Kind::K_9, 10, 200), other(Kind::K_10, 10, 200), other(Kind::F_1, 4, 200), other(Kind::F_2, 4, 150),
    other(Kind::F_3, 4, 150), other(Kind::F_4, 4, 150), other(Kind::F_5, 4, 150), other(Kind::F_6, 2, 500),
    main_building(Kind::M_1, 3, 500, 5), main_building(Kind::M_2, 3, 200, 2),
    main_building(Kind::M_3, 2, 2000, 5), main_building(Kind::M_4, 1, 2000, 5),
    main_building(Kind::M_5, 5, 300, 2), main_building(Kind::M_6, 5, 300, 2),
    main_building(Kind::M_7, 3, 1500, 4), main_building(Kind::M_8, 5, 300, 3),
    main_building(Kind::M_9, 2, 1000, 6), main_building(Kind::M_10, 3, 800, 3),
    main_building(Kind::M_11, 1, 2000, 5),
    // The jammer only clouds the screen.
    defence(Kind::B_3, 1, 5200, 5), defence(Kind::B_4, 10, 100), defence(Kind::B_5, 6, 50),
    defence(Kind::B_6, 2, 5000, 5, false), defence(Kind::B_7, 3, 1500), defence(Kind::B_8, 4, 1500),
    defence(Kind::B_9, 2, 3000), defence(Kind::B_10, 2, 1500, 3), defence(Kind::B_11, 1, 5000, 5),
    defence(Kind::B_12, 3, 2000), defence(Kind::B_13, 3, 1500),
    emblem(Kind::N_1), emblem(Kind::N_2), emblem(Kind::N_3), emblem(Kind::N_4), emblem(Kind::N_5),
    emblem(Kind::N_6), emblem(Kind::N_7), emblem(Kind::N_8), emblem(Kind::N_9), emblem(Kind::N_10),
};
// clang-format on
static_assert(std::size(rules) == 59);

std::size_t rule_index(Kind kind) {
  // Relies on `rules` following the order of `Kind` without gaps. A kind before `T_1` would wrap
  // round to a huge index.
  return static_cast<std::size_t>(kind) - static_cast<std::size_t>(Kind::T_1);
}

// Counts pieces by kind, and emblems of any kind together.
class StockCount {
 public:
  // False for a piece beyond what the base may hold.
  bool take(Kind kind) {
    const BasePieceRule& rule = base_piece_rule(kind);
    // After an `N_1`, an `N_2` is refused although its own count is still 0. A refused piece
    // changes no count.
    if (taken[rule_index(kind)] >= rule.stock || (rule.emblem && emblem_taken)) return false;
    ++taken[rule_index(kind)];
    emblem_taken = emblem_taken || rule.emblem;
    return true;
  }

 private:
  std::array<int, std::size(rules)> taken{};
  bool emblem_taken = false;
};

}  // namespace

const BasePieceRule& base_piece_rule(Kind kind) {
  // An index past the table gives the last rule instead of reading beyond the end.
  return rules[std::min(rule_index(kind), std::size(rules) - 1)];
}

// Adds up the records as they come, with no regard to stock or position. One `M_1`, one `T_1` and
// one `B_4` give price 660, level 6, one main item and one main building.
BaseWorth base_worth(std::span<const BaseRecord> records) {
  BaseWorth worth;
  for (const BaseRecord& record : records) {
    const BasePieceRule& rule = base_piece_rule(record.kind);
    worth.price += rule.price;
    worth.level += rule.weight;
    worth.main_items += rule.counted ? 1 : 0;
    worth.main_buildings += rule.main ? 1 : 0;
  }
  return worth;
}

Vec2 kept_to_base_rules(Kind kind, Vec2 at) {
  // y grows downward, so this is the least y allowed: `B_4` at 700 moves down to 850, while `B_6`
  // at 700 stays.
  const double highest = base_piece_rule(kind).fires ? base_entry_lane_bottom : base_editor_area.top;
  return {std::clamp(at.x, base_editor_area.left, base_editor_area.right),
          std::clamp(at.y, highest, base_editor_area.bottom)};
}

BaseFault base_fault(std::span<const BaseRecord> records) {
  StockCount count;
  for (const BaseRecord& record : records) {
    if (!count.take(record.kind)) return BaseFault::over_stock;
    const Vec2 kept = kept_to_base_rules(record.kind, record.at);
    if (kept == record.at) continue;
    // The clamp moved the piece. If it stood inside the editor's area all the same, only the entry
    // lane can have moved it.
    return base_editor_area.contains(record.at) ? BaseFault::in_entry_lane : BaseFault::outside_editor;
  }
  const BaseWorth worth = base_worth(records);
  // Two `B_6`, two `B_10` and a `B_3` make five main items but still fail for want of a main
  // building. An empty base fails as well.
  if (worth.main_buildings == 0 || worth.main_items < base_least_main_items) {
    return BaseFault::too_few_main_items;
  }
  return BaseFault::none;
}

// Earlier records win the stock, so the order of the records decides which pieces survive; the
// order and the scales are kept.
std::vector<BaseRecord> keep_to_base_rules(std::span<const BaseRecord> records) {
  StockCount count;
  std::vector<BaseRecord> kept;
  for (const BaseRecord& record : records) {
    if (!count.take(record.kind)) continue;
    kept.push_back({record.kind, kept_to_base_rules(record.kind, record.at), record.scale});
  }
  return kept;
}

}  // namespace parvaz
