/*
 * Draws every frame into an off-screen target, which can then be shown, read back or saved.
 * `begin_frame` ages the cached images, drops what an earlier room left and points the batcher at
 * the cleared target. The canvas from `view` draws through the same shared resources, and
 * `finish_frame` sends off what is still waiting and takes the statistics. Presenting or reading
 * before that could miss the last triangles.
 */
#include "engine/gfx/renderer.hpp"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/gfx/canvas.hpp"
#include "engine/gfx/gl/draw_resources.hpp"
#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {
namespace {

// An off-screen image that has not been drawn for this many frames is released; so are all at a change of
// room, with the room that an earlier room's busiest frames made for their triangles.
constexpr int cached_image_frames = 120;

}  // namespace

// The order of the members matters: `canvas` is built on `resources`, so it must come after it and
// is destroyed before it.
struct Renderer::Parts {
  Parts(SpriteCatalog& sprites, Fonts& fonts) : resources(sprites, fonts) {}

  DrawResources resources;
  Canvas canvas{resources};
  std::unique_ptr<RenderTarget> frame = std::make_unique<RenderTarget>(PixelSize{1, 1});
  int scene = 0;  // of the last frame
};

Renderer::Renderer(SpriteCatalog& sprites, Fonts& fonts) : parts(std::make_unique<Parts>(sprites, fonts)) {}
Renderer::~Renderer() = default;

void Renderer::begin_frame(PixelSize size, Color background) {
  DrawResources& resources = parts->resources;
  // Whatever was drawn since the last flush still belongs to the old target, which may be replaced
  // just below.
  resources.batcher.flush();
  // A size of 0 by 0 becomes 1 by 1, so there is always a target to draw into.
  size = {std::max(size.width, 1), std::max(size.height, 1)};
  if (parts->frame->texture().size() != size) parts->frame = std::make_unique<RenderTarget>(size);

  for (auto& [key, image] : resources.images) ++image.unused_frames;
  std::erase_if(resources.images,
                [](const auto& entry) { return entry.second.unused_frames > cached_image_frames; });
  // `std::exchange` stores the new scene and gives back the old one, so this runs once for each
  // change.
  if (std::exchange(parts->scene, resources.sprites.scene()) != resources.sprites.scene()) {
    resources.images.clear();
    resources.batcher.release_working_space();
    // A new vector is assigned because `clear()` would keep the capacity, and it is the memory
    // that should go.
    resources.shape_vertices = std::vector<GlVertex>();
    resources.picture_shape = {};
    resources.pieces = std::vector<TexelOpacity::Piece>();
    resources.piece_indices = std::vector<std::uint32_t>();
  }
  resources.pages.begin_frame();
  resources.painting_seconds = 0;
  resources.paintings_put_off = 0;
  resources.batcher.set_target(*parts->frame);
  parts->frame->clear({background.r, background.g, background.b, 1});
}

// There is one canvas for all views. A second call turns it to the new view, and a reference kept
// from the first call then draws there as well.
Canvas& Renderer::view(const Rect& viewport, const Rect& visible) {
  parts->canvas.look_at(viewport, visible);
  return parts->canvas;
}

void Renderer::finish_frame() {
  DrawResources& resources = parts->resources;
  resources.batcher.flush();
  const Batcher::Counts counts = resources.batcher.take_counts();
  // `count()` includes the kept pages. With 10 pages, 4 of them kept, the statistics show 6 in
  // memory and 4 kept.
  const int kept = resources.pages.kept_count();
  last_frame = {counts.draw_calls,
                counts.triangles,
                resources.pages.count() - kept,
                resources.pages.bytes(),
                kept,
                resources.batcher.working_bytes() + resources.shape_vertices.capacity() * sizeof(GlVertex) +
                    resources.pieces.capacity() * sizeof(TexelOpacity::Piece) +
                    resources.piece_indices.capacity() * sizeof(std::uint32_t)};
}

void Renderer::load_pages_in_background(bool on) {
  parts->resources.pages.load_in_background(on);
}

// `begin_frame` sets the count of put-off paintings back to 0, so ask after drawing a frame and
// before beginning the next.
bool Renderer::frame_complete() const {
  return parts->resources.pages.complete() && parts->resources.paintings_put_off == 0;
}

// `glFinish` blocks the calling thread until the device has carried out every earlier command.
void Renderer::wait_for_device() {
  glFinish();
}

void Renderer::present() {
  parts->frame->copy_to_window();
}

Image Renderer::read_pixels() {
  return parts->frame->read();
}

bool Renderer::save_png(const std::string& file) {
  return read_pixels().save_png(file);
}

}  // namespace parvaz
