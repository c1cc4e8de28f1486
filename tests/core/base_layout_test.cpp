/*
 * Pins down the text form of a base: records of kind, x, y and scale, each field closed by a colon
 * and each record by a star. It writes and reads back a base, then feeds the reader damaged,
 * shortened and oversized texts. The reader is expected to drop a bad record, count it in skipped
 * and go on with the next.
 */
#include "core/base_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace parvaz {
namespace {

TEST(BaseLayout, WrittenAndReadBack) {
  const std::vector<BaseRecord> base = {{Kind::M_1, {1200, 1370}, 1.5},
                                        {Kind::T_10, {-3.25, 1372.456}, -1.2}};
  const std::string text = write_base_layout(base);
  // Writing rounds: 1372.456 becomes 1372.46. The second record therefore cannot equal its source
  // and is checked field by field.
  EXPECT_EQ(text, "M_1:1200:1370:1.5:*T_10:-3.25:1372.46:-1.2:*");
  const BaseLayout read = read_base_layout(text);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0], base[0]);
  EXPECT_EQ(read.records[1].kind, Kind::T_10);
  EXPECT_DOUBLE_EQ(read.records[1].at.y, 1372.46);
  EXPECT_EQ(read.skipped, 0);
  EXPECT_TRUE(read_base_layout("").records.empty());
}

// Each text holds one record that passes, a gas tank at x 5.
TEST(BaseLayout, WhatIsNoPieceOrNoNumberIsLeftOut) {
  struct Case {
    const char* text;
    int skipped;
  };
  // The first three texts lose nothing: a tail without its star is not counted as skipped, and
  // fields after the fourth are ignored. The others are refused for a kind that is no piece, for
  // text that is no plain finite number, or for a scale or position out of range.
  for (const Case& one : {
           Case{"M_1:5:1370:1:*", 0},
           {"M_1:5:1370:1:*trailing text without its star", 0},
           {"M_1:5:1370:1:fifth:sixth:*", 0},
           {"obj_airplane:1:1:1:*M_1:5:1370:1:*", 1},
           {"ui_draq_obj_save:1:1:1:*M_1:5:1370:1:*", 1},
           {"M_1:nan:1:1:*M_1:5:1370:1:*", 1},
           {"M_1:inf:1:1:*M_1:5:1370:1:*", 1},
           {"M_1:1e999:1:1:*M_1:5:1370:1:*", 1},
           {"M_1:0x10:1:1:*M_1:5:1370:1:*", 1},
           {"M_1: 7:1:1:*M_1:5:1370:1:*", 1},
           {"M_1:1:1:1e9:*M_1:5:1370:1:*", 1},
           {"M_1:1:1:0:*M_1:5:1370:1:*", 1},
           {"M_1:99999999:1:1:*M_1:5:1370:1:*", 1},
           {"::::*M_1:5:1370:1:*", 1},
       }) {
    SCOPED_TRACE(one.text);
    const BaseLayout read = read_base_layout(one.text);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], (BaseRecord{Kind::M_1, {5, 1370}, 1}));
    EXPECT_EQ(read.skipped, one.skipped);
  }
}

TEST(BaseLayout, AMissingFieldKeepsThatOfTheRecordBefore) {
  const BaseLayout read = read_base_layout("M_5:480:1376:-1:*M_6:900:*K_7:*");
  ASSERT_EQ(read.records.size(), 3u);
  // M_6 gives just its x and takes y 1376 and scale -1 from M_5; K_7 gives nothing and takes all
  // three.
  EXPECT_EQ(read.records[1], (BaseRecord{Kind::M_6, {900, 1376}, -1}));
  EXPECT_EQ(read.records[2], (BaseRecord{Kind::K_7, {900, 1376}, -1}));
  // At the start: x 0, y 0, scale 1.
  EXPECT_EQ(read_base_layout("B_4:*").records.at(0), (BaseRecord{Kind::B_4, {0, 0}, 1}));
}

TEST(BaseLayout, AMillionRecordsAreCutShort) {
  std::string text;
  for (int record = 0; record < 1'000'000; ++record) text += "B_4:1:2:1:*";
  const BaseLayout read = read_base_layout(text);
  EXPECT_EQ(read.records.size(), base_layout_most_records);
  // A record here is 11 characters long, so the records read and skipped together stay under a
  // tenth of the longest text. Counting the whole million would break this.
  EXPECT_LE(read.records.size() + static_cast<std::size_t>(read.skipped), base_layout_longest_text / 10);
}

TEST(BaseLayout, EveryPieceIsAKindOfItsOwn) {
  EXPECT_EQ(base_piece_kinds().size(), 59u);
  for (const Kind piece : base_piece_kinds()) EXPECT_TRUE(is_base_piece(piece));
  // Kinds that exist but are not pieces, so a valid kind is not enough to pass.
  EXPECT_FALSE(is_base_piece(Kind::place_def_itm));
  EXPECT_FALSE(is_base_piece(Kind::item10_moj));
}

}  // namespace
}  // namespace parvaz
