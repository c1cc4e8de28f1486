/*
 * Checks that equal keys, device id and time give equal tokens, while other keys or another time
 * change them and a short id yields an empty string.
 */
#include <gtest/gtest.h>

#include "core/older_token.hpp"

namespace parvaz {
namespace {

TEST(OlderToken, FollowsTheTimesSeventhToTenthDigitsAndNothingElse) {
  const OlderKeys keys = older_keys("the_signing_key");
  EXPECT_EQ(keys.first.size(), 25);
  EXPECT_EQ(keys.second.size(), 20);
  const std::string token = older_token(keys, "device-0123456789", 1'799'236'800);
  EXPECT_EQ(token.size(), older_token_length);
  EXPECT_EQ(older_token(keys, "device-0123456789", 1'799'236'800), token);
  // The last four digits, those that count, go from 6800 to 6801.
  EXPECT_NE(older_token(keys, "device-0123456789", 1'799'236'801), token);
  EXPECT_NE(older_token(older_keys("another key"), "device-0123456789", 1'799'236'800), token);
  EXPECT_EQ(older_token(keys, "short", 1'799'236'800), "");
}

}  // namespace
}  // namespace parvaz
