/*
 * Keeps numbers and texts by key and turns them into bytes and back. Each field carries its length
 * in front, so a value may hold colons, line breaks or zero bytes without escaping. encode walks
 * the map in key order, so the order in which entries were set leaves no trace in the bytes.
 */
#include "engine/storage/save_record.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace parvaz {
namespace {

// An entry is three fields: key, type and value. A field is its length, a colon and its bytes.
constexpr std::string_view number_type = "n";
constexpr std::string_view text_type = "t";

void append_field(std::string& bytes, std::string_view field) {
  bytes += fmt::format("{}:{}", field.size(), field);
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12a" fails, and so does an empty text.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<std::string_view> take_field(std::string_view& bytes) {
  const std::size_t colon = bytes.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto size = parse<std::size_t>(bytes.substr(0, colon));
  // Subtracting on this side cannot wrap, as the colon lies inside the bytes, whereas adding to a
  // huge stored size could. From "2:hp1:n" the field is "hp", and "1:n" is left for the next call.
  if (!size || *size > bytes.size() - colon - 1) return std::nullopt;
  const std::string_view field = bytes.substr(colon + 1, *size);
  bytes.remove_prefix(colon + 1 + *size);
  return field;
}

template <class Type>
const Type* find(const SaveRecord::Entries& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<Type>(&found->second);
}

}  // namespace

SaveRecord& SaveRecord::set(std::string_view key, double number) {
  values[std::string(key)] = number;
  return *this;
}

SaveRecord& SaveRecord::set(std::string_view key, std::string_view text) {
  values[std::string(key)] = std::string(text);
  return *this;
}

double SaveRecord::number(std::string_view key, double fallback) const {
  const double* stored = find<double>(values, key);
  // A stored infinity or NaN also gives the fallback, which spares the callers from handling it.
  return stored && std::isfinite(*stored) ? *stored : fallback;
}

int SaveRecord::whole(std::string_view key, int fallback) const {
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  // 3e9 gives 2147483647, and -2.7 gives -2.
  return static_cast<int>(std::clamp<double>(number(key, fallback), Limits::min(), Limits::max()));
}

bool SaveRecord::flag(std::string_view key, bool fallback) const {
  return number(key, fallback) != 0;
}

std::string SaveRecord::text(std::string_view key, std::string_view fallback) const {
  const std::string* stored = find<std::string>(values, key);
  return stored ? *stored : std::string(fallback);
}

std::string SaveRecord::encode() const {
  std::string bytes;
  for (const auto& [key, value] : values) {
    const double* stored = std::get_if<double>(&value);
    append_field(bytes, key);
    append_field(bytes, stored ? number_type : text_type);
    // fmt writes the shortest digits that read back as the same double.
    append_field(bytes, stored ? fmt::format("{}", *stored) : std::get<std::string>(value));
  }
  return bytes;
}

std::optional<SaveRecord> SaveRecord::decode(std::string_view bytes) {
  SaveRecord record;
  // Empty bytes give an empty record. When a key comes twice, the later value wins.
  while (!bytes.empty()) {
    const auto key = take_field(bytes);
    const auto type = take_field(bytes);
    const auto value = take_field(bytes);
    if (!key || !type || !value) return std::nullopt;
    // The type decides, not the look of the value, so a text "5" stays a text. An unknown type or
    // a number that does not parse refuses the whole record.
    if (*type == text_type) {
      record.set(*key, *value);
    } else if (const auto stored = parse<double>(*value); stored && *type == number_type) {
      record.set(*key, *stored);
    } else {
      return std::nullopt;
    }
  }
  return record;
}

}  // namespace parvaz
