#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/gl/texture.hpp"

namespace parvaz {

class Batcher;
class Fonts;

// The glyphs in use, each rasterised at the size at which it is shown, on shelves in one texture. Sizes come
// from a ladder, so that animated text asks for few of them; when the texture is full it starts afresh.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect texels;  // empty when there is nothing to draw
    Rect box;     // relative to the pen, in texels
  };

  GlyphAtlas(Fonts& typeface, Batcher& drawn_through);

  // The step of the ladder for text with an em of this many pixels.
  static double raster_size(double em_pixels);
  // Good until the next call, which may flush the batcher.
  const Glyph& glyph(char32_t code, bool bold, double em_pixels);
  // Made at its first use.
  GlTexture& texture();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  Glyph rasterise(char32_t code, bool bold, double em_pixels);
  Shelf& shelf_for(PixelSize cell);
  void start_afresh();

  Fonts& fonts;
  Batcher& batcher;
  std::optional<GlTexture> sheet;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<Shelf> shelves;
  std::vector<std::uint8_t> padded;
};

}  // namespace parvaz
