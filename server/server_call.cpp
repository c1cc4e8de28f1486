/*
 * Turns the text of a request into checked values and words the answers. `RequestForm` splits and
 * decodes the whole form once; its readers and the free functions then check type and range as a
 * value is taken. Each check ends in `require`, whose `Refusal` leaves the action at once, so a
 * caller never has to test a result.
 */
#include "server/server_call.hpp"

#include <algorithm>
#include <charconv>

namespace parvaz {
namespace {

using nlohmann::json;

constexpr std::size_t longest_identifier = 128;
constexpr std::size_t most_fields = 64;

std::string url_decode(std::string_view encoded) {
  std::string text;
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    if (encoded[at] != '%') {
      text += encoded[at] == '+' ? ' ' : encoded[at];
      continue;
    }
    require(at + 2 < encoded.size());
    const char* digits = encoded.data() + at + 1;
    unsigned byte = 0;
    require(std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2);
    text += static_cast<char>(byte);
    at += 2;
  }
  return text;
}

}  // namespace

json success(json members) {
  members["status"] = "success";
  return members;
}

json failure(std::string_view message) {
  return {{"status", "error"}, {"message", message}};
}

RequestForm::RequestForm(std::string_view encoded) {
  while (!encoded.empty()) {
    const std::string_view pair = encoded.substr(0, encoded.find('&'));
    // The last pair has no '&' after it, so its size plus one would reach past the end.
    encoded.remove_prefix(std::min(encoded.size(), pair.size() + 1));
    const std::size_t equals = pair.find('=');
    require(equals != pair.npos && fields.size() < most_fields);
    // Decoded only after the split, so an escaped %26 or %3D stays part of its value. `emplace`
    // reports false for a name already present, which refuses a repeated field.
    require(fields.emplace(url_decode(pair.substr(0, equals)), url_decode(pair.substr(equals + 1))).second);
  }
}

const std::string& RequestForm::text(std::string_view name) const {
  const auto field = fields.find(name);
  require(field != fields.end());
  return field->second;
}

std::int64_t RequestForm::number(std::string_view name, std::int64_t low, std::int64_t high) const {
  return decimal_number(text(name), low, high);
}

json RequestForm::array(std::string_view name) const {
  // With exceptions off, malformed JSON gives a discarded value, which is no array and is refused
  // like any other wrong type.
  json value = json::parse(text(name), nullptr, false);
  require(value.is_array());
  return value;
}

json RequestForm::object(std::string_view name) const {
  json value = json::parse(text(name), nullptr, false);
  require(value.is_object());
  return value;
}

void require(bool well_formed) {
  if (!well_formed) throw Refusal{"bad_request"};
}

std::int64_t decimal_number(std::string_view text, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  require(error == std::errc{} && end == text.data() + text.size() && value >= low && value <= high);
  return value;
}

const std::string& identifier(const std::string& text) {
  require(!text.empty() && text.size() <= longest_identifier);
  require(std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; }));
  return text;
}

std::int64_t number_member(const json& record, const char* name, std::int64_t low, std::int64_t high) {
  const auto member = record.find(name);
  require(member != record.end() && member->is_number_integer());
  // Compared as a double because an unsigned number above the int64 range would wrap, perhaps to a
  // negative one, if converted first.
  const auto value = member->get<double>();
  require(value >= static_cast<double>(low) && value <= static_cast<double>(high));
  return member->get<std::int64_t>();
}

std::string identifier_member(const json& record, const char* name) {
  const auto member = record.find(name);
  require(member != record.end() && member->is_string());
  return identifier(member->get_ref<const std::string&>());
}

}  // namespace parvaz
