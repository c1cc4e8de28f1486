/*
 * Decodes a page in horizontal strips on another thread and writes them into a texture on the
 * caller's. One strip is under way at a time, and `strip` is valid as long as there is one to
 * collect. `take_strip` collects it, starts the next and then uploads, so decoding and uploading
 * overlap.
 */
#include "engine/gfx/gl/page_load.hpp"

#include <utility>

namespace parvaz {
namespace {

constexpr int most_mip_levels = 3;  // as many as the padding between frames allows
// A strip halves evenly down to the smallest level.
constexpr int row_step = 1 << (most_mip_levels - 1);
constexpr int strip_pixels = 250'000;

int mip_levels_of(PixelSize size) {
  // A page of 1024 by 2 gets two levels, as its shorter side reaches 1 after one halving.
  int levels = 1;
  while (levels < most_mip_levels && std::min(size.width, size.height) >> levels > 0) ++levels;
  return levels;
}

}  // namespace

bool PageLoad::can_split(PixelSize size) {
  const int levels = mip_levels_of(size);
  const int step = 1 << (levels - 1);
  return levels > 1 && size.width % step == 0 && size.height % step == 0;
}

PageLoad::PageLoad(const TexturePage& page, Levels wanted) : reader(page), levels(wanted) {
  const PixelSize size = reader.size();
  // Nothing was started, so `done` holds at once and `finish` returns null.
  if (size == PixelSize{}) return;
  mip_levels = mip_levels_of(size);
  // This must be settled before the first strip, whose task takes the number of levels to make
  // from it.
  if (!can_split(size)) levels = Levels::all;
  decode_next_strip();
  switch (levels) {
    case Levels::all:
      texture = std::make_unique<GlTexture>(size, GlTexture::Format::color, mip_levels);
      break;
    case Levels::finest: texture = std::make_unique<GlTexture>(size, GlTexture::Format::color, 1); break;
    case Levels::coarse:
      texture = std::make_unique<GlTexture>(PixelSize{size.width / 2, size.height / 2},
                                            GlTexture::Format::color, mip_levels - 1);
      break;
  }
  // Of the whole page, also where only its smaller levels are made, which may be all that is drawn of it.
  texture->opacity() = TexelOpacity(size);
}

bool PageLoad::take_ready_strip() {
  if (!strip.valid() || strip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  take_strip();
  return true;
}

std::size_t PageLoad::bytes() const {
  return texture ? texture->bytes() : 0;
}

std::unique_ptr<GlTexture> PageLoad::finish() {
  while (strip.valid()) take_strip();
  return std::move(texture);
}

void PageLoad::decode_next_strip() {
  const int kept_levels = levels == Levels::finest ? 1 : mip_levels;
  strip = std::async(std::launch::async, [this, kept_levels] {
    MipLevels strip_levels;
    // Rows are rounded down to a multiple of four: a page 2048 wide gives 122, so 120 are read.
    std::optional<Image> rows = reader.read(strip_pixels / reader.size().width / row_step * row_step);
    // An empty list tells `take_strip` that reading failed.
    if (!rows) return strip_levels;
    strip_levels.push_back(std::move(*rows));
    // The last strip may be too thin to have a share in the smaller levels.
    while (std::ssize(strip_levels) < kept_levels && strip_levels.back().height > 1)
      strip_levels.push_back(strip_levels.back().halved());
    return strip_levels;
  });
}

void PageLoad::take_strip() {
  MipLevels strip_levels = strip.get();
  // No further strip is started, so the load ends here and yields null.
  if (strip_levels.empty()) return texture.reset();
  const int top = std::exchange(rows_done, rows_done + strip_levels[0].height);
  if (rows_done < reader.size().height) decode_next_strip();
  texture->opacity().take(top, strip_levels[0]);
  // A coarse texture begins at the page's second level, so level 1 is written as its level 0. A
  // strip from row 120 goes to row 60 there.
  const int first = levels == Levels::coarse ? 1 : 0;
  for (int level = first; level < std::ssize(strip_levels); ++level) {
    Image& image = strip_levels[level];
    texture->write(0, top >> level, {image.width, image.height}, image.bytes, level - first);
  }
}

}  // namespace parvaz
