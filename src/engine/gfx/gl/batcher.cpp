/*
 * Sorts drawings into batches as they arrive and sends them to the pipeline together. `add`
 * appends vertices and indices in drawing order and notes in `runs` which batch each stretch of
 * indices belongs to; `flush` then regroups the indices by batch. `latest_batch` holds, for each
 * grid cell, the newest batch that touched it, which is how `place` keeps overlapping drawings in
 * order. A target must be set before the first `add`, since the grid is scaled to its size.
 */
#include "engine/gfx/gl/batcher.hpp"

#include <algorithm>
#include <utility>

#include "engine/gfx/transform.hpp"

namespace parvaz {
namespace {

// A drawing that spans more pixels than this is worth a draw call with the cheapest shader that suits it.
constexpr double large_area = 40'000;

}  // namespace

void Batcher::set_target(const RenderTarget& next) {
  // Pending triangles and the marks in the grid belong to the old target. Before the first target
  // nothing is pending, so this returns without using the null pointer.
  flush();
  current_target = &next;
}

void Batcher::add(Material material, const Rect& clip, std::span<const GlVertex> corners,
                  std::span<const std::uint32_t> triangles) {
  if (corners.empty()) return;
  const Rect bounds = box_round(corners, [](const GlVertex& corner) { return Vec2{corner.x, corner.y}; });
  if (!has_area(common_part(bounds, clip))) return;

  // A shape of one opaque colour throughout hides what is behind it.
  if (!material.texture) {
    material.opaque =
        std::ranges::all_of(corners, [](const GlVertex& corner) { return corner.color[3] == 255; });
  }
  const std::uint32_t batch = place(material, clip, bounds);
  const auto count = static_cast<std::uint32_t>(triangles.size());
  // Successive drawings in one batch extend a single run. The counts of all runs add up to the
  // size of `indices`, which `flush` relies on.
  if (runs.empty() || runs.back().batch != batch) runs.push_back({batch});
  runs.back().index_count += count;
  batches[batch].index_count += count;

  // Indices are rebased on the shared list: after 100 stored vertices, index 2 becomes 102.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const std::uint32_t index : triangles) indices.push_back(first + index);
}

// Assigning a braced empty list would keep the capacity; a new vector takes it away.
void Batcher::release_working_space() {
  flush();
  vertices = std::vector<GlVertex>();
  indices = std::vector<std::uint32_t>();
  indices_by_batch = std::vector<std::uint32_t>();
  runs = std::vector<Run>();
  batches = std::vector<DrawBatch>();
}

std::size_t Batcher::working_bytes() const {
  return vertices.capacity() * sizeof(GlVertex) +
         (indices.capacity() + indices_by_batch.capacity()) * sizeof(std::uint32_t) +
         runs.capacity() * sizeof(Run) + batches.capacity() * sizeof(DrawBatch);
}

void Batcher::flush() {
  if (batches.empty()) return;
  std::uint32_t total = 0;
  // A counting sort. This pass gives each batch its start and zeroes its count, which the next
  // pass uses as a write position and so restores. Runs of 3 indices for batches 0, 1 and 0 give
  // starts 0 and 6, and land at 0, 6 and 3.
  for (DrawBatch& batch : batches) {
    batch.first_index = total;
    total += std::exchange(batch.index_count, 0);
  }
  indices_by_batch.resize(total);
  auto source = indices.begin();
  for (const Run& run : runs) {
    DrawBatch& batch = batches[run.batch];
    std::copy_n(source, run.index_count, indices_by_batch.begin() + batch.first_index + batch.index_count);
    batch.index_count += run.index_count;
    source += run.index_count;
  }

  pipeline.draw(*current_target, vertices, indices_by_batch, batches);
  counts.draw_calls += static_cast<int>(batches.size());
  counts.triangles += static_cast<int>(total / 3);
  vertices.clear();
  indices.clear();
  runs.clear();
  batches.clear();
  // Batch numbers begin at zero again, and old ones left in the grid would keep new drawings from
  // joining.
  latest_batch = {};
}

Batcher::Counts Batcher::take_counts() {
  return std::exchange(counts, {});
}

std::uint32_t Batcher::place(Material material, const Rect& clip, const Rect& bounds) {
  const Rect shown = common_part(bounds, clip);
  const auto [width, height] = current_target->texture().size();
  // On a target 1280 wide a cell is 20 pixels, so a drawing from 30 to 50 covers columns 1 and 2,
  // with `right` at 3. Whole cells are marked, so near neighbours may count as overlapping; that
  // can cost a batch but not the order.
  const int left = static_cast<int>(shown.left) * grid_columns / width;
  const int right = std::min(static_cast<int>(shown.right) * grid_columns / width + 1, grid_columns);
  const int top = static_cast<int>(shown.top) * grid_rows / height;
  const int bottom = std::min(static_cast<int>(shown.bottom) * grid_rows / height + 1, grid_rows);

  // The newest batch under the drawing may itself be joined, since a batch keeps the order in
  // which its indices were added.
  std::uint32_t earliest = 0;
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column)
      earliest = std::max(earliest, latest_batch[row][column]);
  }
  const std::uint32_t batch = join_batch(earliest, material, clip, bounds);
  for (int row = top; row < bottom; ++row) {
    std::fill(latest_batch[row].begin() + left, latest_batch[row].begin() + right, batch);
  }
  return batch;
}

std::uint32_t Batcher::join_batch(std::uint32_t earliest, Material material, const Rect& clip,
                                  const Rect& bounds) {
  const Rect shown = common_part(bounds, clip);
  const bool small = shown.width() * shown.height() < large_area;
  for (std::uint32_t i = earliest; i < batches.size(); ++i) {
    const Material& offered = batches[i].material;
    // A batch with neither shortcut can take an untextured drawing whatever its texture, but a
    // textured one only with the same texture.
    const bool will_do =
        !offered.direct && !offered.opaque && (!material.texture || offered.texture == material.texture);
    // The clips themselves may differ, as long as the batch's clip cuts this drawing in the same
    // way, as when it lies wholly inside both.
    const bool clips_alike = common_part(bounds, batches[i].clip) == shown;
    if (clips_alike && (offered == material || (small && will_do))) return i;
  }
  if (small) material.direct = material.opaque = false;  // so that others can join
  batches.push_back({material, clip});
  return static_cast<std::uint32_t>(batches.size() - 1);
}

}  // namespace parvaz
