#include "engine/gfx/gl/glyph_atlas.hpp"

#include "engine/gfx/fonts.hpp"
#include "engine/gfx/gl/batcher.hpp"

namespace parvaz {
namespace {

constexpr int sheet_side = 2048;
constexpr int margin = 1;  // of transparent pixels round a glyph, for the filter
constexpr int shelf_step = 8;
// Blank glyphs take no room on the sheet, so their number needs a bound of its own.
constexpr std::size_t max_glyphs = 16'384;

// The ladder has this many steps to each doubling, between these sizes in pixels.
constexpr double steps_per_octave = 16;
constexpr double min_em = 4;
constexpr double max_em = 256;

}  // namespace

GlyphAtlas::GlyphAtlas(Fonts& typeface, Batcher& drawn_through) : fonts(typeface), batcher(drawn_through) {}

GlTexture& GlyphAtlas::texture() {
  if (!sheet) sheet.emplace(PixelSize{sheet_side, sheet_side}, GlTexture::Format::coverage);
  return *sheet;
}

double GlyphAtlas::raster_size(double em_pixels) {
  const double size = std::clamp(em_pixels, min_em, max_em);
  const double step = std::exp2(std::floor(std::log2(size))) / steps_per_octave;
  return std::round(size / step) * step;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t code, bool bold, double em_pixels) {
  const std::uint64_t key =
      static_cast<std::uint64_t>(em_pixels * 64) << 33 | std::uint64_t{bold} << 32 | code;
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  if (glyphs.size() >= max_glyphs) start_afresh();
  const Glyph made = rasterise(code, bold, em_pixels);
  return glyphs[key] = made;
}

GlyphAtlas::Glyph GlyphAtlas::rasterise(char32_t code, bool bold, double em_pixels) {
  const Fonts::GlyphBitmap bitmap = fonts.rasterise(code, bold, em_pixels);
  const PixelSize cell{bitmap.width + 2 * margin, bitmap.height + 2 * margin};
  if (bitmap.coverage.empty() || std::max(cell.width, cell.height) > sheet_side) return {};

  padded.assign(static_cast<std::size_t>(cell.width) * cell.height, 0);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                padded.begin() + (row + margin) * cell.width + margin);
  }
  Shelf& shelf = shelf_for(cell);
  texture().write(shelf.filled, shelf.top, cell, padded);
  const Vec2 size{1.0 * cell.width, 1.0 * cell.height};
  const Rect texels = Rect::at({1.0 * shelf.filled, 1.0 * shelf.top}, size);
  shelf.filled += cell.width;
  // Half of the margin is drawn; the filter reaches into the other half, and no further.
  return {texels.grown(-0.5),
          Rect::at({1.0 * bitmap.left - margin, -1.0 * bitmap.top - margin}, size).grown(-0.5)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelf_for(PixelSize cell) {
  const int height = (cell.height + shelf_step - 1) / shelf_step * shelf_step;
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && shelf.filled + cell.width <= sheet_side) return shelf;
  }
  const auto free_top = [this] { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; };
  if (free_top() + height > sheet_side) start_afresh();
  return shelves.emplace_back(Shelf{free_top(), height});
}

void GlyphAtlas::start_afresh() {
  batcher.flush();  // pending text still needs the old glyphs
  glyphs.clear();
  shelves.clear();
}

}  // namespace parvaz
