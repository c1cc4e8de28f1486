/*
 * Turns logical text into the shaped lines of a `Label`. Each way of making one splits or flattens
 * the text first and then passes whole lines to `shape`, as shaping reverses the order within a
 * line.
 */
#include "core/text/label.hpp"

#include "core/text/persian.hpp"
#include "core/text/punctuation.hpp"
#include "core/text/strings.hpp"

namespace parvaz {
namespace {

constexpr std::string_view line_breaks = "#\n";

std::string shape(std::string_view line) {
  // Pure ASCII skips shaping, so its spaces and punctuation stay exactly as given.
  const bool ascii = std::ranges::all_of(line, [](char byte) { return (byte & 0x80) == 0; });
  return ascii ? std::string{line} : with_punctuation_in_place(persian_text(line));
}

}  // namespace

Label::Label(std::string_view text) : source(text) {
  for (const std::string_view line : split(text, line_breaks)) shaped += shape(line) + '\n';
  shaped.pop_back();
}

Label Label::single_line(std::string_view text) {
  Label label;
  label.source = text;
  // Changed in `source` itself, so `logical()` returns the spaces too.
  std::ranges::replace(label.source, '\n', ' ');
  label.shaped = shape(label.source);
  return label;
}

// Lines are chosen in logical order and shaped afterwards: breaking a shaped text would put its last words
// on the first line.
Label Label::wrapped(double width, const std::function<double(std::string_view)>& measure) const {
  Label result;
  result.source = source;
  for (const std::string_view paragraph : split(source, line_breaks)) {
    std::string line;
    for (const std::string_view word : split(paragraph, " ")) {
      if (word.empty()) continue;
      const std::string longer = line.empty() ? std::string{word} : line + ' ' + std::string{word};
      // The shaped line is measured because joined letters differ in width from separate ones. The
      // first word is taken unmeasured, so a long one cannot leave an empty line before it.
      if (line.empty() || measure(shape(longer)) <= width) {
        line = longer;
      } else {
        result.shaped += shape(line) + '\n';
        line = word;
      }
    }
    // A paragraph without words still adds its empty line.
    result.shaped += shape(line) + '\n';
  }
  result.shaped.pop_back();
  return result;
}

}  // namespace parvaz
