// The 59 kinds of piece that a base is built of, and the item cards that offer them: one row each. The editor
// and the base battles read the same rows; what the pieces cost and are worth is core's, as the server's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/base_rules.hpp"
#include "core/kinds.hpp"
#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

// The tabs of the item bar, counted from the right.
enum class BarTab { other, environment, flags, main, defence, emblems };
inline constexpr int bar_tab_count = 6;
inline constexpr int bar_slot_count = 11;

// How a piece that has been let go finds its footing.
enum class RestRule {
  ground_lift,      // the ground 5 px to its left; it then rises out of it
  ground_stop,      // the ground 5 px to its left; it keeps what speed it has
  ground_or_ledge,  // the ground or a mountain's ledge, where it stands
  ground_or_mount,  // the ground 5 px to its left or a mountain obstacle; it rises out of it
  own_ground,       // the ground where it stands; it keeps what speed it has
  never_falls,      // it stays where it is let go
};

// Where it is drawn among the others.
enum class DepthRule { usual, in_front, kept, kept_while_held };

// A partner that it moves away from, along x, on every frame of overlap.
struct PushOff {
  Kind partner;
  double step;  // px a frame
};

struct PieceKind {
  Kind kind;
  Kind card;
  SpriteName sprite;  // the piece, and the picture on its card
  std::string_view label;
  BarTab tab;
  int slot;  // on the bar, 0 the rightmost
  RestRule rest = RestRule::ground_lift;
  double lift = 2;            // px a frame that it rises out of its support
  bool contact_lift = false;  // is pushed up out of the ground on every frame of overlap
  std::array<std::optional<PushOff>, 2> push_offs{};
  double mirror = 0;  // the scale by which it faces the way it is dragged; 0 for a kind that does not turn
  Vec2 scale{1, 1};
  double raised = 0;  // px above its place that it is made
  DepthRule depth = DepthRule::usual;

  // Its stock, price, weight and whether it is a main item, which the server keeps to as well.
  const BasePieceRule& rules() const { return base_piece_rule(kind); }
};

// A gas tank's time on a mountain grows by a step on every frame of overlap; past the limit it goes.
inline constexpr int mountain_time_step = 10;
inline constexpr int mountain_time_limit = 500;

std::span<const PieceKind> piece_kinds();
// Null for a kind that is no piece.
const PieceKind* piece_kind(Kind kind);
const PieceKind* piece_of_card(Kind card);
// The row's place in the table, for arrays kept per kind.
std::size_t piece_index(const PieceKind& row);

bool is_emblem(const PieceKind& row);
// Where a mountain's ledges lie, from its position; none for other kinds.
std::span<const Vec2> mountain_ledges(Kind kind);

}  // namespace parvaz
