/*
 * Keeps what is registered per kind in vectors indexed by the enumerator, and turns names into
 * enumerators by a linear search. The constructor sizes those vectors once, so a kind passed in
 * later must lie within its list of names.
 */
#include "engine/world/registry.hpp"

#include <cassert>

namespace parvaz {
namespace {

template <class Enum>
std::optional<Enum> find_name(std::span<const std::string_view> names, std::string_view name) {
  // An enumerator is its name's position, so the third name gives the value 2.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return {};
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

Registry::Registry(std::span<const std::string_view> kinds, std::span<const KindParent> kind_parents,
                   std::span<const std::string_view> rooms)
    : kind_names(kinds),
      room_names(rooms),
      parents(kinds.size()),
      factories(kinds.size()),
      timer_orders(kinds.size(), TimerOrder::next_frame) {
  for (const auto [child, parent] : kind_parents) parents[static_cast<std::size_t>(child)] = parent;
}

void Registry::add_factory(Kind kind, Factory factory) {
  assert(!is_built(kind) && "two classes claim one kind");
  factories[static_cast<std::size_t>(kind)] = std::move(factory);
  // Stored per kind, so a later `set_timer_order` leaves the kinds already added as they were.
  timer_orders[static_cast<std::size_t>(kind)] = adding_order;
}

void Registry::add_room_template(std::string_view name, RoomTemplate complete) {
  room_templates.emplace_back(name, std::move(complete));
}

std::optional<Kind> Registry::kind_named(std::string_view name) const {
  return find_name<Kind>(kind_names, name);
}

std::optional<Room> Registry::room_named(std::string_view name) const {
  return find_name<Room>(room_names, name);
}

const Registry::RoomTemplate* Registry::room_template(std::string_view name) const {
  for (const auto& [known, complete] : room_templates) {
    // The pointer aims into the vector: adding another template may invalidate it.
    if (known == name) return &complete;
  }
  return nullptr;
}

}  // namespace parvaz
