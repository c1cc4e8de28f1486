#include "engine/world/spatial_grid.hpp"

#include <bit>
#include <numeric>

namespace parvaz {
namespace {

constexpr double cell_size = 128;        // px
constexpr double reach = 1 << 20;        // cells each way; whatever is farther shares the outermost
constexpr std::int64_t most_cells = 48;  // that one entry is filed under

// Cells are counted from the far corner, so that truncation rounds down.
int cell_of(double coordinate) {
  const double cell = coordinate / cell_size + reach;
  return cell > 0 ? static_cast<int>(std::min(cell, 2 * reach)) : 0;
}

}  // namespace

SpatialGrid::Cells SpatialGrid::cells_of(const Rect& box) {
  return {cell_of(box.left), cell_of(box.top), cell_of(box.right), cell_of(box.bottom)};
}

void SpatialGrid::build() {
  const auto for_each_filing = [this](auto visit) {
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
      const Cells& cells = entries[index].cells;
      if (cells.count() > most_cells) continue;
      cells.for_each([&](int column, int row) { visit(bucket_of(column, row), Filed{column, row, index}); });
    }
  };

  oversized.clear();
  for (std::uint32_t index = 0; index < entries.size(); ++index) {
    if (entries[index].cells.count() > most_cells) oversized.push_back(index);
  }

  // A counting sort: count each bucket, turn the counts into ends, then fill each bucket from its end.
  const std::size_t buckets = std::bit_ceil(entries.size() * 4 + 1);
  bucket_mask = static_cast<std::uint32_t>(buckets - 1);
  bucket_starts.assign(buckets + 1, 0);
  for_each_filing([this](std::size_t bucket, const Filed&) { ++bucket_starts[bucket]; });
  std::partial_sum(bucket_starts.begin(), bucket_starts.end(), bucket_starts.begin());
  filings.resize(bucket_starts.back());
  for_each_filing(
      [this](std::size_t bucket, const Filed& filed) { filings[--bucket_starts[bucket]] = filed; });
}

}  // namespace parvaz
