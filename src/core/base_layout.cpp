/*
 * Turns a base's layout text into records and back. `read_base_layout` feeds a `RecordReader` one
 * character at a time: ':' ends a field and '*' ends a record. The reader keeps its name and
 * numbers from record to record, so one reader must serve the whole text in order.
 * `write_base_layout` rounds to hundredths, so numbers read back may differ slightly from those
 * given to it.
 */
#include "core/base_layout.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace parvaz {
namespace {

constexpr Kind first_piece = Kind::T_1;
constexpr Kind last_piece = Kind::N_10;
constexpr std::size_t piece_count =
    static_cast<std::size_t>(last_piece) - static_cast<std::size_t>(first_piece) + 1;
// The pieces must stay one unbroken run of `Kind`, since the list and `is_base_piece` rely on its
// two ends alone; a kind added inside the run stops the build here.
static_assert(piece_count == 59);

std::optional<Kind> piece_named(std::string_view name) {
  const std::span<const Kind> pieces = base_piece_kinds();
  const auto found = std::find_if(pieces.begin(), pieces.end(), [&](Kind kind) {
    return kind_names()[static_cast<std::size_t>(kind)] == name;
  });
  return found == pieces.end() ? std::nullopt : std::optional{*found};
}

std::optional<double> number_in(std::string_view text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  // The whole field has to be a number: `12a` stops short of the end, and `inf` or `nan`, which
  // from_chars accepts, fail the last test.
  if (text.empty() || read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads one record's fields into the values that the record before it left.
class RecordReader {
 public:
  void add(char letter) { field.push_back(letter); }

  void end_field() {
    switch (fields++) {
      case 0: name = field; break;
      case 1: read_number(x); break;
      case 2: read_number(y); break;
      case 3: read_number(scale); break;
      default: break;  // a fifth field is dropped
    }
    field.clear();
  }

  // The record, when it is one of the pieces and its numbers are sound.
  std::optional<BaseRecord> end_record() {
    // Holds true when a number of this record could not be read. The exchange also clears the
    // flag, so the next record is judged by its own fields.
    const bool sound = std::exchange(unreadable, false);
    // Letters after the record's last ':' never became a field and are dropped: `T_1:5:6:2*` keeps
    // the scale of the record before it.
    field.clear();
    fields = 0;
    const std::optional<Kind> kind = piece_named(name);
    const bool in_bounds = std::abs(x) <= base_layout_farthest && std::abs(y) <= base_layout_farthest &&
                           std::abs(scale) >= base_layout_smallest_scale &&
                           std::abs(scale) <= base_layout_largest_scale;
    if (!kind || sound || !in_bounds) return std::nullopt;
    return BaseRecord{*kind, {x, y}, scale};
  }

 private:
  void read_number(double& into) {
    if (const std::optional<double> value = number_in(field)) {
      into = *value;
    } else {
      unreadable = true;
    }
  }

  std::string field;
  int fields = 0;
  bool unreadable = false;
  std::string name;
  double x = 0;
  double y = 0;
  double scale = 1;
};

std::string decimal(double value) {
  const double hundredths = std::round(value * 100) / 100;
  if (hundredths == std::trunc(hundredths)) return fmt::format("{}", static_cast<long long>(hundredths));
  std::string text = fmt::format("{:.2f}", hundredths);
  // 2.5 is printed as 2.50 and loses one zero; whole values have already returned, so there is
  // never a second zero to remove.
  if (text.ends_with('0')) text.pop_back();
  return text;
}

}  // namespace

std::span<const Kind> base_piece_kinds() {
  static const auto kinds = [] {
    std::array<Kind, piece_count> all{};
    for (std::size_t index = 0; index < piece_count; ++index) {
      all[index] = static_cast<Kind>(static_cast<std::size_t>(first_piece) + index);
    }
    return all;
  }();
  return kinds;
}

bool is_base_piece(Kind kind) {
  return kind >= first_piece && kind <= last_piece;
}

BaseLayout read_base_layout(std::string_view text) {
  BaseLayout layout;
  RecordReader reader;
  for (const char letter : text.substr(0, base_layout_longest_text)) {
    if (letter == ':') {
      reader.end_field();
    } else if (letter != '*') {
      reader.add(letter);
    } else if (const std::optional<BaseRecord> record = reader.end_record();
               record && layout.records.size() < base_layout_most_records) {
      layout.records.push_back(*record);
    } else {
      // A valid record past the limit is counted here too, while one cut off before its '*' is not
      // counted at all.
      ++layout.skipped;
    }
  }
  return layout;
}

std::string write_base_layout(std::span<const BaseRecord> records) {
  std::string text;
  for (const BaseRecord& record : records) {
    text += fmt::format("{}:{}:{}:{}:*", kind_names()[static_cast<std::size_t>(record.kind)],
                        decimal(record.at.x), decimal(record.at.y), decimal(record.scale));
  }
  return text;
}

}  // namespace parvaz
