#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/gfx/gl/texture.hpp"

namespace parvaz {

struct GlVertex {
  float x = 0;  // pixels from the target's top left
  float y = 0;
  float u = 0;
  float v = 0;
  std::array<std::uint8_t, 4> color{};  // premultiplied; with an alpha of 0 it adds light and hides nothing
  std::uint8_t untextured = 0;          // 1: ignore the texture, so that a shape can share any batch
  std::uint8_t silhouette = 0;          // 1: take only the texture's alpha
};

// What triangles are filled from.
struct Material {
  const GlTexture* texture = nullptr;
  // The texture's finest level as it is, untinted: much the cheapest way to fill a large area in software.
  bool direct = false;
  // Every pixel it fills is opaque, so it needs no blending.
  bool opaque = false;

  friend bool operator==(const Material&, const Material&) = default;
};

// One draw call's worth of triangles.
struct DrawBatch {
  Material material;
  Rect clip;  // whole pixels
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
};

// The shaders and buffers through which all triangles go.
class GlPipeline {
 public:
  GlPipeline();
  GlPipeline(const GlPipeline&) = delete;
  GlPipeline& operator=(const GlPipeline&) = delete;
  ~GlPipeline();

  void draw(const RenderTarget& target, std::span<const GlVertex> vertices,
            std::span<const std::uint32_t> indices, std::span<const DrawBatch> batches);

 private:
  struct Program {
    unsigned name = 0;
    int target_size = 0;  // the uniform's location
  };

  const Program& program_for(const Material& material);
  static Program link(const char* fragment_source);

  Program plain;
  Program direct;
  Program textured;
  unsigned direct_sampler = 0;
  unsigned mip_sampler = 0;
  unsigned vertex_array = 0;
  unsigned vertex_buffer = 0;
  unsigned index_buffer = 0;
};

}  // namespace parvaz
