// The canvas's scopes, shapes and off-screen images. Sprites and text have files of their own.
#include "engine/gfx/canvas.hpp"

#include <chrono>

#include "engine/gfx/gl/draw_resources.hpp"

namespace parvaz {
namespace {

constexpr int max_cached_side = 4096;  // pixels
// Up to this many texels to a pixel, a picture needs no mip level.
constexpr double max_direct_shrinking = 1.9;
// The pipeline's bias keeps a texture's finest level up to 2^0.9 texels a pixel, along either axis.
const double finest_level_reach = std::exp2(0.9);
// A picture that fills at least this many pixels is drawn in pieces by how opaque they are.
constexpr double least_split_area = 16'384;
// Once a frame has spent this long painting off-screen images, those still to paint wait for the next frames,
// so that a room whose first frame paints many holds up no frame for long.
constexpr double painting_seconds_a_frame = 0.03;

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::array<std::uint8_t, 4> vertex_color(Color color, double opacity, bool additive) {
  const auto share = [](double value) { return value > 0 ? std::min(value, 1.0) : 0.0; };
  const double alpha = share(color.a) * opacity;
  const auto byte = [&](double channel) {
    return static_cast<std::uint8_t>(share(channel) * alpha * 255 + 0.5);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

Rect whole_pixels(const Rect& box) {
  return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

}  // namespace

Canvas::Canvas(DrawResources& draw_resources) : resources(draw_resources) {}

void Canvas::mesh(const Mesh& mesh, const Transform& transform, Color tint) {
  lay_out(mesh.tessellation(), pen.transform * Affine::of(transform), tint);
  resources.batcher.add({}, clip, resources.shape_vertices, mesh.tessellation().indices);
}

void Canvas::still_mesh(std::uint64_t key, const Mesh& still, Vec2 at) {
  if (pen.opacity < 1 || still.empty()) return mesh(still, {.at = at});
  // Smooth edges reach a pixel beyond the corners.
  const auto& corners = still.tessellation().corners;
  const Rect extent = box_round(corners, [](const Tessellation::Corner& corner) { return corner.at; });
  cached(
      key, extent.moved(at).grown(2 / pixels_per_unit()), [&] { mesh(still, {.at = at}); }, true);
}

DrawScope<Shapes::Pen> Canvas::additive(bool on) {
  return {pen, {pen.transform, pen.opacity, on}};
}

DrawScope<Rect> Canvas::clipped(const Rect& box) {
  return {clip, common_part(clip, whole_pixels(has_area(box) ? pen.transform.bounds(box) : Rect{}))};
}

Rect Canvas::visible() const {
  return has_area(clip) ? pen.transform.inverse().bounds(clip) : Rect{};
}

const SpriteCatalog& Canvas::sprites() const {
  return resources.sprites;
}

const Fonts& Canvas::fonts() const {
  return resources.fonts;
}

void Canvas::look_at(const Rect& viewport, const Rect& view) {
  pen = {Affine::fitting(view, viewport)};
  clip = common_part(resources.batcher.target().texture().box(), whole_pixels(viewport));
}

void Canvas::take(const Tessellation& shape) {
  lay_out(shape, pen.transform, white);
  resources.batcher.add({}, clip, resources.shape_vertices, shape.indices);
}

// Fills `shape_vertices`. A smooth edge fades over the pixel that straddles it; a shape thinner than a pixel
// stays a pixel wide and grows fainter instead.
void Canvas::lay_out(const Tessellation& shape, const Affine& to_pixels, Color tint) {
  resources.shape_vertices.clear();
  if (pen.opacity * tint.a <= 0) return;
  for (const Tessellation::Corner& local : shape.corners) {
    const Tessellation::Corner corner = local.under(to_pixels);
    const double inset = corner.outward == Vec2{} ? 0.5 : std::min(corner.depth, 0.5);
    const Vec2 at = corner.at + corner.outward * (corner.fringe ? 1 - inset : -inset);
    GlVertex vertex{.x = static_cast<float>(at.x), .y = static_cast<float>(at.y), .untextured = 1};
    if (!corner.fringe) {
      const Color own = corner.color;
      const Color color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
      vertex.color = vertex_color(color, pen.opacity * 2 * inset, pen.additive);
    }
    resources.shape_vertices.push_back(vertex);
  }
}

void Canvas::draw_quad(const GlTexture& texture, const Rect& texels, const Rect& box, const Affine& to_pixels,
                       Color color, bool silhouette) {
  static constexpr std::array<std::uint32_t, 6> two_triangles{0, 1, 2, 0, 2, 3};
  const auto packed = vertex_color(color, pen.opacity, pen.additive);
  if (packed == decltype(packed){}) return;
  const double pixel_area = std::abs(to_pixels.determinant() * box.width() * box.height());
  const bool finest_level =
      texels.width() * texels.height() < max_direct_shrinking * max_direct_shrinking * pixel_area;
  const bool untinted = !silhouette && packed == vertex_color(white, 1, false);
  const Affine to_texels = Affine::fitting(box, texels) * to_pixels.inverse();
  const Material material = levels_for(texture, to_texels, finest_level && untinted);
  const auto corners_of = [&](const Rect& part_texels, const Rect& part, std::vector<GlVertex>& vertices) {
    const auto places = box_corners(part);
    const auto sources = box_corners(part_texels);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const Vec2 at = to_pixels.point(places[i]);
      vertices.push_back({.x = static_cast<float>(at.x),
                          .y = static_cast<float>(at.y),
                          .u = static_cast<float>(sources[i].x / texture.size().width),
                          .v = static_cast<float>(sources[i].y / texture.size().height),
                          .color = packed,
                          .silhouette = silhouette});
    }
  };
  std::vector<GlVertex>& vertices = resources.shape_vertices;
  vertices.clear();
  if (pixel_area < least_split_area || texture.opacity().empty()) {
    corners_of(texels, box, vertices);
    return resources.batcher.add(material, clip, vertices, two_triangles);
  }

  // A large picture leaves out what shows nothing, and what hides all behind it fills without blending. The
  // pieces of each kind go together, so that they batch as the whole picture would.
  std::vector<TexelOpacity::Piece>& pieces = resources.pieces;
  texture.opacity().split(texels, pieces);
  const Affine to_box = Affine::fitting(texels, box);
  for (const bool solid : {false, true}) {
    vertices.clear();
    std::vector<std::uint32_t>& indices = resources.piece_indices;
    indices.clear();
    for (const TexelOpacity::Piece& piece : pieces) {
      if ((piece.kind == TexelOpacity::Kind::solid && untinted) != solid) continue;
      const auto first = static_cast<std::uint32_t>(vertices.size());
      corners_of(piece.texels, piece.texels == texels ? box : to_box.bounds(piece.texels), vertices);
      for (const std::uint32_t corner : two_triangles) indices.push_back(first + corner);
    }
    resources.batcher.add({material.texture, material.direct, solid}, clip, vertices, indices);
  }
}

Material Canvas::levels_for(const GlTexture& texture, const Affine& pixels_to_texels, bool direct) const {
  if (texture.mip_levels() > 1) return {&texture, direct};
  const bool small = !direct && drawn_small(pixels_to_texels);
  texture.want(small ? GlTexture::Detail::smaller : GlTexture::Detail::finest);
  const GlTexture* smaller = texture.coarser();
  if (small) return {smaller ? smaller : &texture};
  if (texture.mip_levels() == 1 || !smaller) return {&texture, direct};
  // Its finest level is on its way: the smaller ones stand in, and the frame is not complete.
  resources.pages.stand_in();
  return {smaller};
}

bool Canvas::drawn_small(const Affine& pixels_to_texels) {
  const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
  const double texels_a_pixel_squared =
      std::max(squared(pixels_to_texels.x_axis), squared(pixels_to_texels.y_axis));
  return texels_a_pixel_squared > finest_level_reach * finest_level_reach;
}

void Canvas::draw_cached(std::uint64_t key, Rect box, bool whole_pixels, const void* painter,
                         void (*paint)(const void*)) {
  if (!has_area(box) || !(pixels_per_unit() > 0)) return;
  if (whole_pixels && pen.transform.upright()) {
    const Rect pixels = pen.transform.bounds(box);
    box = pen.transform.inverse().bounds(
        {std::floor(pixels.left), std::floor(pixels.top), std::ceil(pixels.right), std::ceil(pixels.bottom)});
  }
  const auto side = [this](double units) {
    return static_cast<int>(
        std::clamp<double>(std::ceil(units * pixels_per_unit() - 1e-3), 1, max_cached_side));
  };
  const PixelSize size{side(box.width()), side(box.height())};
  DrawResources::CachedImage& image = resources.images[key];
  image.unused_frames = 0;

  if (!image.target || image.target->texture().size() != size) {
    if (resources.painting_seconds > painting_seconds_a_frame) {
      ++resources.paintings_put_off;
      if (!image.target) return (void)resources.images.erase(key);
      const GlTexture& earlier = image.target->texture();  // the last size stands in for a frame or so
      return draw_quad(earlier, earlier.box(), box, pen.transform, white);
    }
    const double painting_began = steady_seconds();
    Batcher& batcher = resources.batcher;
    const RenderTarget& screen = batcher.target();
    batcher.flush();  // it may hold the image that is about to go
    let_software_renderer_catch_up();
    image.target = std::make_unique<RenderTarget>(size);
    image.target->clear(black.faded(0));
    batcher.set_target(*image.target);
    const DrawScope kept_pen(pen, pen);
    const DrawScope kept_clip(clip, clip);
    look_at(image.target->texture().box(), box);
    const int misses_before = resources.pages.misses();
    paint(painter);
    batcher.set_target(screen);
    let_software_renderer_catch_up();
    resources.painting_seconds += steady_seconds() - painting_began;
    if (resources.pages.misses() > misses_before) {  // painted again once its pages are in
      resources.images.erase(key);
      return;
    }
  }
  const GlTexture& texture = image.target->texture();
  draw_quad(texture, texture.box(), box, pen.transform, white);
}

}  // namespace parvaz
