// What has changed since the map was last shown: a level that opened, and stars that were won.
#pragma once

#include "campaign/map/map_levels.hpp"
#include "core/text/label.hpp"
#include "core/ui/easing.hpp"

namespace parvaz {

// Shared state: the map as the player last saw it in this run. It is never saved.
struct MapMemory {
  int map_seen_hi = -1;             // the index of the highest open level
  std::vector<int> map_seen_total;  // each level's stars; empty before the first visit

  void remember(std::span<const MapLevel> levels);
  bool knows(std::span<const MapLevel> levels) const { return map_seen_total.size() == levels.size(); }
};

// A newly opened level lies under fog for a moment. Then its node pops, sends out rings, and the fog lifts.
class UnlockAnimation {
 public:
  UnlockAnimation(std::span<const MapLevel> levels, const MapMemory& seen);

  // The index of the level, if this visit has one to show.
  std::optional<int> level() const { return unlock_i; }
  // True in the frame in which the level opens.
  bool step() { return unlock_i && ++unlock_t == opening_frame; }

  bool conceals(int index) const { return unlock_i == index && unlock_t < opening_frame; }
  double fog() const { return 0.85 * (1 - ui_ramp(unlock_t, opening_frame, 50)); }
  double node_scale(int index) const { return 1 + 0.5 * (1 - phase(index, 22).value_or(1)); }
  // From 0 to 1 while the rings spread.
  std::optional<double> rings(int index) const { return phase(index, 40); }

 private:
  static constexpr int opening_frame = 40;

  std::optional<double> phase(int index, int frames) const;

  std::optional<int> unlock_i;
  int unlock_t = 0;  // frames
};

struct StarPill {
  int shown_total;
  int total;
  int max;
  Label text;
  double star_pop = 0;  // 1 as a star is added, falling to 0
};

// The star totals under the nodes. They start as last seen and count up, a star at a time over the whole map.
class StarTally {
 public:
  StarTally(std::span<const MapLevel> levels, const MapMemory& seen);

  // True when a star was added.
  bool step();
  const StarPill& operator[](int index) const { return pills[index]; }

 private:
  bool add_star();

  std::vector<StarPill> pills;
  int frames_to_next_star = 51;
};

}  // namespace parvaz
