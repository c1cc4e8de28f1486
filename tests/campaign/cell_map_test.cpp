/*
 * Checks the geometry that CellMap builds from a level count: the grid, the cell outlines and the
 * lookup from a point back to a level. Whole maps of 77 and 75 levels come first, then the outline
 * helpers on a plain square. Levels are indexed from 0 here.
 */
#include "campaign/map/cell_map.hpp"

#include <gtest/gtest.h>

namespace parvaz {
namespace {

TEST(CellMap, TheCampaignsMapHasItsKnownShape) {
  const CellMap map{77};
  EXPECT_EQ(map.rows, 7);
  EXPECT_EQ(map.columns, 11);
  EXPECT_LT(distance(map.size, {4455, 2673}), 1e-9);
  EXPECT_TRUE(map.decorative_cells.empty());
  EXPECT_NEAR(map.level_cells.front().site.x, 648.69, 0.005);
  EXPECT_NEAR(map.level_cells.front().site.y, 444.08, 0.005);
  EXPECT_NEAR(map.level_cells.back().site.x, 3936.91, 0.005);
  EXPECT_NEAR(map.level_cells.back().site.y, 2267.53, 0.005);
  for (int index = 0; index < 77; ++index) {
    const MapCell& cell = map.level_cells[index];
    EXPECT_NEAR(std::ssize(cell.outline), 18, 3) << index;  // five to seven corners, and their kinks
    EXPECT_EQ(map.level_at(cell.site), index);
    for (const Vec2 point : cell.outline) EXPECT_TRUE(Rect::at({}, map.size).grown(-1).contains(point));
  }
  EXPECT_FALSE(map.level_at({100, 100}));
}

TEST(CellMap, EachLevelSharesAWholeKinkedBorderWithTheNext) {
  const CellMap map{77};
  for (int index = 1; index < 77; ++index) {
    int shared = 0;
    for (const Vec2 own : map.level_cells[index].outline) {
      for (const Vec2 other : map.level_cells[index - 1].outline) shared += distance(own, other) < 1e-6;
    }
    // A shared border is two corners and the two kinks between them, so four points coincide.
    EXPECT_EQ(shared, 4) << index;
  }
}

TEST(CellMap, WhatTheLevelsLeaveOfTheLastRowIsDecoration) {
  const CellMap map{75};
  // Six rows of 13 make 78 cells, three more than the levels.
  EXPECT_EQ(map.rows, 6);
  EXPECT_EQ(map.columns, 13);
  ASSERT_EQ(map.decorative_cells.size(), 3u);
  for (const MapCell& cell : map.decorative_cells) {
    EXPECT_LT(cell.site.x, map.level_cells.back().site.x);
    EXPECT_FALSE(map.level_at(cell.site));
  }
}

TEST(CellMap, ACornerOnTheCutStaysOnceAndShortBordersStayStraight) {
  const Outline square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The cut keeps points with x + y up to 10: (10, 0) and (0, 10) lie exactly on it, (10, 10)
  // gives 20 and goes.
  EXPECT_EQ(map_clip(square, {1, 1}, 10), (Outline{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_EQ(map_displace(square), square);
}

}  // namespace
}  // namespace parvaz
