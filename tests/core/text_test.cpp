/*
 * Compares the game's Persian shaping with FriBidi, on every run of three letters and on random
 * sentences, and pins down with explicit code points where the two are meant to differ. Both sides
 * are compared in drawn order, left to right, so expected Persian strings run backwards. Label is
 * then tested on top of that shaping, followed by the UTF-8 and number helpers.
 */
#include <fribidi.h>
#include <gtest/gtest.h>

#include "core/text/label.hpp"
#include "core/text/persian.hpp"
#include "core/text/strings.hpp"
#include "engine/random.hpp"

namespace parvaz {
namespace {

std::u32string shaped(std::u32string_view text) {
  return code_points(persian_text(utf8(text)));
}

// FriBidi's joining and reordering, less the filler that it leaves where a ligature swallowed a letter.
std::u32string shaped_by_fribidi(std::u32string_view text) {
  const std::vector<FriBidiChar> logical(text.begin(), text.end());
  std::vector<FriBidiChar> visual(logical.size());
  // Fixes the base direction to right to left, whatever the text starts with. The call below
  // returns 0 on failure.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  EXPECT_NE(fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                            visual.data(), nullptr, nullptr, nullptr),
            0);
  std::erase(visual, FRIBIDI_CHAR_FILL);
  std::ranges::replace(visual, 0x0621U, 0xFE80U);  // it leaves hamza, which has one form only, as it is
  return {visual.begin(), visual.end()};
}

// Alef maksura is left out: it joins forward in Unicode but not in Persian.
constexpr std::u32string_view alphabet = U"ءآأؤإاةدذرزوژئبتثجحخسشصضطظعغفقکلمنهیپگچ";

// Three letters are enough to put each one at the start, in the middle and at the end of a word
// beside every neighbour from the alphabet.
TEST(PersianText, JoinsEveryThreeLettersAsFriBidiDoes) {
  for (const char32_t first : alphabet) {
    for (const char32_t second : alphabet) {
      for (const char32_t third : alphabet) {
        const std::u32string word{first, second, third};
        ASSERT_EQ(shaped(word), shaped_by_fribidi(word)) << utf8(word);
      }
    }
  }
}

TEST(PersianText, OrdersSentencesAsFriBidiDoes) {
  constexpr std::u32string_view between_words[] = {U" ",      U" 1200 ", U" ۷۷ ",       U" Pilot one ",
                                                   U"\u200C", U"؟ ",     U"   1200   ", U"  10:05 ",
                                                   U" x1 ",   U" F-5M  "};
  // The fixed seed makes a failing sentence come back in every run.
  Random random{7};
  const auto word = [&] {
    std::u32string letters;
    for (int left = random.whole(1, 7); left > 0; --left) letters += random.pick(alphabet);
    return letters;
  };
  for (int round = 0; round < 2000; ++round) {
    std::u32string sentence = word();
    for (int left = random.whole(1, 5); left > 0; --left) {
      sentence += random.pick(between_words);
      sentence += word();
    }
    sentence += random.pick({U"", U".", U"!"});
    ASSERT_EQ(shaped(sentence), shaped_by_fribidi(sentence)) << utf8(sentence);
  }
}

// The alef maksura row shows how to read the results: the last beh is drawn first and stays
// isolated (FE8F), as nothing joins to it, then come alef maksura in its final form (FEF0) and the
// first beh in its initial one (FE91).
TEST(PersianText, KeepsItsOwnRulesWhereUnicodeDiffers) {
  const struct {
    const char* rule;
    std::u32string_view text, expected;
  } cases[] = {
      {"empty", U"", U""},
      {"a single letter keeps its code", U"ب", U"ب"},
      {"Arabic yeh takes Farsi forms", U"ل\u064A", U"\uFBFD\uFEDF"},
      {"alef maksura joins backward only", U"ب\u0649ب", U"\uFE8F\uFEF0\uFE91"},
      {"Arabic kaf breaks joining", U"ب\u0643ب", U"\uFE8F\u0643\uFE8F"},
      {"a diacritic breaks joining", U"ب\u064Eب", U"\uFE8F\u064E\uFE8F"},
      {"Arabic-Indic digits run with the letters", U"\u0661\u0662", U"\u0662\u0661"},
      {"brackets are not mirrored", U"(با)", U")\uFE8E\uFE91("},
      {"spaces shrink and change ends", U"  a   b", U"a b "},
  };
  for (const auto& row : cases) EXPECT_EQ(shaped(row.text), row.expected) << row.rule;
}

// Both # and a newline end a line in a Label, while single_line keeps the # and turns the newline
// into a space.
TEST(Label, ShapesEachLineAloneAndKeepsTheirOrder) {
  const std::string expected = persian_text("سطح آسان") + '\n' + persian_text("تلاش دوباره") + "\n12 / 77";
  EXPECT_EQ(Label{"سطح آسان#تلاش دوباره\n12 / 77"}.visual(), expected);
  EXPECT_EQ(Label::single_line("a#b\nc").visual(), "a#b c");
}

// FriBidi mirrors brackets in right-to-left text and persian_text doesn't, so Label has to turn
// them itself to match.
TEST(Label, PlacesPunctuationAsFriBidiDoes) {
  for (const char* text :
       {"فصل ۱: طوفان صحرا", "ورود به «نبرد یک به یک».", "کد اکانت (مثلا PLR-83920)", "میگ-۲۱؛ ساده",
        "امتیاز کم است. 20 ستاره (از 77) مانده!", "جنگنده (F-14)، آماده...", "بخش «سروان»؛ بعد"}) {
    EXPECT_EQ(Label{text}.visual(), utf8(shaped_by_fribidi(code_points(text))));
  }
}

// The figure or name is drawn unbroken to the left of the word, with its sign or brackets exactly
// as written.
TEST(Label, KeepsSignsAndInnerBracketsWithTheirNumberOrName) {
  for (const std::string whole : {"+20", "-5", "50%", "F-4 (E)"}) {
    EXPECT_EQ(Label{"با " + whole}.visual(), whole + ' ' + persian_text("با"));
  }
}

// A figure set apart from its words by several spaces stays as far from them, on the side where a reader
// from the right meets it: the sign before the digits, the spaces between figure and words, in drawn order.
TEST(Label, KeepsTheSpacesThatSetAFigureApart) {
  const std::string words = "سکه‌های هدیه";
  const std::string drawn = persian_text(words);
  const std::pair<std::string, std::string> lines[]{
      {words + "   +400", "+400   " + drawn}, {"+400   " + words, drawn + "   +400"},
      {words + "  -15", "-15  " + drawn},     {words + "   ۲۰ ", " ۲۰   " + drawn},
      {words + "   Pilot", "Pilot " + drawn},  // words keep a single space
  };
  for (const auto& [logical, visual] : lines) {
    EXPECT_EQ(Label{logical}.visual(), visual) << logical;
  }
  // Numbers between single spaces still read as FriBidi has them.
  const std::u32string sentence = U"با 1200 سکه";
  EXPECT_EQ(shaped(sentence), shaped_by_fribidi(sentence));
  const std::u32string spaced = U"با   1200   سکه";
  EXPECT_EQ(shaped(spaced), shaped_by_fribidi(spaced));
}

// Width is counted in characters here, and a line may fill it exactly: the first two have 11 each
// (5 + 1 + 5 and 3 + 1 + 2 + 1 + 4). The word with the zero-width non-joiner is longer than 11,
// yet it stays whole on a line of its own.
TEST(Label, WrapsWithTheFirstWordsOnTheTopLine) {
  const auto characters = [](std::string_view line) { return static_cast<double>(code_points(line).size()); };
  const Label text{
      "ابتدا مرحله قبل را تمام کنید#هواپیماهای‌جنگنده نو"};
  const std::string expected =
      Label{"ابتدا مرحله#قبل را تمام#کنید#هواپیماهای‌جنگنده#نو"}
          .visual();
  EXPECT_EQ(text.wrapped(11, characters).visual(), expected);
  // Wrapping again starts from the original text, so the breaks made for 5 don't remain at 11.
  EXPECT_EQ(text.wrapped(5, characters).wrapped(11, characters).visual(), expected);
}

TEST(Strings, Utf8RoundTripsAndSurvivesMalformedBytes) {
  EXPECT_EQ(utf8(U"aبﻻ\U0001F600"), "aبﻻ\U0001F600");
  EXPECT_EQ(code_points("aبﻻ\U0001F600"), U"aبﻻ\U0001F600");
  // A stray continuation byte, a sequence cut short and a lead byte at the end each give one
  // U+FFFD, and the z after a bad sequence survives.
  EXPECT_EQ(code_points("\x80z\xE2\x82z\xD8"), U"\uFFFDz\uFFFDz\uFFFD");
  // Decimal code points, each followed by a dash: a is 97 and U+0628 is 1576.
  EXPECT_EQ(sc_utf8("aب"), "97-1576-");
  EXPECT_TRUE(sc_standard("Pilot_1 a.b-c"));
  EXPECT_FALSE(sc_standard("خلبان"));
}

TEST(Strings, WritesNumbers) {
  // 125 = 2 * 60 + 5, with the seconds filled to two digits; a time below zero shows as 0:00.
  EXPECT_EQ(clock_text(125), "2:05");
  EXPECT_EQ(clock_text(-3), "0:00");
  EXPECT_EQ(percent_text(0.376), "38%");
}

}  // namespace
}  // namespace parvaz
