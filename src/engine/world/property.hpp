#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace parvaz {

// A value of a room file: a number, a flag, a text, a list or a table. Asking for what is not there gives
// an absent value, and reading a value as the wrong type gives the fallback, so look-ups chain safely.
class Property {
 public:
  enum class Type { absent, number, flag, text, list, table };

  static const Property& absent();

  explicit operator bool() const { return type != Type::absent; }

  const Property& operator[](std::string_view name) const;
  double number(double fallback = 0) const { return type == Type::number ? value : fallback; }
  int whole(int fallback = 0) const { return static_cast<int>(number(fallback)); }
  bool flag(bool fallback = false) const { return type == Type::flag ? value != 0 : fallback; }
  std::string_view text(std::string_view fallback = {}) const {
    return type == Type::text ? words : fallback;
  }
  // From a list of two numbers.
  std::optional<Vec2> point() const;

  Type type = Type::absent;
  std::string key;  // in the table that holds it
  int line = 0;     // in its file
  double value = 0;
  std::string words;
  std::vector<Property> items;  // of a list, or the members of a table
};

}  // namespace parvaz
