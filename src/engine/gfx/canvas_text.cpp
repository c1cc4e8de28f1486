#include "engine/gfx/canvas.hpp"
#include "engine/gfx/fonts.hpp"
#include "engine/gfx/gl/draw_resources.hpp"
#include "engine/gfx/gl/outline.hpp"

namespace parvaz {
namespace {

// How much of a line's width lies left of the given point.
double share_before(Align align) {
  return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

// From the given point down to the first baseline, in sizes.
double first_baseline(Anchor anchor, double block_height) {
  switch (anchor) {
    case Anchor::top: return Fonts::baseline;
    case Anchor::middle: return Fonts::baseline - block_height / 2;
    case Anchor::bottom: return Fonts::baseline - block_height;
    case Anchor::baseline: break;
  }
  return 0;
}

}  // namespace

void Canvas::text(std::string_view utf8, Vec2 at, const TextOptions& options) {
  const Vec2 extent = resources.fonts.measure(utf8, 1, options.bold);
  const double size = options.max_width > 0 && extent.x > 0
                          ? std::min(options.size, options.max_width / extent.x)
                          : options.size;
  const Affine block = pen.transform * Affine::of({at, size, options.angle});  // its unit is the size
  if (!(size > 0) || !(block.magnification() > 0) || pen.opacity * options.color.a <= 0) return;

  const auto draw_block = [&](Vec2 nudge, Color color) {
    double baseline = first_baseline(options.anchor, 1 + (extent.y - 1) * options.line_spacing);
    for (std::size_t start = 0; start < utf8.size(); baseline += options.line_spacing) {
      const std::string_view line = utf8.substr(start, utf8.find('\n', start) - start);
      const double width = extent.y == 1 ? extent.x : resources.fonts.width(line, 1, options.bold);
      const Affine to_pixels = block * Affine{.origin = {-width * share_before(options.align), baseline}};
      if (to_pixels.bounds({-1, -2, width + 1, 1}).overlaps(clip))
        draw_line_of_text(line, to_pixels, options.bold, color, nudge);
      start += line.size() + 1;
    }
  };
  if (options.shadow != Vec2{})
    draw_block(pen.transform.vector(options.shadow), options.shadow_color.faded(options.color.a));
  for_each_outline_copy(options.outline * pixels_per_unit(), options.outline_color.faded(options.color.a),
                        draw_block);
  draw_block({}, options.color);
}

// `to_pixels` has its origin at the start of the baseline, and the text's size as its unit.
void Canvas::draw_line_of_text(std::string_view line, Affine to_pixels, bool bold, Color color, Vec2 nudge) {
  // A baseline on the pixel grid keeps text sharp. Along it glyphs keep their exact places, or joins would
  // gape.
  if (to_pixels.upright())
    to_pixels.origin = {std::round(to_pixels.origin.x), std::round(to_pixels.origin.y)};
  to_pixels.origin += nudge;
  const double em_pixels = GlyphAtlas::raster_size(Fonts::em * to_pixels.magnification());
  const double texels_per_size = em_pixels / Fonts::em;
  const Affine from_texels = to_pixels * Affine::of({.scale = 1 / texels_per_size});

  Vec2 pen_position;
  while (!line.empty()) {
    const char32_t code = take_code_point(line);
    const GlyphAtlas::Glyph& glyph = resources.glyphs.glyph(code, bold, em_pixels);
    if (has_area(glyph.texels))
      draw_quad(resources.glyphs.texture(), glyph.texels, glyph.box.moved(pen_position), from_texels, color);
    pen_position.x += resources.fonts.advance(code, bold) * texels_per_size;
  }
}

}  // namespace parvaz
