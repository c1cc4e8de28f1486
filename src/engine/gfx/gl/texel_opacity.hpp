#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/gfx/image.hpp"

namespace parvaz {

// Which squares of a page are clear, and which are solid, so that a large picture can leave out what would
// show nothing and fill what hides everything behind it without blending. Filling pixels is what a frame
// costs in software, and the far landscape is mostly sky between its towers.
class TexelOpacity {
 public:
  static constexpr int block = 16;  // texels; more than filtering reaches on the coarsest mip level

  enum class Kind : std::uint8_t { clear, mixed, solid };
  struct Piece {
    Rect texels;
    Kind kind = Kind::mixed;
  };

  TexelOpacity() = default;
  explicit TexelOpacity(PixelSize page);

  // Learns the rows of the page from `top` down that `rows` holds.
  void take(int top, const Image& rows);
  bool empty() const { return columns == 0; }

  // Cuts `texels` into pieces that, drawn each as the whole would draw there, make the same picture. A clear
  // piece shows nothing, and a solid one is opaque, however it is filtered. Rows with the same pieces merge.
  void split(const Rect& texels, std::vector<Piece>& pieces) const;

 private:
  // What a block is for drawing: what filtering can reach of its neighbours counts too.
  Kind kind(int column, int row) const;

  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> inked;  // some texel of the block is not transparent
  std::vector<std::uint8_t> solid;  // every texel of the block is opaque
};

}  // namespace parvaz
