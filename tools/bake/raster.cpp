#include "bake/raster.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace parvaz {

RasterArea Raster::visible_area() const {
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

Raster read_raster(const FilePath& png) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(png.c_str(), &width, &height, nullptr, sizeof(Texel)), stbi_image_free);
  if (!bytes) throw BakeError(png, "cannot be read as a picture");
  Raster raster(width, height);
  std::copy_n(reinterpret_cast<const Texel*>(bytes.get()), raster.texels.size(), raster.texels.begin());
  return raster;
}

void write_raster(const FilePath& png, const Raster& raster) {
  if (!stbi_write_png(png.c_str(), raster.width, raster.height, sizeof(Texel), raster.texels.data(), 0)) {
    throw BakeError(png, "cannot be written");
  }
}

}  // namespace parvaz
