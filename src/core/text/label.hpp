#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace parvaz {

// A text ready to draw. It is made from a text in logical order, in which "#" or a line feed starts a new
// line, and shapes each line once; it never turns back into a string, so nothing is shaped twice.
// Keep Persian labels (as members, or as `const` at file level). Numbers and Latin texts need no shaping
// and may be made on the spot.
class Label {
 public:
  Label() = default;
  Label(std::string_view text);
  Label(const std::string& text) : Label(std::string_view{text}) {}
  Label(const char* text) : Label(std::string_view{text}) {}
  template <std::integral Number>
  Label(Number number) : Label(std::to_string(number)) {}

  // For text that a player typed: always one line, and "#" is a character like any other.
  static Label single_line(std::string_view text);

  // The text as it was given.
  const std::string& logical() const { return source; }
  // What the canvas draws: joined letters in visual order, line feeds between the lines.
  const std::string& visual() const { return shaped; }
  bool empty() const { return source.empty(); }

  // The same text broken at spaces into lines no wider than `width`, where `measure` gives the width of a
  // shaped line. A word that is too long stands alone on its line.
  Label wrapped(double width, const std::function<double(std::string_view)>& measure) const;

 private:
  std::string source;
  std::string shaped;
};

}  // namespace parvaz
