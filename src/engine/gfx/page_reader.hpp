#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/gfx/image.hpp"

struct png_struct_def;
struct png_info_def;

namespace parvaz {

struct TexturePage;

// Gives a page's pixels a strip at a time, from the top down, so that the whole of it is never in memory
// beside its texture.
class PageReader {
 public:
  explicit PageReader(const TexturePage& page);
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;
  ~PageReader();

  // Nothing by nothing for a file that is not an 8-bit RGBA PNG.
  PixelSize size() const { return extent; }
  // The next rows, or as many as are left. Nothing where the file is damaged.
  std::optional<Image> read(int rows);

 private:
  bool read_header();
  bool read_rows(Image& strip);

  std::shared_ptr<const Image> picture;
  std::FILE* file = nullptr;
  png_struct_def* png = nullptr;
  png_info_def* info = nullptr;
  PixelSize extent;
  int rows_read = 0;
};

}  // namespace parvaz
