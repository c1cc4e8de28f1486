/*
 * Runs the contact handlers of overlapping instances. `gather` first goes over the whole world: it
 * builds the grid of unanchored instances and notes, for each instance with handlers, the strips
 * where the families it answers to are found. `handle_contacts` then compares those strips with
 * the listener's own and only on a match pays for a neighbour search and exact overlap tests. Grid
 * and strips stay as gathered for the whole pass, while positions are read afresh.
 */
#include "engine/world/contact_pass.hpp"

#include <bit>

#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double strip_width = 256;  // px
// Must equal the number of bits in `Strips`, since the rotation below wraps at that width.
constexpr int strip_count = 64;
constexpr double farthest_strip = 1 << 20;
constexpr std::uint64_t every_strip = ~std::uint64_t{0};
constexpr int large_family = 64;  // one with more members is taken to be everywhere

}  // namespace

void ContactPass::run() {
  gather();
  for (const Listener& target : targets) handle_contacts(target);
  for (const Listener& munition : munitions) handle_contacts(munition);
}

ContactPass::Strips ContactPass::strips_of(const Rect& box) {
  // Counted from the far west, so that truncation rounds down.
  const double west = box.left / strip_width + farthest_strip;
  const double east = box.right / strip_width + farthest_strip;
  // Phrased as a negation so that a NaN edge also counts as everywhere; it keeps the casts to int
  // in range, too.
  if (!(west > 0 && east < 2 * farthest_strip)) return every_strip;
  const int first = static_cast<int>(west);
  const int count = static_cast<int>(east) - first + 1;
  // A box from 300 to 600 px covers strips 1 and 2: `first` is 1048577, `count` is 2, and the mask
  // 0b11 rotated by 1048577 % 64 = 1 gives 0b110. Wide boxes leave early because shifting by 64 is
  // undefined.
  return count >= strip_count ? every_strip : std::rotl((Strips{1} << count) - 1, first % strip_count);
}

ContactPass::Strips ContactPass::strips_of(Kind family) {
  FamilyStrips& found = families[static_cast<std::size_t>(family)];
  // The members are walked once a pass, however many listeners ask for the family.
  if (found.pass == pass) return found.strips;
  found = {pass, world.count(family) > large_family ? every_strip : 0};
  if (found.strips == every_strip) return found.strips;
  for (const Instance& member : world.each(family)) {
    if (!member.shape().empty()) found.strips |= strips_of(member.box());
  }
  return found.strips;
}

void ContactPass::gather() {
  moving.clear();
  targets.clear();
  munitions.clear();
  // Makes all cached family strips stale at once; as the first pass is 1, new entries, which hold
  // 0, are stale too.
  ++pass;
  families.resize(world.registry.kind_count());
  for (Instance& instance : world.all()) {
    // No handler has run yet, so whatever one creates is neither counted nor a listener until the
    // next pass.
    if (world.runs(instance)) ++instance.contacts_seen;
    if (!instance.anchored && !instance.shape().empty()) moving.add(instance, instance.box());
    Strips watched = 0;
    for (const Instance::Contact& contact : instance.contacts) {
      if (world.exists(contact.family)) watched |= strips_of(contact.family);
    }
    if (watched != 0) (instance.munition ? munitions : targets).push_back({&instance, watched});
  }
  moving.build();
}

void ContactPass::find_neighbours(const Instance& self) {
  neighbours.clear();
  const auto collect = [&](Instance& other) {
    if (&other != &self) neighbours.push_back(&other);
  };
  const Rect box = self.box();
  moving.for_each_near(box, collect);
  // An anchored listener searches only the moving grid, so two anchored instances never meet here.
  if (!self.anchored) world.anchored_grid().for_each_near(box, collect);
  // Handlers then run in order of creation, whatever order the grids yield.
  std::sort(neighbours.begin(), neighbours.end(),
            [](const Instance* a, const Instance* b) { return a->serial < b->serial; });
}

void ContactPass::handle_contacts(const Listener& listener) {
  Instance& self = *listener.instance;
  if (!world.runs(self) || (strips_of(self.box()) & listener.watched) == 0) return;
  find_neighbours(self);
  if (neighbours.empty()) return;

  // Families go in the order they were registered. The neighbours are not searched for again when
  // a handler moves `self`.
  for (const Instance::Contact& contact : self.contacts) {
    for (Instance* other : neighbours) {
      if (!world.descends(other->kind, contact.family) || !other->in_play() || !self.overlaps(*other))
        continue;

      const bool stopped = self.stopped_by_solids && other->solid;
      // Stepping back comes before the handler, which thus sees the instance where it stood before
      // it touched the solid.
      if (stopped) self.position = self.previous_position;
      contact.handler(*other);
      if (!world.runs(self)) return;
      // The handler may have turned it along the solid; that much of the motion still happens.
      if (stopped && world.is_free(self, self.position + self.velocity())) self.position += self.velocity();
    }
  }
}

}  // namespace parvaz
