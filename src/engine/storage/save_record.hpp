#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace parvaz {

// The contents of one save file: keys to numbers or texts. A getter gives its fallback when the key is
// absent or holds the other type.
class SaveRecord {
 public:
  using Value = std::variant<double, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  SaveRecord() = default;
  SaveRecord(std::initializer_list<Entries::value_type> entries) : values(entries) {}

  // Whole numbers and flags are stored as numbers.
  SaveRecord& set(std::string_view key, double number);
  SaveRecord& set(std::string_view key, std::string_view text);

  bool has(std::string_view key) const { return values.contains(key); }
  double number(std::string_view key, double fallback = 0) const;
  // Rounded toward zero and kept within the range of `int`.
  int whole(std::string_view key, int fallback = 0) const;
  bool flag(std::string_view key, bool fallback = false) const;
  std::string text(std::string_view key, std::string_view fallback = {}) const;

  const Entries& entries() const { return values; }
  friend bool operator==(const SaveRecord&, const SaveRecord&) = default;

  // The bytes that get sealed. Numbers and texts come back exactly, whatever they hold.
  std::string encode() const;
  static std::optional<SaveRecord> decode(std::string_view bytes);

 private:
  Entries values;
};

}  // namespace parvaz
