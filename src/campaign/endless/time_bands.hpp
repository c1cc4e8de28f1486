// What endless battle brings at each stretch of its progress clock.
#pragma once

#include <optional>
#include <span>

#include "core/kinds.hpp"

namespace parvaz {

class Game;

// A stretch of the clock `timer`, from `from` to the next band's.
struct TimeBand {
  int from = 0;
  int shortest_delay = 0;  // frames between two units, drawn whole
  int longest_delay = 0;
  std::optional<int> hard_level;  // for the units that come from here on; absent leaves it
  int overflow_limit = 0;         // live targets at which a spawn arms the countdown
  int overflow_level = 0;         // what the armed countdown remembers: see `overflow_call_off`
  std::span<const Kind> units;    // drawn with an equal chance each; a kind listed twice comes twice as often
};

inline constexpr int band_count = 13;
std::span<const TimeBand, band_count> time_bands();
const TimeBand& band_at(int timer);

// The live targets below which a countdown armed at `level` (1 to 10) is called off; none for another level.
std::optional<int> overflow_call_off(int level);

// The kind to create in place of `kind`: a calm vehicle when too many rocket or gun tanks are about for the
// battle's intensity. Outside endless battle it is `kind` itself.
Kind endless_spawn_filter(Game& game, Kind kind);

}  // namespace parvaz
