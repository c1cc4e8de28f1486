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
  explicit PageLoad(const TexturePage& page);

  // Hands over a strip if one is ready; false if none was.
  bool take_ready_strip();
  PixelSize size() const { return reader.size(); }
  // Once there is nothing more to do.
  bool done() const { return !strip.valid(); }
  // Waits for the rest. Null for a page that cannot be read.
  std::unique_ptr<GlTexture> finish();

 private:
  using MipLevels = std::vector<Image>;

  void decode_next_strip();
  void take_strip();

  PageReader reader;
  std::unique_ptr<GlTexture> texture;
  int mip_levels = 1;
  int rows_done = 0;
  std::future<MipLevels> strip;  // last, since dropping it waits for the thread that uses the rest
};

}  // namespace parvaz
