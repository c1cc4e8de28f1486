// Pictures from outside the game, such as the banners and adverts that the server names. They are decoded by
// the system's PNG and JPEG libraries, and their size is checked before any pixel is: the game's own pictures
// go through `load_image`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/image.hpp"

namespace parvaz {

struct PictureLimits {
  std::size_t largest_file = 8 << 20;  // bytes
  int longest_side = 4096;
  long largest_area = 2048L * 2048;  // pixels, some 16 MB once decoded
};

// Nothing for what is not a whole PNG or JPEG within the limits.
std::optional<Image> decode_picture(std::string_view bytes, const PictureLimits& limits = {});
std::optional<Image> load_downloaded_picture(const std::string& file, const PictureLimits& limits = {});

}  // namespace parvaz
