#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvaz {

// The largest amount, score or count that the game takes from outside.
inline constexpr int largest_number = 2'000'000'000;

// Reads JSON that came from outside. Any path can be followed safely, and a value that is absent, of
// another type or out of range reads as nothing: `answer["battle"]["wins"].whole()`.
// A view does not own its value.
class JsonView {
 public:
  JsonView() = default;
  explicit JsonView(const nlohmann::json& viewed) : value(&viewed) {}

  JsonView operator[](std::string_view member) const;
  // Empty unless it is an array.
  std::vector<JsonView> items() const;

  bool exists() const;  // null counts as absent
  bool is_record() const;
  bool is_array() const;

  std::optional<double> number(double low = -largest_number, double high = largest_number) const;
  std::optional<int> whole(int low = 0, int high = largest_number) const;
  std::optional<std::string> text() const;
  // True and false, or 1 and 0.
  std::optional<bool> flag() const;

 private:
  const nlohmann::json* value = nullptr;
};

// A text that does not parse gives a value of which nothing can be read.
nlohmann::json parse_json(std::string_view text);
// Bytes that are not UTF-8 are replaced.
std::string json_text(const nlohmann::json& value);

// Reads members that have to be there, and remembers whether they all were. Read a whole answer through it,
// then apply it only if it is `sound`.
class StrictReader {
 public:
  template <class T>
  T need(std::optional<T> member) {
    check(member.has_value());
    return std::move(member).value_or(T{});
  }
  void check(bool condition) { all_well = all_well && condition; }
  bool sound() const { return all_well; }

 private:
  bool all_well = true;
};

}  // namespace parvaz
