#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "engine/asset_name.hpp"
#include "engine/gfx/shapes.hpp"

namespace parvaz {

class Fonts;
class GlTexture;
class SpriteCatalog;
struct DrawResources;
struct Material;
struct SpriteFrame;

// A frame number, whole or not: it is rounded down and wraps round the sprite's frames.
struct FrameNumber {
  template <std::convertible_to<double> Number = int>
  constexpr FrameNumber(Number number = 0) : value(static_cast<double>(number)) {}

  double value;
};

struct SpriteOptions {
  FrameNumber frame;
  Scale scale;
  double angle = 0;     // counterclockwise, about the origin
  Color color = white;  // multiplies the picture; its alpha is the opacity
  double outline = 0;   // thickness of a line round the picture, in the sprite's own units
  Color outline_color = black;
};

// For a sprite whose place and size are given by a box.
struct SpriteFill {
  FrameNumber frame;
  Color color = white;
};

enum class Align { left, centre, right };
enum class Anchor { top, middle, baseline, bottom };

struct TextOptions {
  double size = 32;  // the height of a line
  Color color = white;
  Align align = Align::left;    // of each line, against the given point
  Anchor anchor = Anchor::top;  // of the whole block
  bool bold = false;
  double max_width = 0;     // wider text is shrunk to this; 0 for no limit
  double line_spacing = 1;  // from line to line, in sizes
  double angle = 0;
  Vec2 shadow;  // offset of a shadow; none at zero
  Color shadow_color = black;
  double outline = 0;  // thickness of a line round the letters
  Color outline_color = black;
};

// What every `draw` is handed: sprites, text and the shapes of `Shapes`, in the units of the current view.
// Nothing carries over from one call to the next except through a scope.
//
//   canvas.sprite("tank"_sprite, at, {.frame = 2, .scale = {-1, 1}});
//   const auto inside = canvas.clipped(panel);
//   canvas.rounded_rect(row, 12, Paint::vertical(steel, black));
//   canvas.text(name, row.centre(), {.size = 34, .align = Align::centre, .anchor = Anchor::middle});
class Canvas final : public Shapes {
 public:
  explicit Canvas(DrawResources& draw_resources);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // With its origin at `at`. The default SpriteName draws nothing.
  void sprite(SpriteName name, Vec2 at, const SpriteOptions& options = {});
  // The whole picture over the box, whatever its origin.
  void sprite_stretched(SpriteName name, const Rect& box, const SpriteFill& fill = {});
  // `part`, measured from the picture's top-left corner, over the box.
  void sprite_part(SpriteName name, const Rect& part, const Rect& box, const SpriteFill& fill = {});
  // Copies side by side, one of them over `tile`, cut off at the edges of `area`.
  void sprite_repeated(SpriteName name, const Rect& tile, const Rect& area, const SpriteFill& fill = {});
  // Centred, scaled to cover the disc, and cut to it.
  void sprite_in_disc(SpriteName name, Vec2 centre, double radius, const SpriteFill& fill = {});

  // See Fonts for what text is.
  void text(std::string_view utf8, Vec2 at, const TextOptions& options = {});

  void mesh(const Mesh& mesh, const Transform& transform = {}, Color tint = white);
  // A mesh that never changes, with its origin at `at`, drawn from an image of itself under `key`: one quad
  // in place of all its triangles. While faded it is drawn as it is, so that its parts still show through
  // each other.
  void still_mesh(std::uint64_t key, const Mesh& mesh, Vec2 at = {});

  // An off-screen image of `box`. `paint()` draws it on this canvas, in the present coordinates, but is
  // called only when there is no image under this key at the size shown. The image then fades as one piece.
  // With `whole_pixels` the box is widened to whole pixels, so that an upright image is drawn back texel for
  // pixel, as sharp as the painting itself.
  template <std::invocable Painter>
  void cached(std::uint64_t key, const Rect& box, const Painter& paint, bool whole_pixels = false) {
    draw_cached(key, box, whole_pixels, &paint,
                [](const void* painter) { (*static_cast<const Painter*>(painter))(); });
  }

  // Scopes, beside `transformed` and `faded`. The clip is the upright box round `box` on the screen.
  DrawScope<Pen> additive(bool on = true);
  DrawScope<Rect> clipped(const Rect& box);

  // What can be seen, in the present coordinates.
  Rect visible() const;
  double pixels_per_unit() const { return pen.transform.magnification(); }
  const SpriteCatalog& sprites() const;
  const Fonts& fonts() const;

 private:
  friend class Renderer;

  void look_at(const Rect& viewport, const Rect& view);
  void take(const Tessellation& shape) override;
  void lay_out(const Tessellation& shape, const Affine& to_pixels, Color tint);
  void draw_quad(const GlTexture& texture, const Rect& texels, const Rect& box, const Affine& to_pixels,
                 Color color, bool silhouette = false);
  void draw_frame(const SpriteFrame& frame, const Rect& part, const Affine& to_pixels, Color color,
                  bool silhouette = false);
  // The texture whose levels serve a drawing of the page at that scale; `direct` for one of the finest level
  // as it is, where the page has it.
  Material levels_for(const GlTexture& texture, const Affine& pixels_to_texels, bool direct = false) const;
  // Whether a drawing at that scale samples the smaller levels.
  static bool drawn_small(const Affine& pixels_to_texels);
  void draw_line_of_text(std::string_view line, Affine to_pixels, bool bold, Color color, Vec2 nudge);
  void draw_cached(std::uint64_t key, Rect box, bool whole_pixels, const void* painter,
                   void (*paint)(const void*));

  DrawResources& resources;
  Rect clip;  // whole pixels
};

}  // namespace parvaz
