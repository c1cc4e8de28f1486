/*
 * Finds the visible part of a picture, crops it, reorders its channels and writes it out as a PNG
 * file.
 */
#include "bake/raster.hpp"

#include <png.h>

#include <algorithm>

namespace parvaz {

RasterArea Raster::visible_area() const {
  // Left and top start at the far edges and right and bottom at 0, so that the first visible pixel
  // sets them. Right and bottom are exclusive, hence a right of 0 means that nothing was visible.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right == 0 ? RasterArea{} : RasterArea{left, top, right - left, bottom - top};
}

// The area must lie inside the raster, as `at` checks no bounds.
Raster Raster::cropped(RasterArea area) const {
  Raster part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) part.at(x, y) = at(area.x + x, area.y + y);
  }
  return part;
}

void Raster::swap_red_and_blue() {
  for (Texel& texel : texels) std::swap(texel.red, texel.blue);
}

// libpng's files are a third smaller than stb's.
void write_raster(const FilePath& png, const Raster& raster) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(raster.width),
                  .height = static_cast<png_uint_32>(raster.height),
                  .format = PNG_FORMAT_RGBA};
  // A row stride of 0 tells libpng that the rows are tightly packed.
  if (!png_image_write_to_file(&image, png.c_str(), 0, raster.texels.data(), 0, nullptr)) {
    throw BakeError(png, image.message);
  }
}

}  // namespace parvaz
