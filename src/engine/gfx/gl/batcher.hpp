#pragma once

#include <array>
#include <vector>

#include "engine/gfx/gl/pipeline.hpp"

namespace parvaz {

// Gathers a frame's triangles into few draw calls.
//
// A batch has one texture, because sampling several costs a software renderer dearly. To keep batches few all
// the same, a drawing joins the earliest batch that suits it and that is not older than anything it overlaps,
// so the picture is exactly that of drawing in order. Overlap is judged on a coarse grid.
class Batcher {
 public:
  // Draws what is pending first. The target must stay alive until the next flush.
  void set_target(const RenderTarget& next);
  const RenderTarget& target() const { return *current_target; }

  // Triangles with indices that count from the first of these vertices. No texture means untextured vertices.
  void add(Material material, const Rect& clip, std::span<const GlVertex> corners,
           std::span<const std::uint32_t> triangles);
  void flush();
  // Draws what is pending and gives back the room that the busiest frames so far made for their triangles.
  void release_working_space();
  // Of the room that it holds for triangles.
  std::size_t working_bytes() const;

  struct Counts {
    int draw_calls = 0;
    int triangles = 0;
  };
  // What was drawn since the last call.
  Counts take_counts();

 private:
  static constexpr int grid_columns = 64;
  static constexpr int grid_rows = 36;

  // Consecutive entries of `indices` that belong to one batch.
  struct Run {
    std::uint32_t batch = 0;
    std::uint32_t index_count = 0;
  };

  std::uint32_t place(Material material, const Rect& clip, const Rect& bounds);
  std::uint32_t join_batch(std::uint32_t earliest, Material material, const Rect& clip, const Rect& bounds);

  GlPipeline pipeline;
  const RenderTarget* current_target = nullptr;
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> indices_by_batch;
  std::vector<Run> runs;
  std::vector<DrawBatch> batches;
  std::array<std::array<std::uint32_t, grid_columns>, grid_rows> latest_batch{};
  Counts counts;
};

}  // namespace parvaz
