/*
 * Compares this visit's levels with what `MapMemory` kept, and plays the difference as animations
 * counted in frames. Both constructors must read the memory before `remember` overwrites it, or
 * nothing would seem new.
 */
#include "campaign/map/map_news.hpp"

#include "core/text/strings.hpp"

namespace parvaz {
namespace {

constexpr int frames_between_stars = 7;
constexpr double pop_decay_per_frame = 0.07;

}  // namespace

void MapMemory::remember(std::span<const MapLevel> levels) {
  map_seen_hi = highest_open_index(levels);
  map_seen_total.clear();
  for (const MapLevel& level : levels) map_seen_total.push_back(level.total);
}

UnlockAnimation::UnlockAnimation(std::span<const MapLevel> levels, const MapMemory& seen) {
  const int highest = highest_open_index(levels);
  // The `max` keeps the level at index 0 from ever being announced as newly opened.
  if (seen.knows(levels) && highest > std::max(0, seen.map_seen_hi)) unlock_i = highest;
}

std::optional<double> UnlockAnimation::phase(int index, int frames) const {
  if (unlock_i != index || unlock_t < opening_frame || unlock_t >= opening_frame + frames)
    return std::nullopt;
  return ui_ramp(unlock_t, opening_frame, frames);
}

StarTally::StarTally(std::span<const MapLevel> levels, const MapMemory& seen) {
  for (const MapLevel& level : levels) {
    // `pills.size()` is the index of the level being added. The `min` keeps a pill from starting
    // above its total.
    const int shown =
        seen.knows(levels) ? std::min(level.total, seen.map_seen_total[pills.size()]) : level.total;
    pills.push_back(
        {shown, level.total, level.entry.max_stars, tight_ratio_text(shown, level.entry.max_stars)});
  }
}

bool StarTally::step() {
  // The first star is due on the 51st step, later ones every 7 steps.
  const bool due = --frames_to_next_star == 0;
  if (due) frames_to_next_star = frames_between_stars;
  const bool added = due && add_star();
  for (StarPill& pill : pills) pill.star_pop = approach(pill.star_pop, 0, pop_decay_per_frame);
  return added;
}

bool StarTally::add_star() {
  for (StarPill& pill : pills) {
    // Earlier levels finish counting before later ones begin.
    if (pill.shown_total >= pill.total) continue;
    pill.text = tight_ratio_text(++pill.shown_total, pill.max);
    pill.star_pop = 1;
    return true;
  }
  return false;
}

}  // namespace parvaz
