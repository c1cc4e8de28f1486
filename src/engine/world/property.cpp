/*
 * Look-ups that miss return one shared, immutable absent value, so a chain of them stays valid at
 * every step.
 */
#include "engine/world/property.hpp"

namespace parvaz {

const Property& Property::absent() {
  static const Property nothing;
  return nothing;
}

const Property& Property::operator[](std::string_view name) const {
  for (const Property& member : items) {
    if (member.key == name) return member;
  }
  return absent();
}

std::optional<Vec2> Property::point() const {
  // Both items must be numbers: `[1, true]` gives no point, not (1, 1).
  const auto is_number = [](const Property& item) { return item.type == Type::number; };
  if (type != Type::list || items.size() != 2 || !is_number(items[0]) || !is_number(items[1])) return {};
  return Vec2{items[0].value, items[1].value};
}

}  // namespace parvaz
