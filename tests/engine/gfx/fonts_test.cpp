/*
 * Checks how text is measured, which glyphs exist and how damaged UTF-8 is decoded, all without a
 * window.
 */
#include "engine/gfx/fonts.hpp"

#include <gtest/gtest.h>

namespace parvaz {
namespace {

TEST(Fonts, MeasuresTheWidestLineInProportionToTheSize) {
  const Fonts fonts;
  const double width = fonts.width("Parvaz", 30);
  EXPECT_GT(width, 50);
  // Three lines of size 60 make the height of 180.
  EXPECT_EQ(fonts.measure("P\nParvaz\nvaz", 60), (Vec2{2 * width, 180}));
  EXPECT_GT(fonts.width("Parvaz", 30, true), width);
  EXPECT_EQ(fonts.width("Par\u200Cvaz\U0001F600", 30), width);
}

TEST(Fonts, HasJoinedLettersAndPersianDigits) {
  const Fonts fonts;
  for (const char32_t code : std::u32string_view{U"\uFB58\uFB7C\uFB8B\uFB94\uFBFD\uFEFB۴،؟٪×«"}) {
    EXPECT_TRUE(fonts.has_glyph(code)) << static_cast<int>(code);
  }
}

TEST(Fonts, MalformedBytesDoNotSwallowWhatFollows) {
  // The stray 80 and FF give one U+FFFD each, and the unfinished E2 80 gives one for both bytes.
  std::string_view text = "\xD9z\x80\xFFپ\xE2\x80";
  std::u32string codes;
  while (!text.empty()) codes += take_code_point(text);
  EXPECT_EQ(codes, U"\uFFFDz\uFFFD\uFFFDپ\uFFFD");
}

}  // namespace
}  // namespace parvaz
