/*
 * Checks three helpers for requests by comparing their results with fixed text: the keyed digest,
 * the hex decoder and the multipart body. They share no state, and the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/net/multipart.hpp"
#include "engine/storage/digest.hpp"
#include "engine/storage/hmac.hpp"

namespace parvaz {
namespace {

TEST(HmacSha1, GivesThePublishedResults) {
  // At 80 bytes the key is longer than the 64-byte block of SHA-1, which takes the path where the
  // key is hashed first.
  const std::string long_key(80, '\xAA');
  const std::tuple<std::string, std::string, const char*> cases[]{
      {"what do ya want for nothing?", "Jefe", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {"Hi There", std::string(20, '\x0B'), "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"Test Using Larger Than Block-Size Key - Hash Key First", long_key,
       "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
      {"Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data", long_key,
       "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"}};
  for (const auto& [message, key, expected] : cases) EXPECT_EQ(hmac_sha1(message, key), expected) << message;
  // A key longer than a block counts as its digest.
  const std::vector<std::uint8_t> digest = hex_to_buffer(sha1_hex(long_key));
  // The raw 20 bytes of the digest serve as key here, not its 40 hex digits.
  EXPECT_EQ(hmac_sha1("x", long_key), hmac_sha1("x", std::string(digest.begin(), digest.end())));
}

TEST(HexToBuffer, ReadsPairsOfEitherCaseAndDropsAnOddDigit) {
  EXPECT_EQ(hex_to_buffer("0aFF"), (std::vector<std::uint8_t>{0x0A, 0xFF}));
  EXPECT_EQ(hex_to_buffer("0aF"), (std::vector<std::uint8_t>{0x0A}));
  // A character that is no hex digit counts as zero and does not end the reading, so "zz" still
  // yields a byte.
  EXPECT_EQ(hex_to_buffer("zz10"), (std::vector<std::uint8_t>{0x00, 0x10}));
}

TEST(Multipart, HoldsTheFieldsThenTheFileBetweenItsBoundaries) {
  const std::string boundary = multipart_boundary("2026-12-29 02:00:00");
  EXPECT_EQ(boundary.size(), 40);
  const MultipartUpload bare = multipart_upload("B", "shot.png", "PNG");
  EXPECT_EQ(
      bare.body,
      "--B\r\nContent-Disposition: form-data; name=\"UploadFile\"; filename=\"shot.png\"\r\n\r\nPNG\r\n--B--\r\n");
  EXPECT_EQ(bare.headers[0].second, "multipart/form-data; boundary=B");
  // The length covers the whole body with its boundaries, not just the three bytes of the file.
  EXPECT_EQ(bare.headers[2].second, std::to_string(bare.body.size()));

  // The quote, the carriage return and the line feed each become an underscore, hence "a___b".
  // Left in, they would end the quoted file name or the header line early.
  const MultipartUpload full = multipart_upload("B", "a\"\r\nb", "x", {{"level", "7"}});
  EXPECT_EQ(
      full.body,
      "--B\r\nContent-Disposition: form-data; name=\"level\"\r\nContent-Type: text/plain;charset=UTF-8\r\n\r\n7\r\n"
      "--B\r\nContent-Disposition: form-data; name=\"UploadFile\"; filename=\"a___b\"\r\n\r\nx\r\n--B--\r\n");
}

}  // namespace
}  // namespace parvaz
