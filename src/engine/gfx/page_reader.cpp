/*
 * Reads a texture page in strips, either from a picture already in memory or from a PNG through
 * libpng. The constructor settles the source and the extent, and `read` then moves `rows_read`
 * down the page. A source that cannot be used leaves the extent at zero, which makes `read` return
 * nothing.
 */
#include "engine/gfx/page_reader.hpp"

#include <png.h>

#include <algorithm>

#include "engine/gfx/sprite_catalog.hpp"

namespace parvaz {
namespace {

constexpr int max_page_side = 8192;

}  // namespace

PageReader::PageReader(const TexturePage& page) : picture(page.picture) {
  // With a picture the file and libpng pointers stay null, and the destructor copes with that.
  if (picture) {
    extent = {picture->width, picture->height};
    return;
  }
  file = std::fopen(page.file.c_str(), "rb");
  png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  info = png_create_info_struct(png);
  // libpng gives no info struct for a null `png`, so testing `info` covers both.
  if (file && info && read_header()) {
    extent = {static_cast<int>(png_get_image_width(png, info)),
              static_cast<int>(png_get_image_height(png, info))};
  }
}

PageReader::~PageReader() {
  png_destroy_read_struct(&png, &info, nullptr);
  if (file) std::fclose(file);
}

std::optional<Image> PageReader::read(int rows) {
  Image strip({extent.width, std::min(rows, extent.height - rows_read)});
  // Empty at the end as well: strips of 4 from 10 rows give 4, 4, 2 and then nothing.
  if (strip.bytes.empty()) return std::nullopt;
  if (picture) {
    std::copy_n(picture->pixel(0, rows_read), strip.bytes.size(), strip.bytes.begin());
  } else if (!read_rows(strip)) {
    return std::nullopt;
  }
  rows_read += strip.height;
  return strip;
}

// libpng reports an error by jumping back to `setjmp`, so these two hold nothing that has a destructor.

bool PageReader::read_header() {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  // The limits must be set before `png_read_info`, which checks the header against them.
  png_set_user_limits(png, max_page_side, max_page_side);
  png_read_info(png, info);
  return png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png, info) == 8 &&
         png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
}

bool PageReader::read_rows(Image& strip) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < strip.height; ++y) png_read_row(png, strip.pixel(0, y), nullptr);
  return true;
}

}  // namespace parvaz
