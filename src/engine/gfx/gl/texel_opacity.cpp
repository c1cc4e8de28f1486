/*
 * Records for each square block of a page whether it has any ink and whether it is wholly opaque,
 * and uses this to cut a rectangle of the page into pieces to skip, to blend or to fill without
 * blending. `take` gathers the flags strip by strip, `kind` widens them by a block's neighbours,
 * and `split` turns them into runs along each row and joins equal rows. A block that no strip has
 * reached counts as clear, so the whole page must be taken before it is split.
 */
#include "engine/gfx/gl/texel_opacity.hpp"

#include <algorithm>
#include <cmath>

#include "engine/gfx/transform.hpp"

namespace parvaz {
namespace {

constexpr std::size_t least_run = 4;  // blocks

}  // namespace

// Sizes round up, so a page 100 texels wide has 7 columns, the last only partly filled. The flags
// start at the values that `take` can only move away from: no ink, and all solid.
TexelOpacity::TexelOpacity(PixelSize page)
    : columns((page.width + block - 1) / block),
      rows((page.height + block - 1) / block),
      inked(static_cast<std::size_t>(columns) * rows, 0),
      solid(static_cast<std::size_t>(columns) * rows, 1) {}

void TexelOpacity::take(int top, const Image& strip) {
  for (int y = 0; y < strip.height; ++y) {
    const int row = (top + y) / block;
    if (row < 0 || row >= rows) continue;
    for (int x = 0; x < strip.width && x / block < columns; ++x) {
      const std::uint8_t alpha = strip.pixel(x, y)[3];
      const std::size_t at = static_cast<std::size_t>(row) * columns + x / block;
      // The flags only accumulate, so strips may come in any order and may begin or end in the
      // middle of a block.
      inked[at] |= static_cast<std::uint8_t>(alpha != 0);
      solid[at] &= static_cast<std::uint8_t>(alpha == 255);
    }
  }
}

// Beyond the page's edge, sampling repeats the edge's own texels, so only neighbours within it count.
TexelOpacity::Kind TexelOpacity::kind(int column, int row) const {
  bool any_ink = false;
  bool all_solid = true;
  for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y) {
    for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * columns + x;
      any_ink = any_ink || inked[at];
      all_solid = all_solid && solid[at];
    }
  }
  // A clear block beside an inked one is mixed, and so is a solid block beside one with a single
  // translucent texel, since filtering may blend the two.
  if (!any_ink) return Kind::clear;
  return all_solid ? Kind::solid : Kind::mixed;
}

void TexelOpacity::split(const Rect& texels, std::vector<Piece>& pieces) const {
  pieces.clear();
  const bool inside =
      texels.left >= 0 && texels.top >= 0 && texels.right <= columns * block && texels.bottom <= rows * block;
  // Without flags to go by, the whole is one mixed piece, which is right for any content, only
  // slower to fill.
  if (empty() || !has_area(texels) || !inside) {
    pieces.push_back({texels, Kind::mixed});
    return;
  }
  // Every block that the rectangle touches counts: texels 20 to 100 take in columns 1 to 6, and
  // the outer pieces are trimmed back to 20 and 100.
  const int first_column = static_cast<int>(std::floor(texels.left / block));
  const int end_column = static_cast<int>(std::ceil(texels.right / block));
  const int first_row = static_cast<int>(std::floor(texels.top / block));
  const int end_row = static_cast<int>(std::ceil(texels.bottom / block));
  std::size_t last_row_start = 0;
  std::vector<Kind> kinds;
  for (int row = first_row; row < end_row; ++row) {
    const double top = std::max(texels.top, 1.0 * row * block);
    const double bottom = std::min(texels.bottom, (row + 1.0) * block);
    const std::size_t row_start = pieces.size();
    kinds.clear();
    for (int column = first_column; column < end_column; ++column) kinds.push_back(kind(column, row));
    // A short clear or solid run costs the rasterizer more in triangles than it saves in pixels.
    for (std::size_t start = 0, end = 0; start < kinds.size(); start = end) {
      while (end < kinds.size() && kinds[end] == kinds[start]) ++end;
      // For example, 5 clear, 2 mixed and 3 solid blocks become 5 clear and 5 mixed, which the
      // next loop joins into two pieces.
      if (end - start < least_run) std::fill(kinds.begin() + start, kinds.begin() + end, Kind::mixed);
    }
    for (int column = first_column; column < end_column; ++column) {
      const Kind here = kinds[column - first_column];
      const double right = std::min(texels.right, (column + 1.0) * block);
      if (pieces.size() > row_start && pieces.back().kind == here) {
        pieces.back().texels.right = right;
      } else {
        pieces.push_back({{std::max(texels.left, 1.0 * column * block), top, right, bottom}, here});
      }
    }
    // A row cut as the one above it lengthens that one's pieces.
    const auto same_cut = [](const Piece& upper, const Piece& lower) {
      return upper.kind == lower.kind && upper.texels.left == lower.texels.left &&
             upper.texels.right == lower.texels.right;
    };
    // The counts are compared first because `std::equal` takes the upper row's length on trust.
    if (row > first_row && pieces.size() - row_start == row_start - last_row_start &&
        std::equal(pieces.begin() + row_start, pieces.end(), pieces.begin() + last_row_start, same_cut)) {
      // `last_row_start` stays where it is, so a third equal row lengthens the same pieces: their
      // bottom goes from 16 to 32 to 48.
      for (std::size_t i = last_row_start; i < row_start; ++i) pieces[i].texels.bottom = bottom;
      pieces.resize(row_start);
    } else {
      last_row_start = row_start;
    }
  }
  // Clear pieces go only now, because the rows are compared with them and the row starts are
  // indices into the list.
  std::erase_if(pieces, [](const Piece& piece) { return piece.kind == Kind::clear; });
}

}  // namespace parvaz
