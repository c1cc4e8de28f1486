#include "engine/gfx/gl/texel_opacity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/transform.hpp"

namespace parvaz {
namespace {

using Kind = TexelOpacity::Kind;
constexpr int reach =
    TexelOpacity::block / 2;  // what filtering on the coarsest mip level reads round a texel

// A skyline on a 320 x 96 page: two towers with soft edges and a window, open sky east of them, ground from
// row 64 down.
Image skyline() {
  Image page({320, 96});
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool tower = (x >= 20 && x < 44 && y >= 30) || (x >= 100 && x < 110 && y >= 10);
      std::uint8_t alpha = y >= 64 || tower ? 255 : 0;
      if (x == 44 && y >= 30 && y < 64) alpha = 90;  // an edge half covered
      if (x == 30 && y == 40) alpha = 200;           // a lit window that lets the sky through
      page.pixel(x, y)[0] = alpha;
      page.pixel(x, y)[3] = alpha;
    }
  }
  return page;
}

TexelOpacity learnt(const Image& page, int strip_rows) {
  TexelOpacity opacity({page.width, page.height});
  for (int top = 0; top < page.height; top += strip_rows) {
    Image strip({page.width, std::min(strip_rows, page.height - top)});
    std::copy_n(page.pixel(0, top), strip.bytes.size(), strip.bytes.begin());
    opacity.take(top, strip);
  }
  return opacity;
}

// Every alpha that filtering can read round the texel (x, y), as it clamps at the page's edges.
template <class Test>
bool all_near(const Image& page, int x, int y, Test test) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (!test(page.pixel(std::clamp(x + dx, 0, page.width - 1), std::clamp(y + dy, 0, page.height - 1))[3]))
        return false;
    }
  }
  return true;
}

TEST(TexelOpacity, PiecesCoverWhatShowsAndOnlyOpaqueIsSolid) {
  const Image page = skyline();
  const TexelOpacity opacity = learnt(page, 23);  // strips that do not follow the blocks
  std::vector<TexelOpacity::Piece> pieces;
  for (const Rect& part : {Rect{0, 0, 320, 96}, Rect{3.5, 5.25, 291.75, 90.5}, Rect{150, 0, 320, 40}}) {
    SCOPED_TRACE(part.left);
    opacity.split(part, pieces);
    double area = 0;
    for (const auto& [texels, kind] : pieces) {
      EXPECT_NE(kind, Kind::clear);
      EXPECT_TRUE(common_part(texels, part) == texels);
      area += texels.width() * texels.height();
    }
    int left_out = 0, solid = 0;
    for (int y = static_cast<int>(part.top); y < part.bottom; ++y) {
      for (int x = static_cast<int>(part.left); x < part.right; ++x) {
        const Vec2 centre{x + 0.5, y + 0.5};
        if (centre.x < part.left || centre.y < part.top || centre.x >= part.right || centre.y >= part.bottom)
          continue;
        const auto holds = [&](const TexelOpacity::Piece& each) {
          return centre.x >= each.texels.left && centre.x < each.texels.right &&
                 centre.y >= each.texels.top && centre.y < each.texels.bottom;
        };
        ASSERT_LE(std::ranges::count_if(pieces, holds), 1) << x << ", " << y;
        const auto piece = std::ranges::find_if(pieces, holds);
        if (piece == pieces.end()) {
          ++left_out;
          ASSERT_TRUE(all_near(page, x, y, [](int alpha) { return alpha == 0; })) << x << ", " << y;
        } else if (piece->kind == Kind::solid) {
          ++solid;
          ASSERT_TRUE(all_near(page, x, y, [](int alpha) { return alpha == 255; })) << x << ", " << y;
        }
      }
    }
    // It is worth the trouble: the sky is mostly left out and the ground fills without blending.
    EXPECT_GT(left_out, 0);
    if (part.bottom > 64) {
      EXPECT_GT(solid, 0);
    }
    EXPECT_LT(area, part.width() * part.height());
  }
}

TEST(TexelOpacity, RowsCutAlikeMergeAndAnUnknownPageIsOnePiece) {
  const TexelOpacity opacity = learnt(skyline(), 96);
  std::vector<TexelOpacity::Piece> pieces;
  opacity.split({0, 80, 160, 96}, pieces);  // deep in the ground
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].kind, Kind::solid);
  EXPECT_TRUE(pieces[0].texels == Rect(0, 80, 160, 96));

  TexelOpacity{}.split({1, 2, 30, 40}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].kind, Kind::mixed);
  // Beyond the page, nothing is known.
  opacity.split({-4, 0, 40, 40}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].kind, Kind::mixed);
}

}  // namespace
}  // namespace parvaz
