// Whether a campaign level can be entered and, if not, why. All of it follows from the stars earned.
#pragma once

#include <array>

#include "core/level_catalog.hpp"

namespace parvaz {

struct Progress;

enum class LockKind { open, previous_unplayed, too_few_stars, gate_incomplete, earlier_locked };

struct LockReason {
  LockKind kind = LockKind::open;
  int missing = 0;  // stars still to earn, for `too_few_stars` and `gate_incomplete`
  int need = 0;     // stars asked for in all, likewise

  friend constexpr bool operator==(const LockReason&, const LockReason&) = default;
};

// The level's stars on the difficulties that it offers.
int level_stars_total(const Progress& progress, int number);
bool level_is_completed(const Progress& progress, int number);

// All the stars that the levels before `number` can hold, and how many of them are not earned yet.
int level_gate_need(int number);
int level_gate_missing(const Progress& progress, int number);

// The level taken alone, as if all before it were open.
LockReason level_lock_reason_direct(const Progress& progress, int number);

// Level 1 first. Only the first locked level has a reason of its own; all after it are `earlier_locked`.
std::array<LockReason, level_count> level_lock_reason_all(const Progress& progress);

// These judge all levels anew on each call. A number outside the campaign counts as the nearest level.
LockReason level_lock_reason(const Progress& progress, int number);
bool level_is_unlocked(const Progress& progress, int number);

// The air-force levels open in order: the first always, each next once the one before holds a star.
LockReason havaneroz_lock_reason(const Progress& progress, int number);

}  // namespace parvaz
