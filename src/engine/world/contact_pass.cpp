#include "engine/world/contact_pass.hpp"

#include "engine/world/world.hpp"

namespace parvaz {

void ContactPass::run() {
  gather();
  for (Instance* target : targets) handle_contacts(*target);
  for (Instance* munition : munitions) handle_contacts(*munition);
}

void ContactPass::gather() {
  moving.clear();
  targets.clear();
  munitions.clear();
  const auto may_happen = [this](const Instance::Contact& contact) { return world.exists(contact.family); };
  for (Instance& instance : world.all()) {
    if (!instance.anchored && !instance.shape().empty()) moving.add(instance, instance.box());
    if (std::any_of(instance.contacts.begin(), instance.contacts.end(), may_happen)) {
      (instance.munition ? munitions : targets).push_back(&instance);
    }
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
  if (!self.anchored) world.anchored_grid().for_each_near(box, collect);
  std::sort(neighbours.begin(), neighbours.end(),
            [](const Instance* a, const Instance* b) { return a->serial < b->serial; });
}

void ContactPass::handle_contacts(Instance& self) {
  if (!world.runs(self)) return;
  find_neighbours(self);
  if (neighbours.empty()) return;

  for (const Instance::Contact& contact : self.contacts) {
    for (Instance* other : neighbours) {
      if (!world.descends(other->kind, contact.family) || !other->in_play() || !self.overlaps(*other))
        continue;

      const bool stopped = self.stopped_by_solids && other->solid;
      if (stopped) self.position = self.previous_position;
      contact.handler(*other);
      if (!world.runs(self)) return;
      // The handler may have turned it along the solid; that much of the motion still happens.
      if (stopped && world.is_free(self, self.position + self.velocity())) self.position += self.velocity();
    }
  }
}

}  // namespace parvaz
