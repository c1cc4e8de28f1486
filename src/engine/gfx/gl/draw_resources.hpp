#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/gl/batcher.hpp"
#include "engine/gfx/gl/glyph_atlas.hpp"
#include "engine/gfx/gl/page_store.hpp"
#include "engine/gfx/tessellation.hpp"

namespace parvaz {

// What the Renderer owns and its Canvas draws with.
struct DrawResources {
  struct CachedImage {
    std::unique_ptr<RenderTarget> target;
    int unused_frames = 0;
  };

  DrawResources(const SpriteCatalog& catalog, Fonts& typeface)
      : sprites(catalog), fonts(typeface), pages(catalog), glyphs(typeface, batcher) {}

  const SpriteCatalog& sprites;
  const Fonts& fonts;
  Batcher batcher;
  PageStore pages;
  GlyphAtlas glyphs;
  std::unordered_map<std::uint64_t, CachedImage> images;
  // Of this frame: the seconds spent painting off-screen images, and the images put off to a later frame.
  double painting_seconds = 0;
  int paintings_put_off = 0;

  // Working space.
  std::vector<GlVertex> shape_vertices;
  Tessellation picture_shape;
  std::vector<TexelOpacity::Piece> pieces;
  std::vector<std::uint32_t> piece_indices;
};

}  // namespace parvaz
