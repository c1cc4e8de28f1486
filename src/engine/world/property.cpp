#include "engine/world/property.hpp"

namespace parvaz {

const Property& Property::absent() {
  static const Property nothing;
  return nothing;
}

Property Property::of_number(double number) {
  return {.type = Type::number, .value = number};
}

Property Property::of_text(std::string text) {
  return {.type = Type::text, .words = std::move(text)};
}

Property Property::of_list(std::vector<Property> items) {
  return {.type = Type::list, .items = std::move(items)};
}

Property Property::of_table(std::vector<std::pair<std::string, Property>> members) {
  Property table{.type = Type::table};
  for (auto& [name, member] : members) {
    member.key = std::move(name);
    table.items.push_back(std::move(member));
  }
  return table;
}

const Property& Property::operator[](std::string_view name) const {
  for (const Property& member : items) {
    if (member.key == name) return member;
  }
  return absent();
}

std::optional<Vec2> Property::point() const {
  const auto is_number = [](const Property& item) { return item.type == Type::number; };
  if (type != Type::list || items.size() != 2 || !is_number(items[0]) || !is_number(items[1])) return {};
  return Vec2{items[0].value, items[1].value};
}

}  // namespace parvaz
