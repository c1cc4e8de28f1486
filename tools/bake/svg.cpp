/*
 * Renders SVG text into a raster with librsvg and Cairo. `draw_svg` parses the source, checks that
 * the ids it refers to exist, hides the unwanted elements by a stylesheet, and settles the size
 * before `blank_picture` allocates the pixels. Cairo then paints straight into those pixels, and
 * the channels are swapped into the raster's own order at the end.
 */
#include "bake/svg.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <set>

namespace parvaz {
namespace {

constexpr int largest_side = 4096;  // pixels

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over `error`, which may be null. The message is copied before the error that holds it is
// freed.
[[noreturn]] void fail(const ArtSource& source, GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw BakeError(source.file, message);
}

SvgHandle parse(const ArtSource& source) {
  GError* error = nullptr;
  SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.text.data()),
                                             source.text.size(), &error),
                   g_object_unref);
  if (!handle) fail(source, error);
  return handle;
}

std::set<std::string> referenced_ids(const std::string& text) {
  std::set<std::string> ids;
  for (const std::string_view opening : {"url(#", "href=\"#", "href='#"}) {
    // A plain text search, not a parse: `fill="url(#sky)"` yields "sky". The id ends at the first
    // bracket or quote after the opening.
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
      at += opening.size();
      ids.insert(text.substr(at, text.find_first_of(")\"'", at) - at));
    }
  }
  return ids;
}

void require_element(const ArtSource& source, RsvgHandle* handle, const std::string& id) {
  if (!rsvg_handle_has_sub(handle, ("#" + id).c_str()))
    throw BakeError(source.file, "no element has the id " + id);
}

void hide(const ArtSource& source, RsvgHandle* handle, const std::vector<std::string>& ids) {
  std::string style;
  for (const std::string& id : ids) {
    require_element(source, handle, id);
    // The attribute selector also matches ids that are not valid after a # in CSS, such as ones
    // that begin with a digit; `!important` outranks the drawing's ordinary styles.
    style += fmt::format("[id=\"{}\"] {{ display: none !important }}\n", id);
  }
  GError* error = nullptr;
  if (!rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(style.data()), style.size(),
                                  &error)) {
    fail(source, error);
  }
}

}  // namespace

ArtPicture blank_picture(const FilePath& file, ArtBox box, double density) {
  constexpr double rounding_slack = 1e-6;
  // The slack absorbs floating-point error: 64.0000000001 gives 64 pixels, while 64.2 still rounds
  // up to 65.
  const double width = std::ceil(box.width * density - rounding_slack);
  const double height = std::ceil(box.height * density - rounding_slack);
  // Written as a negation so that NaN, which fails each comparison, is rejected before the casts
  // to int.
  if (!(width >= 1 && height >= 1 && width <= largest_side && height <= largest_side)) {
    throw BakeError(
        file, fmt::format("would be {} by {} pixels; a side must be 1 to {}", width, height, largest_side));
  }
  return {box, Raster(static_cast<int>(width), static_cast<int>(height))};
}

ArtPicture draw_svg(const ArtSource& source, double density, const std::vector<std::string>& hidden) {
  const SvgHandle handle = parse(source);
  for (const std::string& id : referenced_ids(source.text)) require_element(source, handle.get(), id);
  if (!hidden.empty()) hide(source, handle.get(), hidden);

  gboolean has_view_box = false;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &has_view_box, &box);
  // Without a view box the size comes from the width and height, and the box keeps its corner at
  // 0, 0.
  if (!has_view_box && !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &box.width, &box.height)) {
    throw BakeError(source.file, "has neither a viewBox nor a width and height");
  }

  ArtPicture picture = blank_picture(source.file, {box.x, box.y, box.width, box.height}, density);
  Raster& raster = picture.raster;
  // The surface borrows the texels, so the raster must not be resized or moved from until the
  // surface is destroyed. Cairo's ARGB32 is premultiplied with four bytes to a pixel, just as
  // `Texel` is.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.texels.data()),
                                          CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4);
  cairo_t* cairo = cairo_create(surface);
  // Without a view box the viewport does not scale what is drawn.
  const double viewport_scale = has_view_box ? density : 1;
  cairo_scale(cairo, density / viewport_scale, density / viewport_scale);
  const RsvgRectangle viewport{0, 0, box.width * viewport_scale, box.height * viewport_scale};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  // Both are released before the check below, which may throw. Destroying the surface also
  // finishes any pending drawing, so the texels can be touched after it.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!drawn) fail(source, error);
  raster.swap_red_and_blue();
  return picture;
}

}  // namespace parvaz
