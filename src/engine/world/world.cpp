// The world's bookkeeping of instances, and its frame.
#include "engine/world/world.hpp"

#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/world/contact_pass.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/spatial_grid.hpp"

namespace parvaz {

// `families` is sized and linked first, one entry per kind, so that later walks up the ancestry
// read `parent` here and need not ask the registry.
World::World(Game& owner, const Registry& kinds, std::string rooms_folder)
    : registry(kinds),
      game(owner),
      room_folder(std::move(rooms_folder)),
      plan(std::make_unique<RoomPlan>()),
      families(kinds.kind_count()),
      contact_pass(std::make_unique<ContactPass>(*this)),
      anchored(std::make_unique<SpatialGrid>()) {
  for (std::size_t i = 0; i < families.size(); ++i)
    families[i].parent = registry.parent(static_cast<Kind>(i));
}

World::~World() = default;

// Visits the kind itself, then its parent, and so on up to a kind without one. Counts and lists
// kept this way hold descendants too, which is why a look-up reads a single family.
template <class Visit>
void World::for_each_family_of(Kind kind, Visit visit) {
  for (std::optional<Kind> next = kind; next; next = family(*next).parent) {
    visit(families[static_cast<std::size_t>(*next)]);
  }
}

// A kind counts as its own descendant. The walk ends empty when it passes the top without meeting
// `ancestor`.
bool World::descends(Kind kind, Kind ancestor) const {
  std::optional<Kind> next = kind;
  while (next && *next != ancestor) next = family(*next).parent;
  return next.has_value();
}

Instance* World::spawn(Kind kind, Vec2 at, const SpawnOptions& options) {
  if (!registry.is_built(kind)) {
    if (!std::exchange(families[static_cast<std::size_t>(kind)].reported_missing, true)) {
      log_info("[world] the kind {} is not built", registry.name(kind));
    }
    return nullptr;
  }
  // Ownership is taken before the check, so an instance that removed itself while being made stays
  // in memory until `free_removed`, though the caller gets null.
  Instance& instance = adopt(registry.factory(kind)(Spawn{game, kind, at, options}));
  return instance.alive() ? &instance : nullptr;
}

Instance* World::ensure(Kind kind, Vec2 at, const SpawnOptions& options) {
  Instance* existing = first(kind);
  return existing ? existing : spawn(kind, at, options);
}

Instance& World::adopt(std::unique_ptr<Instance> instance) {
  return *owned.emplace_back(std::move(instance));
}

// Takes a free slot, or makes one when none is left. Serials start at 1 and only rise, so they
// give the creation order, and 0 is left to mean that nothing is held.
void World::enrol(Instance& instance) {
  if (free_slots.empty()) free_slots.push_back(slots.emplace_back(std::make_unique<InstanceSlot>()).get());
  instance.slot = free_slots.back();
  free_slots.pop_back();
  instance.slot->instance = &instance;
  instance.serial = ++last_serial;
  everyone.push_back(&instance);
  stepping.push_back(&instance);
  for_each_family_of(instance.kind, [&](Family& group) {
    group.members.push_back(&instance);
    ++group.in_play;
    ++group.unanchored;
  });
}

// The slot can be reused at once, and its raised generation tells the next user from this one. The
// instance itself stays in the lists, marked stale, because a phase may be walking them.
void World::release(Instance& instance) {
  *instance.slot = {nullptr, instance.slot->generation + 1};
  free_slots.push_back(instance.slot);
  for_each_family_of(instance.kind, [&](Family& group) {
    group.has_removed = true;
    // Takes off 1 only for an instance that never anchored; `note_anchored` has already taken off
    // the others.
    group.unanchored -= !instance.anchored;
  });
  anchored_stale |= instance.anchored;
  lists_stale = true;
}

void World::adjust_count(Kind kind, int change) {
  for_each_family_of(kind, [change](Family& group) { group.in_play += change; });
}

void World::note_anchored(Instance& instance) {
  for_each_family_of(instance.kind, [](Family& group) { --group.unanchored; });
  // The grid must gain the instance, and `stepping` must lose it at the next `free_removed`.
  anchored_stale = lists_stale = true;
}

// Every list of plain pointers is cleared before `owned`, since the tests read the instances and
// erasing from `owned` destroys them.
void World::free_removed() {
  if (!std::exchange(lists_stale, false)) return;
  const auto removed = [](const auto& instance) { return !instance->alive(); };
  for (const Instance* instance : everyone) {
    if (instance->alive()) continue;
    for_each_family_of(instance->kind, [&](Family& group) {
      // The flag is cleared by the first removed member met, so thirty removed from one family
      // cost one pass over its list, not thirty.
      if (std::exchange(group.has_removed, false)) std::erase_if(group.members, removed);
    });
  }
  std::erase_if(everyone, removed);
  std::erase_if(stepping, [](const Instance* instance) { return !instance->alive() || instance->anchored; });
  std::erase_if(owned, removed);
}

Instance* World::first_even_suspended(Kind kind) const {
  for (Instance* instance : family(kind).members) {
    if (instance->alive()) return instance;
  }
  return nullptr;
}

void World::destroy_all(Kind kind) {
  for (Instance& instance : each(kind)) instance.destroy();
}

void World::suspend_all(Kind kind) {
  for (Instance& instance : each(kind)) instance.suspend();
}

void World::resume_all(Kind kind) {
  // Walks the raw list, as `each` would pass over the suspended instances wanted here.
  for (Instance* instance : family(kind).members) instance->resume();
}

void World::step_after(Instance& instance, Instance& leader) {
  // Only queued here: moving entries during a phase would shift the indexes that `run_phase` goes
  // by.
  reorderings.emplace_back(instance, leader);
}

void World::apply_step_order() {
  for (const auto& [follower_handle, leader_handle] : reorderings) {
    Instance* follower = follower_handle.get_even_suspended();
    Instance* leader = leader_handle.get_even_suspended();
    // Anchored instances may be gone from `stepping`; a leader not found there would put the
    // insertion point past the end.
    if (!follower || !leader || follower == leader || follower->anchored || leader->anchored) continue;
    for (std::vector<Instance*>* list : {&everyone, &stepping}) {
      std::erase(*list, follower);
      // A later request lands closer to the leader: B after A, then C after A, gives A, C, B. The
      // family lists are left alone and stay in creation order.
      list->insert(std::find(list->begin(), list->end(), leader) + 1, follower);
    }
  }
  reorderings.clear();
}

void World::hold(Instance& holder) {
  holders.emplace_back(holder);
  refresh_hold();
}

void World::refresh_hold() {
  std::erase_if(holders, [](const Handle<>& holder) { return !holder.get_even_suspended(); });
  held_below = 0;
  // With holders of serials 5 and 9 the limit is 9, so the older holder stands still too unless it
  // is persistent. When 9 goes, the limit falls back to 5.
  for (const Handle<>& holder : holders) held_below = std::max(held_below, holder->serial);
}

// Instances made during a phase join in from the next phase.
template <class Handler>
void World::run_phase(Handler handler) {
  // Goes by index because a handler may spawn, and growing `stepping` can move its storage. The
  // count is fixed beforehand to leave newcomers out.
  for (std::size_t i = 0, count = stepping.size(); i < count; ++i) {
    Instance& instance = *stepping[i];
    // Asked again for each instance, since an earlier handler may have removed, suspended or
    // anchored it in this same phase.
    if (runs(instance) && !instance.anchored) handler(instance);
  }
}

void World::step() {
  apply_step_order();
  refresh_hold();
  fit_view_to_screen();
  run_phase([](Instance& instance) {
    instance.previous_position = instance.position;
    instance.animate();
  });
  run_phase([](Instance& instance) { instance.on_begin_step(); });
  // Numbers the timer phase from 1, so a value other than 0 shows both that timers are running and
  // in which frame.
  countdown_running = ++countdowns;
  run_phase([](Instance& instance) { instance.count_down_timers(); });
  countdown_running = 0;
  run_phase([](Instance& instance) { instance.on_step(); });
  run_phase([](Instance& instance) { instance.move(); });
  contact_pass->run();
  run_phase([](Instance& instance) { instance.on_end_step(); });
}

void World::finish_frame() {
  if (next_room) {
    // The request is cleared before the room opens, so a `go_to` made by a handler during the
    // opening survives to the next frame's end. A room that fails to read is not tried again.
    const Room room = *std::exchange(next_room, std::nullopt);
    RoomPlan read = read_room(room_folder, registry.name(room), registry, game.sprites);
    if (read.problems.empty()) {
      open(room, std::move(read));
    } else {
      for (const std::string& problem : read.problems) log_warning("[world] {}", problem);
      log_warning("[world] the room {} is not opened", registry.name(room));
    }
  }
  free_removed();
  refresh_hold();
}

}  // namespace parvaz
