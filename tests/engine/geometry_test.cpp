/*
 * Pins the angle helpers with exact comparisons, so a rounding residue on an axis fails.
 */
#include "engine/geometry.hpp"

#include <gtest/gtest.h>

namespace parvaz {
namespace {

TEST(Geometry, HeadingsTurnCounterclockwiseWithYDownAndAreExactOnTheAxes) {
  EXPECT_EQ(polar(2, 90), (Vec2{0, -2}));
  EXPECT_EQ(polar(2, -180), (Vec2{-2, 0}));
  EXPECT_EQ(heading_to({5, 5}, {5, 9}), 270);
  EXPECT_EQ(rotated({1, 0}, 90), (Vec2{0, -1}));
}

TEST(Geometry, AnglesWrapTheShortWay) {
  // Adding 360 to -1e-20 rounds to 360 itself, which must still come out as 0.
  EXPECT_EQ(wrap_degrees(-1e-20), 0);
  EXPECT_EQ(wrap_degrees(-450), 270);
  EXPECT_EQ(angle_difference(10, 350), 20);
  EXPECT_EQ(angle_difference(350, 10), -20);
}

}  // namespace
}  // namespace parvaz
