/*
 * Runs a SpriteCatalog against real files that TestSheet writes into a temporary folder.
 * GoogleTest builds the fixture anew for each test, so misses, requests and loaded groups do not
 * carry over from one to the next.
 */
#include "engine/gfx/sprite_catalog.hpp"

#include <gtest/gtest.h>

#include "tests/engine/gfx/test_sheet.hpp"

namespace parvaz {
namespace {

class SpriteCatalogTest : public testing::Test {
 protected:
  TestSheet sheet;
  // Declared after the sheet, since members are built in order and the files must be on disk
  // before the catalog gets the folder's path.
  SpriteCatalog sprites{sheet.folder.path()};
};

TEST_F(SpriteCatalogTest, ReadsSizesAndMasksPastABrokenIndex) {
  const Sprite& blinker = sprites.get(SpriteName{"blinker"});
  EXPECT_EQ(blinker.frame_count, 3);
  // The origin (4, 6) in a 20 x 20 sprite puts the edges at -4, -6, 20 - 4 = 16 and 20 - 6 = 14.
  EXPECT_EQ(blinker.box(), (Rect{-4, -6, 16, 14}));
  EXPECT_EQ(blinker.mask_box, (Rect{-2, -3, 5, 4}));
  // Without a mask of its own, the sprite has its whole box as mask box.
  EXPECT_EQ(sprites.get(SpriteName{"halves"}).mask_box, (Rect{-16, -8, 16, 8}));
  EXPECT_TRUE(SpriteCatalog(sheet.folder.file("nowhere")).all().empty());
}

TEST_F(SpriteCatalogTest, ListsEachMissOnce) {
  for (const SpriteName name : {SpriteName{"ghost"}, SpriteName{}, SpriteName{"ghost"}}) {
    EXPECT_EQ(sprites.get(name).frame_count, 0);
  }
  // The empty name also yields a sprite without frames, but is not listed as a miss.
  EXPECT_EQ(sprites.misses(), std::vector<std::string>{"ghost"});
}

TEST_F(SpriteCatalogTest, GroupsLoadInGameTimeOnceRequested) {
  // A group that owns no page counts as complete, so waiting for it cannot hang.
  EXPECT_EQ(sprites.group_progress("without pages"), 1);
  sprites.request_group("sky");
  sprites.update();
  EXPECT_GT(sprites.group_progress("sky"), 0);
  EXPECT_LT(sprites.group_progress("sky"), 1);
  for (int step = 0; step < 10; ++step) sprites.update();
  EXPECT_EQ(sprites.group_progress("sky"), 1);
  EXPECT_EQ(sprites.group_progress("left_right"), 0);
}

TEST_F(SpriteCatalogTest, RefusesFilesThatAreNoPictures) {
  const std::string png = *read_file(sheet.folder.file("sprites/0.png"));
  Image({5000, 1}).save_png(sheet.folder.file("huge"));
  replace_file(sheet.folder.file("cut"), png.substr(0, png.size() / 2));
  replace_file(sheet.folder.file("page"), "<html>Not found</html>");
  replace_file(sheet.folder.file("empty"), "");
  for (const char* file : {"huge", "cut", "page", "empty", "absent"}) {
    EXPECT_EQ(sprites.load_picture("banner", sheet.folder.file(file)), nullptr) << file;
  }
  // A refused picture leaves no entry under its name.
  EXPECT_EQ(sprites.find(SpriteName{"banner"}), nullptr);
}

}  // namespace
}  // namespace parvaz
