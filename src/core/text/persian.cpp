/*
 * Turns logical Persian text into joined letter forms in visual order, for a canvas that draws
 * from left to right. `persian_text` runs the passes: ligatures, then joining forms, then the
 * reordering of runs. The order matters, since a ligature changes which letters are neighbours,
 * and joining looks at neighbours in logical order. Letters, once shaped, must still count as
 * Persian, or the last pass would not reverse them.
 */
#include "core/text/persian.hpp"

#include <algorithm>
#include <array>

#include "core/text/strings.hpp"

namespace parvaz {
namespace {

constexpr char32_t lam = 0x0644;
constexpr char32_t arabic_yeh = 0x064A;
constexpr char32_t farsi_yeh = 0x06CC;

using enum Joining;

// Each row holds a letter, its isolated form and how it joins. The forms that follow the isolated
// one are reached by adding to it, so a new letter needs its forms in that same sequence. The four
// ligatures map to themselves, so that the joining pass finds them as letters. As a constant, the
// table is ready before any file-level label is shaped.
constexpr std::array<PersianLetter, 44> joining_table{{
    {0x0621, 0xFE80, none},  {0x0622, 0xFE81, right}, {0x0623, 0xFE83, right}, {0x0624, 0xFE85, right},
    {0x0625, 0xFE87, right}, {0x0626, 0xFE89, dual},  {0x0627, 0xFE8D, right}, {0x0628, 0xFE8F, dual},
    {0x0629, 0xFE93, right}, {0x062A, 0xFE95, dual},  {0x062B, 0xFE99, dual},  {0x062C, 0xFE9D, dual},
    {0x062D, 0xFEA1, dual},  {0x062E, 0xFEA5, dual},  {0x062F, 0xFEA9, right}, {0x0630, 0xFEAB, right},
    {0x0631, 0xFEAD, right}, {0x0632, 0xFEAF, right}, {0x0633, 0xFEB1, dual},  {0x0634, 0xFEB5, dual},
    {0x0635, 0xFEB9, dual},  {0x0636, 0xFEBD, dual},  {0x0637, 0xFEC1, dual},  {0x0638, 0xFEC5, dual},
    {0x0639, 0xFEC9, dual},  {0x063A, 0xFECD, dual},  {0x0641, 0xFED1, dual},  {0x0642, 0xFED5, dual},
    {0x0644, 0xFEDD, dual},  {0x0645, 0xFEE1, dual},  {0x0646, 0xFEE5, dual},  {0x0647, 0xFEE9, dual},
    {0x0648, 0xFEED, right}, {0x0649, 0xFEEF, right}, {0x067E, 0xFB56, dual},  {0x0686, 0xFB7A, dual},
    {0x0698, 0xFB8A, right}, {0x06A9, 0xFB8E, dual},  {0x06AF, 0xFB92, dual},  {0x06CC, 0xFBFC, dual},
    {0xFEF5, 0xFEF5, right}, {0xFEF7, 0xFEF7, right}, {0xFEF9, 0xFEF9, right}, {0xFEFB, 0xFEFB, right},
}};
// `get_unicode` searches by halves, which needs rows in ascending order of code.
static_assert(std::ranges::is_sorted(joining_table, {}, &PersianLetter::code));

std::optional<char32_t> ligature_of_lam_and(char32_t next) {
  switch (next) {
    case 0x0622: return 0xFEF5;
    case 0x0623: return 0xFEF7;
    case 0x0625: return 0xFEF9;
    case 0x0627: return 0xFEFB;
    default: return std::nullopt;
  }
}

std::u32string with_ligatures(std::u32string_view text) {
  std::u32string result;
  for (const char32_t character : text) {
    const auto ligature = ligature_of_lam_and(character);
    if (ligature && result.ends_with(lam)) {
      // The ligature takes the place of the lam already in the result, so two characters become
      // one: 0x0644 and 0x0627 give 0xFEFB. The same alef after any other letter is copied
      // unchanged.
      result.back() = *ligature;
    } else {
      // The table has no row for the Arabic yeh; left as it is, it would stay unjoined and break
      // the joins beside it.
      result += character == arabic_yeh ? farsi_yeh : character;
    }
  }
  return result;
}

// The test is not symmetric: the first letter must join on both sides, the second only backwards.
// Beh then alef join, alef then beh do not.
bool joined(char32_t first, char32_t second) {
  const auto before = get_unicode(first);
  const auto after = get_unicode(second);
  return before && after && before->joining == dual && after->joining != none;
}

std::u32string in_joining_forms(std::u32string_view text) {
  std::u32string result{text};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto letter = get_unicode(text[i]);
    if (!letter) continue;
    const bool backward = i > 0 && joined(text[i - 1], text[i]);
    const bool forward = i + 1 < text.size() && joined(text[i], text[i + 1]);
    // Offsets 0 to 3 give the isolated, final, initial and medial forms. Beh (0xFE8F) joined on
    // both sides becomes 0xFE92. Letters of kind `right` never get the 2, as `joined` refuses them
    // as first letter. Neighbours are read from `text`, since `result` already holds shaped forms.
    result[i] = letter->isolated + (backward ? 1 : 0) + (forward ? 2 : 0);
  }
  return result;
}

bool is_digit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'\u06F0' && character <= U'\u06F9');
}

}  // namespace

