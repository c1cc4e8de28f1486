/*
 * Checks, decodes and stores pictures as RGBA bytes, and derives new pixels from them. Loading
 * looks at the file's signature, then its declared size, and decodes only what passes both. The
 * other methods work directly on `bytes`, which must agree with `width` and `height`.
 */
#include "engine/gfx/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

namespace parvaz {
namespace {

constexpr int max_image_side = 4096;

// Some pictures are downloaded, so the decoder's many other formats are kept out of reach.
bool starts_as_png_or_jpeg(std::FILE* file) {
  std::array<char, 4> start{};
  const std::string_view magic{start.data(), std::fread(start.data(), 1, start.size(), file)};
  std::rewind(file);
  return magic.starts_with("\x89PNG") || magic.starts_with("\xFF\xD8\xFF");
}

}  // namespace

// The members are declared in the order width, height, bytes, so `offset` can already use the
// width here. A size of 16 by 16 gives 1024 bytes, all zero.
Image::Image(PixelSize size) : width(size.width), height(size.height), bytes(offset(0, size.height)) {}

Color Image::color_at(int x, int y) const {
  const std::uint8_t* p = pixel(x, y);
  return rgb(p[0], p[1], p[2]).faded(p[3] / 255.0);
}

void Image::premultiply() {
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. A second call
  // would darken the colours again.
  for (std::size_t i = 0; i < bytes.size(); i += channels) {
    for (std::size_t c = 0; c < 3; ++c)
      bytes[i + c] = static_cast<std::uint8_t>((bytes[i + c] * bytes[i + 3] + 127) / 255);
  }
}

Image Image::halved() const {
  // A side of 1 stays 1, and an odd side loses its last line: 5 columns become 2, made from the
  // first four.
  Image half({std::max(1, width / 2), std::max(1, height / 2)});
  // With a single column the right neighbour is the pixel itself, so nothing is read past the row.
  const int beside = width > 1 ? channels : 0;
  std::uint8_t* out = half.bytes.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = pixel(0, 2 * y);
    const std::uint8_t* lower = pixel(0, std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      for (int c = 2 * x * channels; c < (2 * x + 1) * channels; ++c) {
        *out++ =
            static_cast<std::uint8_t>((upper[c] + upper[c + beside] + lower[c] + lower[c + beside] + 2) / 4);
      }
    }
  }
  return half;
}

bool Image::save_png(const std::string& file) const {
  return !bytes.empty() &&
         stbi_write_png(file.c_str(), width, height, channels, bytes.data(), width * channels) != 0;
}

std::optional<Image> load_image(const std::string& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!stream || !starts_as_png_or_jpeg(stream.get())) return std::nullopt;

  Image image;
  // Only the header is read here, so an oversized picture is turned away before memory is spent on
  // its pixels.
  if (!stbi_info_from_file(stream.get(), &image.width, &image.height, nullptr)) return std::nullopt;
  if (std::max(image.width, image.height) > max_image_side) return std::nullopt;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_file(stream.get(), &image.width, &image.height, nullptr, Image::channels),
      stbi_image_free);
  if (!pixels) return std::nullopt;
  image.bytes.assign(pixels.get(),
                     pixels.get() + static_cast<std::size_t>(image.width) * image.height * Image::channels);
  return image;
}

}  // namespace parvaz
