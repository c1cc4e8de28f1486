#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/world/instance.hpp"

namespace parvaz {

class SpriteCatalog;
struct RoomPlan;

struct KindParent {
  Kind child;
  Kind parent;
};

// What the game tells the engine before it starts: the names of its kinds and rooms, which kinds descend
// from which, the class that stands for each kind, and the room templates.
class Registry {
 public:
  // What an instance's timers do with one that a timer's action arms while they count down. `next_frame`:
  // it first counts in the next frame, wherever it stands. `declaration_order`: the timers count in the
  // order of their declaration, so one armed by an earlier timer (or by an instance counted before this one)
  // already counts down in that pass; the ground forces and the AI aircraft keep this order.
  enum class TimerOrder { next_frame, declaration_order };

  using Factory = std::function<std::unique_ptr<Instance>(const Spawn&)>;
  // Completes a plan whose file names the template, and complains about the rules that it breaks.
  using RoomTemplate = std::function<void(RoomPlan&, const Registry&, const SpriteCatalog&)>;

  // The names are indexed by the enumerators and must outlive the registry.
  Registry(std::span<const std::string_view> kinds, std::span<const KindParent> kind_parents,
           std::span<const std::string_view> rooms);

  // An instance of `kind` is made as `T(spawn, arguments...)`, from copies of the arguments kept here.
  template <class T, class... Args>
  void add(Kind kind, Args... arguments) {
    add_factory(kind, [=](const Spawn& spawn) { return std::make_unique<T>(spawn, arguments...); });
  }

  // For a table that outlives the registry: an instance of `row.kind` is made as `T(spawn, row)`.
  template <class T, class Rows>
  void add_rows(const Rows& rows) {
    for (const auto& row : rows) add<T>(row.kind, std::cref(row));
  }

  void add_factory(Kind kind, Factory factory);
  // The order of the timers of the kinds added from now on.
  void set_timer_order(TimerOrder order) { adding_order = order; }
  TimerOrder timer_order(Kind kind) const { return timer_orders[static_cast<std::size_t>(kind)]; }
  void add_room_template(std::string_view name, RoomTemplate complete);

  std::size_t kind_count() const { return kind_names.size(); }
  std::string_view name(Kind kind) const { return kind_names[static_cast<std::size_t>(kind)]; }
  std::optional<Kind> kind_named(std::string_view name) const;
  std::optional<Kind> parent(Kind kind) const { return parents[static_cast<std::size_t>(kind)]; }
  bool is_built(Kind kind) const { return factory(kind) != nullptr; }
  const Factory& factory(Kind kind) const { return factories[static_cast<std::size_t>(kind)]; }

  std::size_t room_count() const { return room_names.size(); }
  std::string_view name(Room room) const { return room_names[static_cast<std::size_t>(room)]; }
  std::optional<Room> room_named(std::string_view name) const;
  const RoomTemplate* room_template(std::string_view name) const;

 private:
  std::span<const std::string_view> kind_names;
  std::span<const std::string_view> room_names;
  std::vector<std::optional<Kind>> parents;
  std::vector<Factory> factories;
  std::vector<TimerOrder> timer_orders;
  TimerOrder adding_order = TimerOrder::next_frame;
  std::vector<std::pair<std::string_view, RoomTemplate>> room_templates;
};

}  // namespace parvaz
