// The text of a base's layout, `city_info`: a record for each placed piece, "name:x:y:scale:*", with nothing
// between records. It is another player's text as often as ours, so it is read as data: a record names one
// of the base pieces or is skipped, and what is read is bounded.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

// The kinds that a base is built of: the other items, scenery, flags, main buildings, defences and emblems.
std::span<const Kind> base_piece_kinds();
bool is_base_piece(Kind kind);

// What a layout may hold. The stocks of all the cards together stay below the count.
inline constexpr std::size_t base_layout_most_records = 250;
inline constexpr std::size_t base_layout_longest_text = 16 * 1024;
inline constexpr double base_layout_largest_scale = 3;  // either way; a mirrored piece is negative
inline constexpr double base_layout_smallest_scale = 0.25;
inline constexpr double base_layout_farthest = 40'000;  // of a position from the room's origin

struct BaseRecord {
  Kind kind;
  Vec2 at;
  double scale = 1;
  friend bool operator==(const BaseRecord&, const BaseRecord&) = default;
};

struct BaseLayout {
  std::vector<BaseRecord> records;
  int skipped = 0;  // records that named no piece, or held a number that was unreadable or out of bounds
};

// A record lacking a field keeps that of the record before it; characters after the last "*" are ignored.
// Past `base_layout_most_records` records, or `base_layout_longest_text` characters, the rest is skipped.
BaseLayout read_base_layout(std::string_view text);

// Whole numbers without a point, others with at most two decimals.
std::string write_base_layout(std::span<const BaseRecord> records);

}  // namespace parvaz
