#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/gfx/gl/texel_opacity.hpp"
#include "engine/gfx/image.hpp"

namespace parvaz {

// Pixels on the graphics device, top row first, with premultiplied alpha.
class GlTexture {
 public:
  enum class Format { color, coverage };  // coverage is a byte a pixel, and reads as white of that opacity

  // With no mip level it holds no pixels, and stands for a picture whose levels are all in `coarser()`.
  explicit GlTexture(PixelSize size, Format format = Format::color, int mip_levels = 1);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  // May reorder the channels of `pixels` on the way.
  void write(int x, int y, PixelSize size, std::span<std::uint8_t> pixels, int mip_level = 0);

  unsigned id() const { return name; }
  PixelSize size() const { return extent; }
  int mip_levels() const { return levels; }
  // Of all its levels.
  std::size_t bytes() const;
  Rect box() const { return {0, 0, 1.0 * extent.width, 1.0 * extent.height}; }
  // Empty unless whoever wrote the pixels learnt it.
  const TexelOpacity& opacity() const { return seen; }
  TexelOpacity& opacity() { return seen; }

  // A texture of a single level may have its smaller levels apart, in a texture half as wide and high, made
  // only once something is drawn small enough to need them; and one of no level at all holds only the size
  // and opacity of a picture whose smaller levels are all that is drawn of it. Drawings tell which of the two
  // they needed, and make do with the other until it is there.
  const GlTexture* coarser() const { return smaller; }
  void set_coarser(const GlTexture* levels_below) { smaller = levels_below; }
  enum class Detail { finest, smaller };
  void want(Detail detail) const { (detail == Detail::finest ? finest_wanted : smaller_wanted) = true; }
  struct Wants {
    bool finest = false;
    bool smaller = false;
  };
  // What the drawings since the last call needed.
  Wants take_wants() { return {std::exchange(finest_wanted, false), std::exchange(smaller_wanted, false)}; }

 private:
  unsigned name = 0;
  TexelOpacity seen;
  PixelSize extent;
  int levels = 1;
  unsigned layout;  // GL's name for the order of channels
  const GlTexture* smaller = nullptr;
  // Drawing is const, but may find which levels it needs.
  mutable bool finest_wanted = false;
  mutable bool smaller_wanted = false;
};

// A texture that can be drawn into.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  const GlTexture& texture() const { return pixels; }
  void bind() const;
  void clear(Color color);
  Image read() const;
  void copy_to_window() const;

 private:
  GlTexture pixels;
  unsigned framebuffer = 0;
};

// Call it before turning to another target in the middle of a frame. Mesa's software renderer opens a job for
// each target that is still being drawn, up to 64, and a finished job keeps its textures, deleted or not,
// until as many are needed again. So this waits for that renderer, which then gets by with one; a GPU is left
// alone.
void let_software_renderer_catch_up();

}  // namespace parvaz
