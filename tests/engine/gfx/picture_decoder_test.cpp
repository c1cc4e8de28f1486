/*
 * Decodes small stored pictures, and damaged variants of them, and checks that a good one comes
 * out with four channels and a refused one as nothing. The variants are made in memory from the
 * files that picture reads. Limits are tried just below the true size of 12 by 8, and exactly at
 * it.
 */
#include "engine/gfx/picture_decoder.hpp"

#include <gtest/gtest.h>

#include "engine/storage/files.hpp"

namespace parvaz {
namespace {

std::string picture(const char* name) {
  return read_file(std::string(PICTURES) + '/' + name).value();
}

TEST(PictureDecoder, ReadsPngAndJpegAsFourChannels) {
  const auto png = decode_picture(picture("small.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 12);
  EXPECT_EQ(png->height, 8);
  EXPECT_EQ(png->color_at(3, 2), rgb(60, 60, 200).faded(225 / 255.0));

  const auto grey = decode_picture(picture("grey.png"));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->color_at(4, 2), rgb(128, 128, 128));

  const auto jpeg = decode_picture(picture("small.jpg"));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 12);
  EXPECT_EQ(jpeg->bytes.size(), 12u * 8 * 4);
  // JPEG is lossy, so the channel only has to come near.
  EXPECT_NEAR(jpeg->pixel(0, 0)[2], 200, 30);
  EXPECT_EQ(jpeg->pixel(5, 5)[3], 255);
}

// The header's size is weighed before any pixel is decoded or any memory is taken for them.
TEST(PictureDecoder, RefusesWhatIsTooLargeBeforeDecodingIt) {
  for (const char* name : {"small.png", "small.jpg"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(decode_picture(picture(name), {.longest_side = 11}));
    EXPECT_FALSE(decode_picture(picture(name), {.largest_area = 95}));
    EXPECT_FALSE(decode_picture(picture(name), {.largest_file = 50}));
    EXPECT_TRUE(decode_picture(picture(name), {.longest_side = 12, .largest_area = 96}));
  }
  // A PNG whose header claims 100,000 by 100,000 pixels.
  std::string huge = picture("small.png");
  // In a PNG the width and height start at byte 16, four bytes each, highest first: 000186A0 is
  // 100,000. The length is explicit because the literal begins with a zero byte.
  huge.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8));
  EXPECT_FALSE(decode_picture(huge));
}

TEST(PictureDecoder, DamagedPicturesAreRefusedWhole) {
  for (const char* name : {"small.png", "small.jpg"}) {
    const std::string good = picture(name);
    // Only the closing marks may go: the pixels are all there before them.
    for (std::size_t cut = 0; cut + 12 < good.size(); cut += 5) {
      EXPECT_FALSE(decode_picture(good.substr(0, cut))) << name << " cut at " << cut << " of " << good.size();
    }
    for (std::size_t at = 0; at < good.size(); ++at) {
      std::string flipped = good;
      flipped[at] ^= 0x40;
      // The result is ignored, as a flipped bit may still leave a readable picture; the decoder
      // only has to return.
      decode_picture(flipped);
    }
  }
  EXPECT_FALSE(decode_picture("<html>Not found</html>"));
  EXPECT_FALSE(decode_picture("GIF89a"));
}

}  // namespace
}  // namespace parvaz
