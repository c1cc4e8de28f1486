/*
 * Turns sprite names into textured geometry for the batcher. A call looks up a frame and builds a
 * transform to screen pixels from the picture's units, whose zero is the sprite's origin. The
 * plain, stretched, part and repeated forms meet in draw_frame, which cuts the frame, skips what
 * lies outside the clip and hands a quad to draw_quad. The disc form lays out a polygon and adds
 * it to the batcher itself.
 */
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/gl/draw_resources.hpp"
#include "engine/gfx/gl/outline.hpp"
#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {
namespace {

// Tiles so small that more would be in view are not drawn.
constexpr double max_repeats = 20'000;
// The flat sides stray from the circle by 0.0012 of the radius, about half a pixel at a radius of
// 400 pixels.
constexpr int disc_segments = 64;

// Null when there is nothing to draw.
const SpriteFrame* frame_of(const Sprite& sprite, FrameNumber number) {
  if (sprite.frames.empty() || !std::isfinite(number.value)) return nullptr;
  // The remainder comes before the cast, so huge numbers still fit an int. With 8 frames, 2.7
  // gives 2, and -0.5 is floored to -1 and gives 7.
  const int index = static_cast<int>(std::fmod(std::floor(number.value), sprite.frame_count));
  const SpriteFrame& frame = sprite.frames[index < 0 ? index + sprite.frame_count : index];
  return has_area(frame.texels) ? &frame : nullptr;
}

}  // namespace

void Canvas::sprite(SpriteName name, Vec2 at, const SpriteOptions& options) {
  const SpriteFrame* frame = frame_of(resources.sprites.get(name), options.frame);
  if (!frame) return;
  const Affine to_pixels = pen.transform * Affine::of({at, options.scale, options.angle});
  if (options.outline > 0) {
    const Color line_color = options.outline_color.faded(options.color.a);
    for_each_outline_copy(options.outline * to_pixels.magnification(), line_color,
                          [&](Vec2 nudge, Color color) {
                            // The nudge is applied last, in screen pixels, so the sprite's angle
                            // and scale do not distort it.
                            draw_frame(*frame, frame->box, Affine{.origin = nudge} * to_pixels, color, true);
                          });
  }
  draw_frame(*frame, frame->box, to_pixels, options.color);
}

void Canvas::sprite_stretched(SpriteName name, const Rect& box, const SpriteFill& fill) {
  sprite_part(name, Rect::at({}, resources.sprites.get(name).size), box, fill);
}

void Canvas::sprite_part(SpriteName name, const Rect& part, const Rect& box, const SpriteFill& fill) {
  const Sprite& picture = resources.sprites.get(name);
  const SpriteFrame* frame = frame_of(picture, fill.frame);
  if (!frame || !has_area(part)) return;
  // `part` counts from the picture's corner, frame boxes from its origin: with the origin at (32,
  // 32), 0 becomes -32. Fitting the untrimmed part keeps trimmed margins empty.
  const Rect local = part.moved(-picture.origin);
  draw_frame(*frame, local, pen.transform * Affine::fitting(local, box), fill.color);
}

void Canvas::sprite_repeated(SpriteName name, const Rect& tile, const Rect& area, const SpriteFill& fill) {
  const Sprite& picture = resources.sprites.get(name);
  const SpriteFrame* frame = frame_of(picture, fill.frame);
  const Rect shown = common_part(area, visible());
  if (!frame || !has_area(tile) || !has_area(shown)) return;

  // For a tile from 0 to 100 and a shown span from 150 to 420 this gives 1.5 to 4.2, so columns 1
  // to 4 are drawn.
  const Rect in_tiles = Affine::fitting(tile, {0, 0, 1, 1}).bounds(shown);
  // Written as a negation so that a NaN count is refused too.
  if (!((in_tiles.width() + 1) * (in_tiles.height() + 1) < max_repeats)) return;
  for (double row = std::floor(in_tiles.top); row < in_tiles.bottom; ++row) {
    for (double column = std::floor(in_tiles.left); column < in_tiles.right; ++column) {
      const Affine placed = Affine::fitting(picture.box(), tile.moved(tile.size() * Vec2{column, row}));
      // `shown` goes back into this copy's own units, so that draw_frame cuts the copies at the
      // edges.
      draw_frame(*frame, placed.inverse().bounds(shown), pen.transform * placed, fill.color);
    }
  }
}

void Canvas::sprite_in_disc(SpriteName name, Vec2 centre, double radius, const SpriteFill& fill) {
  const Sprite& picture = resources.sprites.get(name);
  const SpriteFrame* frame = frame_of(picture, fill.frame);
  const GlTexture* texture = frame ? resources.pages.texture(frame->page) : nullptr;
  if (!texture || !(radius > 0)) return;

  // The disc in the picture's own units, drawn in to what was not trimmed away.
  const double reach = std::min(picture.size.x, picture.size.y) / 2;
  const Vec2 middle = picture.box().centre();
  std::array<ColoredPoint, disc_segments> rim;
  for (int i = 0; i < disc_segments; ++i) {
    const Vec2 p = middle + polar(reach, 360.0 * i / disc_segments);
    rim[i] = {{std::clamp(p.x, frame->box.left, frame->box.right),
               std::clamp(p.y, frame->box.top, frame->box.bottom)},
              white};
  }
  Tessellation& shape = resources.picture_shape;
  shape.make_sector(rim);

  // A 200 by 100 picture has a reach of 50: for a radius of 25 it is halved, and its longer side
  // is cut off by the disc.
  const double scale = radius / reach;
  const Affine to_pixels = pen.transform * Affine::of({centre - middle * scale, scale});
  // Read from the right: pixels to picture units, to texels, to shares of the texture.
  const Affine to_uv = Affine::fitting(texture->box(), {0, 0, 1, 1}) *
                       Affine::fitting(frame->box, frame->texels) * to_pixels.inverse();
  lay_out(shape, to_pixels, fill.color);
  // lay_out has moved the vertices to make the smooth edge, so texture coordinates are worked out
  // from their final places.
  for (GlVertex& vertex : resources.shape_vertices) {
    const Vec2 uv = to_uv.point({vertex.x, vertex.y});
    vertex = {vertex.x, vertex.y, static_cast<float>(uv.x), static_cast<float>(uv.y), vertex.color};
  }
  const Affine to_texels = Affine::fitting({0, 0, 1, 1}, texture->box()) * to_uv;
  resources.batcher.add(levels_for(*texture, to_texels), clip, resources.shape_vertices, shape.indices);
}

// Draws what lies within `part` of the frame. What is out of sight does not even load its page.
void Canvas::draw_frame(const SpriteFrame& frame, const Rect& part, const Affine& to_pixels, Color color,
                        bool silhouette) {
  const Rect box = common_part(frame.box, part);
  if (!has_area(box) || !to_pixels.bounds(box).overlaps(clip)) return;
  // A cut box takes the same share of the texels: the left half of a box over texels 100 to 120
  // reads 100 to 110.
  const Rect texels = box == frame.box ? frame.texels : Affine::fitting(frame.box, frame.texels).bounds(box);
  const bool small = drawn_small(Affine::fitting(box, texels) * to_pixels.inverse());
  const GlTexture* texture =
      resources.pages.texture(frame.page, small ? GlTexture::Detail::smaller : GlTexture::Detail::finest);
  if (!texture) return;
  draw_quad(*texture, texels, box, to_pixels, color, silhouette);
}

}  // namespace parvaz
