/*
 * Cuts frames down to their visible part and packs them onto as few pages as the packer manages.
 * Trimmed tiles go to the constructor, which drops repeats, measures the rest in cells, and fills
 * page after page until none is waiting. Each tile is then pasted with its padding, and repeats
 * finally take over the place of their first equal.
 */
#include "bake/atlas.hpp"

#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace parvaz {
namespace {

// Tiles are packed on a grid of cells, each one pixel of the smallest mip level.
constexpr int cell = 4;
// Four pixels shrink to one at the smallest mip level, so even there a tile keeps a border.
constexpr int padding = cell;
constexpr int page_cells = 2048 / cell;
// Tiles wider than this get pages of their own: among small ones they would leave much of a page empty.
constexpr int strip_cells = page_cells * 3 / 2;

// Rounds up to whole cells: 10 pixels need (10 + 8 + 3) / 4 = 5 cells. An empty tile still gets 2,
// enough for its padding.
int cells_for(int pixels) {
  return (pixels + 2 * padding + cell - 1) / cell;
}

// The remainder of a negative index is negative in C++, so the size is added once more: -1 of 10
// becomes 9. `size` must be above zero in both branches.
int source_index(int index, int size, bool wraps) {
  return wraps ? (index % size + size) % size : std::clamp(index, 0, size - 1);
}

void paste(Raster& page, const AtlasTile& tile, const stbrp_rect& slot) {
  const Raster& raster = tile.raster;
  // Covers the whole slot, so the pixels gained by rounding up are filled like the padding.
  for (int y = 0; y < slot.h * cell; ++y) {
    const int row = source_index(y - padding, raster.height, tile.wraps_down);
    for (int x = 0; x < slot.w * cell; ++x) {
      page.at(slot.x * cell + x, slot.y * cell + y) =
          raster.at(source_index(x - padding, raster.width, tile.wraps_across), row);
    }
  }
}

// Takes from `waiting` the slots that fit on one page. The page is about square, and is larger than
// the usual limit only where a single tile is.
std::vector<stbrp_rect> fill_page(std::vector<stbrp_rect>& waiting) {
  unsigned area = 0;
  for (const stbrp_rect& slot : waiting) area += slot.w * slot.h;
  // Takes the side of a square with a tenth to spare, as a power of two: 10000 cells give 110, so
  // 128. The height stays at the limit because page_for() cuts off what is unused.
  int width = std::min<int>(page_cells, std::bit_ceil(static_cast<unsigned>(std::sqrt(area) * 1.1)));
  int height = page_cells;
  // A slot larger than the page would never be packed, and the constructor's loop would not end.
  for (const stbrp_rect& slot : waiting) {
    width = std::max<int>(width, slot.w);
    height = std::max<int>(height, slot.h);
  }
  stbrp_context packer;
  // With one node per unit of width, the packer need not round widths up.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&packer, width, height, nodes.data(), width);
  stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

  const auto is_packed = [](const stbrp_rect& slot) { return slot.was_packed != 0; };
  std::vector<stbrp_rect> packed;
  std::ranges::copy_if(waiting, std::back_inserter(packed), is_packed);
  std::erase_if(waiting, is_packed);
  return packed;
}

Raster page_for(const std::vector<stbrp_rect>& slots) {
  int width = 0, height = 0;
  for (const stbrp_rect& slot : slots) {
    width = std::max(width, slot.x + slot.w);
    height = std::max(height, slot.y + slot.h);
  }
  return {width * cell, height * cell};
}

}  // namespace

AtlasTile AtlasTile::trim(const Raster& frame, bool wraps_across, bool wraps_down) {
  const RasterArea visible = frame.visible_area();
  // Wholly transparent frames all become the same default tile and so share one slot.
  if (visible.width == 0) return {};
  // With visible pixels from 5 to 14 in a frame of 32, the kept part runs from 4 to 15, 12 wide.
  // At the frame's edge there is no extra pixel to keep.
  const int left = wraps_across ? 0 : std::max(visible.x - 1, 0);
  const int top = wraps_down ? 0 : std::max(visible.y - 1, 0);
  const int right = wraps_across ? frame.width : std::min(visible.x + visible.width + 1, frame.width);
  const int bottom = wraps_down ? frame.height : std::min(visible.y + visible.height + 1, frame.height);
  const RasterArea kept{left, top, right - left, bottom - top};
  return {kept, wraps_across, wraps_down, frame.cropped(kept)};
}

PackedAtlas::PackedAtlas(const std::vector<AtlasTile>& tiles) : places(tiles.size()) {
  std::vector<int> first_equal;
  std::vector<stbrp_rect> strips, others;
  for (const AtlasTile& tile : tiles) {
    const int index = static_cast<int>(first_equal.size());
    // The search finds the tile itself at the latest, so the result is never above `index`, and
    // equals it only for a first occurrence.
    first_equal.push_back(static_cast<int>(std::ranges::find(tiles, tile) - tiles.begin()));
    if (first_equal.back() != index) continue;
    const stbrp_rect slot{.id = index, .w = cells_for(tile.raster.width), .h = cells_for(tile.raster.height)};
    (slot.w > strip_cells ? strips : others).push_back(slot);
  }
  while (!strips.empty() || !others.empty()) {
    // Ordinary tiles wait until the strips are done, so the two never share a page.
    const auto slots = fill_page(strips.empty() ? others : strips);
    Raster page = page_for(slots);
    for (const stbrp_rect& slot : slots) {
      if (tiles[slot.id].raster.width > 0) paste(page, tiles[slot.id], slot);
      // The place is the corner of the picture, inside the padding. The page is not stored yet, so
      // the current count is its index.
      places[slot.id] = {static_cast<int>(pages.size()), slot.x * cell + padding, slot.y * cell + padding};
    }
    pages.push_back(std::move(page));
  }
  for (std::size_t index = 0; index < tiles.size(); ++index) places[index] = places[first_equal[index]];
}

}  // namespace parvaz