std::string persian_text(std::string_view text) {
  const std::u32string characters = code_points(text);
  if (characters.size() <= 1) return std::string{text};
  return utf8(adjust_substrings(in_joining_forms(with_ligatures(characters))));
}

std::optional<PersianLetter> get_unicode(char32_t character) {
  // The search gives the first row not below the character, so an absent code lands on a later row
  // or the end; hence both checks.
  const auto row = std::ranges::lower_bound(joining_table, character, {}, &PersianLetter::code);
  if (row == joining_table.end() || row->code != character) return std::nullopt;
  return *row;
}

bool is_persian_character(char32_t character) {
  const auto within = [character](char32_t first, char32_t last) {
    return character >= first && character <= last;
  };
  // The last range covers the shaped forms. Spaces and the digits from 0x06F0 fall outside, so
  // numbers count as foreign and keep their left-to-right order.
  return within(0x061F, 0x064A) || within(0x0660, 0x06CC) || within(0xFB54, 0xFEFC);
}

// Takes runs of one kind from the end of the text, so that the last run comes out leftmost.
// Persian runs are also reversed inside; foreign ones keep their order. Two letters AB followed by
// " 12" give "12 BA".
std::u32string adjust_substrings(std::u32string_view text) {
  std::u32string result;
  while (!text.empty()) {
    const bool persian = is_persian_character(text.back());
    std::size_t start = text.size() - 1;
    while (start > 0 && is_persian_character(text[start - 1]) == persian) --start;
    const std::u32string_view run = text.substr(start);
    if (persian) {
      result.append(run.rbegin(), run.rend());
    } else {
      result += adjust_foreign_text(run);
    }
    text.remove_suffix(run.size());
  }
  return result;
}

std::u32string adjust_foreign_text(std::u32string_view run) {
  const std::size_t first = run.find_first_not_of(U' ');
  // A run of spaces alone, as between two Persian words, shrinks to one.
  if (first == std::u32string_view::npos) return run.empty() ? U"" : U" ";
  const std::size_t last = run.find_last_not_of(U' ');
  const std::u32string_view core = run.substr(first, last - first + 1);

  // The spaces that set a number apart from the words beside it are kept as they were written, so that a
  // figure and its text stand as far apart as they were meant to; elsewhere a run of spaces is one.
  const bool number = std::ranges::any_of(core, is_digit);
  // `before` and `after` are meant in logical order. In the result they change sides, because what
  // comes earlier in the text stands further right: "  12 " becomes " 12  ".
  const std::size_t before = number ? first : std::min<std::size_t>(first, 1);
  const std::size_t after = number ? run.size() - 1 - last : std::min<std::size_t>(run.size() - 1 - last, 1);

  std::u32string result(after, U' ');
  for (const char32_t character : core) {
    // The core begins with something other than a space, so this shortens only the gaps inside it
    // and leaves the leading spaces alone.
    if (character != U' ' || !result.ends_with(U' ')) result += character;
  }
  result.append(before, U' ');
  return result;
}

}  // namespace parvaz
