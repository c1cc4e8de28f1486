/*
 * Answers each question about an outside value with the value or with nothing, checking its type
 * before touching it. Missing steps on a path give an empty view, on which further steps are
 * harmless. The views point into the parsed value, which has to outlive them.
 */
#include "online/json_view.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace parvaz {

using nlohmann::json;

JsonView JsonView::operator[](std::string_view member) const {
  if (!is_record()) return {};
  const auto found = value->find(member);
  return found == value->end() ? JsonView() : JsonView(*found);
}

std::vector<JsonView> JsonView::items() const {
  if (!is_array()) return {};
  return std::vector<JsonView>(value->begin(), value->end());
}

bool JsonView::exists() const {
  // A discarded value is what a failed parse leaves behind.
  return value && !value->is_null() && !value->is_discarded();
}

bool JsonView::is_record() const {
  return value && value->is_object();
}

bool JsonView::is_array() const {
  return value && value->is_array();
}

std::optional<double> JsonView::number(double low, double high) const {
  if (!value || !value->is_number()) return std::nullopt;
  // The type test comes first because `get` throws on a mismatch.
  const auto read = value->get<double>();
  if (read >= low && read <= high) return read;
  return std::nullopt;
}

std::optional<int> JsonView::whole(int low, int high) const {
  const std::optional<double> read = number(low, high);
  // 3.0 reads as 3 and 3.5 as nothing. The bounds are ints, so the cast below cannot overflow.
  if (!read || *read != std::floor(*read)) return std::nullopt;
  return static_cast<int>(*read);
}

std::optional<std::string> JsonView::text() const {
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<bool> JsonView::flag() const {
  if (value && value->is_boolean()) return value->get<bool>();
  if (const std::optional<int> read = whole(0, 1)) return *read == 1;
  return std::nullopt;
}

json parse_json(std::string_view text) {
  // The `false` turns exceptions off; bad text gives a discarded value instead.
  return json::parse(text, nullptr, false);
}

std::string json_text(const json& value) {
  // Without `replace`, `dump` throws on bytes that are not UTF-8.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace parvaz
