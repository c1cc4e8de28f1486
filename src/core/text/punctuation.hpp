#pragma once

#include <string>
#include <string_view>

namespace parvaz {

// `persian_text` leaves all that is not a Persian letter reading left to right, so that brackets face outward
// and a colon lands on the wrong side of its number. This takes its result and turns the punctuation round
// numbers and Latin words to read right to left. A line without Persian letters is left alone.
std::string with_punctuation_in_place(std::string_view shaped_line);

}  // namespace parvaz
