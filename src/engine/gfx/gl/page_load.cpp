#include "engine/gfx/gl/page_load.hpp"

#include <utility>

namespace parvaz {
namespace {

constexpr int most_mip_levels = 3;  // as many as the padding between frames allows
// A strip halves evenly down to the smallest level.
constexpr int row_step = 1 << (most_mip_levels - 1);
constexpr int strip_pixels = 250'000;

}  // namespace

PageLoad::PageLoad(const TexturePage& page) : reader(page) {
  const PixelSize size = reader.size();
  if (size == PixelSize{}) return;
  while (mip_levels < most_mip_levels && std::min(size.width, size.height) >> mip_levels > 0) ++mip_levels;
  decode_next_strip();
  texture = std::make_unique<GlTexture>(size, GlTexture::Format::color, mip_levels);
  texture->opacity() = TexelOpacity(size);
}

bool PageLoad::take_ready_strip() {
  if (!strip.valid() || strip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  take_strip();
  return true;
}

std::unique_ptr<GlTexture> PageLoad::finish() {
  while (strip.valid()) take_strip();
  return std::move(texture);
}

void PageLoad::decode_next_strip() {
  strip = std::async(std::launch::async, [this] {
    MipLevels levels;
    std::optional<Image> rows = reader.read(strip_pixels / reader.size().width / row_step * row_step);
    if (!rows) return levels;
    levels.push_back(std::move(*rows));
    // The last strip may be too thin to have a share in the smaller levels.
    while (std::ssize(levels) < mip_levels && levels.back().height > 1)
      levels.push_back(levels.back().halved());
    return levels;
  });
}

void PageLoad::take_strip() {
  MipLevels levels = strip.get();
  if (levels.empty()) return texture.reset();
  const int top = std::exchange(rows_done, rows_done + levels[0].height);
  if (rows_done < reader.size().height) decode_next_strip();
  texture->opacity().take(top, levels[0]);
  for (int level = 0; Image & image : levels) {
    texture->write(0, top >> level, {image.width, image.height}, image.bytes, level);
    ++level;
  }
}

}  // namespace parvaz
