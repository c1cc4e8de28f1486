#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/gfx/gl/texture.hpp"
#include "engine/gfx/page_reader.hpp"

namespace parvaz {

// A page on its way into a texture. Another thread decodes the next strip while this one hands the last to
// the device, so loading takes little more memory than the texture, and holds up no frame for long.
class PageLoad {
 public:
  enum class Levels {
    all,     // every mip level, in one texture
    finest,  // only the finest, where the page allows its smaller levels to come apart later
    coarse,  // only the smaller levels, in a texture half the size, with the opacity of the whole page
  };

  // A page whose levels cannot come apart is made `all` whatever is wanted.
  explicit PageLoad(const TexturePage& page, Levels wanted = Levels::all);

  Levels made() const { return levels; }
  PixelSize page_size() const { return reader.size(); }

  // Hands over a strip if one is ready; false if none was.
  bool take_ready_strip();
  // Of the texture that it makes.
  std::size_t bytes() const;
  // Once there is nothing more to do.
  bool done() const { return !strip.valid(); }
  // Waits for the rest. Null for a page that cannot be read.
  std::unique_ptr<GlTexture> finish();

  // Whether a page of this size may have its smaller levels in a texture apart: they must halve evenly, so
  // that the same texture coordinates find the same texels in both.
  static bool can_split(PixelSize size);

 private:
  using MipLevels = std::vector<Image>;

  void decode_next_strip();
  void take_strip();

  PageReader reader;
  std::unique_ptr<GlTexture> texture;
  Levels levels;
  int mip_levels = 1;  // of the page, whichever of them this texture holds
  int rows_done = 0;
  std::future<MipLevels> strip;  // last, since dropping it waits for the thread that uses the rest
};

}  // namespace parvaz
