// The world's look-ups by place.
#include <limits>

#include "engine/world/spatial_grid.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// A family up to this size is quicker to walk than to look up in a grid.
constexpr std::size_t few_members = 8;

// The score of a yes-or-no test: every match ties, so the oldest wins.
double match(bool matches) {
  return matches ? 0 : infinity;
}

}  // namespace

// Rebuilds only when asked after a change, so many changes in a frame cost one build. Suspended
// instances are put in as well; callers must test `in_play` themselves.
const SpatialGrid& World::anchored_grid() const {
  if (std::exchange(anchored_stale, false)) {
    anchored->clear();
    for (Instance* instance : everyone) {
      if (instance->anchored && instance->alive()) anchored->add(*instance, instance->box());
    }
    anchored->build();
  }
  return *anchored;
}

// The instance of `kind` with the lowest finite score, the oldest among equals. Instances whose boxes lie
// outside `area` may go unscored.
template <class Score>
Instance* World::best_near(const Rect& area, Kind kind, Score score) const {
  Instance* best = nullptr;
  double lowest = infinity;
  const auto consider = [&](Instance& instance) {
    const double value = score(instance);
    // The test of `best` matters while `lowest` is still infinite: an infinite score would tie
    // with it and read the serial of a null pointer. Serials settle ties because the grid need not
    // visit in creation order.
    if (value < lowest || (best && value == lowest && instance.serial < best->serial)) {
      best = &instance;
      lowest = value;
    }
  };
  // The grid holds anchored instances only, so a single unanchored member forces the full walk.
  // With all anchored, 8 members are walked and 9 go through the grid.
  if (family(kind).unanchored > 0 || family(kind).members.size() <= few_members) {
    for (Instance& instance : each(kind)) consider(instance);
  } else {
    anchored_grid().for_each_near(area, [&](Instance& instance) {
      // The grid mixes all kinds, so the family has to be tested here.
      if (instance.in_play() && descends(instance.kind, kind)) consider(instance);
    });
  }
  return best;
}

Instance* World::nearest(Kind kind, Vec2 from) const {
  Instance* best = nullptr;
  double lowest = infinity;
  for (Instance& instance : each(kind)) {
    const Vec2 offset = instance.position - from;
    // Comparing squared distances gives the same order without a root, and the strict test keeps
    // the oldest among equals.
    if (dot(offset, offset) < lowest) {
      best = &instance;
      lowest = dot(offset, offset);
    }
  }
  return best;
}

double World::gap_to(const Instance& self, Kind kind) const {
  const Rect own = self.box();
  const auto gap_of = [&](const Instance& other) {
    return &other == &self ? infinity : gap(own, other.box());
  };
  double closest = infinity;
  // Searches ever wider. A gap of 90 found at reach 64 proves nothing, as a box at 80 may have
  // gone unscored; at reach 256 it is final. With unanchored members the first pass has already
  // walked the whole family, so widening would add nothing.
  for (const double reach : {64.0, 256.0, 1024.0, infinity}) {
    if (const Instance* found = best_near(own.grown(reach), kind, gap_of)) closest = gap_of(*found);
    if (closest <= reach || family(kind).unanchored > 0) break;
  }
  return closest;
}

Instance* World::touching(const Instance& self, Vec2 at, Kind kind) const {
  const Shape& shape = self.shape();
  return best_near(shape.box(at), kind, [&](const Instance& other) {
    return match(&other != &self && shape.overlaps(at, other.shape(), other.position));
  });
}

Instance* World::at_point(Vec2 point, Kind kind) const {
  // A segment of no length tests just the point.
  return on_segment(point, point, kind);
}

Instance* World::on_segment(Vec2 from, Vec2 to, Kind kind) const {
  return best_near(box_between(from, to), kind, [&](const Instance& other) {
    // The shape decides whether it is hit, but the box decides which hit is nearest.
    return other.shape().meets_segment(other.position, from, to) ? gap(other.box(), Rect::at(from, {}))
                                                                 : infinity;
  });
}

Instance* World::in_box(const Rect& area, Kind kind) const {
  return best_near(area, kind, [&](const Instance& other) { return match(gap(other.box(), area) == 0); });
}

Instance* World::in_circle(Vec2 centre, double radius, Kind kind) const {
  const Rect point = Rect::at(centre, {});
  return best_near(point.grown(radius), kind,
                   [&](const Instance& other) { return match(gap(other.box(), point) <= radius); });
}

// Asks the anchored grid alone, so a solid that has not anchored never blocks. The visit cannot be
// cut short, but once `blocked` is set the remaining shape tests are skipped.
bool World::is_free(const Instance& self, Vec2 at) const {
  const Shape& shape = self.shape();
  bool blocked = false;
  anchored_grid().for_each_near(shape.box(at), [&](const Instance& other) {
    blocked = blocked || (other.solid && other.in_play() && &other != &self &&
                          shape.overlaps(at, other.shape(), other.position));
  });
  return !blocked;
}

void World::move_to_contact(Instance& self, double heading, double limit) const {
  // An instance that already overlaps a solid is not moved at all, not even away from it.
  if (!is_free(self, self.position)) return;
  for (double left = limit; left > 0; --left) {
    // The last step takes the remainder: a limit of 2.5 goes 1, 1 and 0.5. A limit of 0 or less
    // moves nothing.
    const Vec2 next = self.position + polar(std::min(left, 1.0), heading);
    if (!is_free(self, next)) return;
    self.position = next;
  }
}

}  // namespace parvaz
