// The backup as a JSON document. What is under "mono" only grows and merges by maximum; what is under "last"
// is the latest choice and overwrites.
#pragma once

#include <string>

#include "core/milestones.hpp"
#include "online/json_view.hpp"

namespace parvaz {

struct BackedUpCounter {
  const char* name;
  int Milestones::*value;
  int highest;
};

inline constexpr BackedUpCounter backed_up_counters[] = {
    {"reco", &Milestones::reco, largest_number},
    {"rrank", &Milestones::rrank, 1},
    {"pos_mh", &Milestones::pos_mh, largest_number},
    {"tuto", &Milestones::tuto, 7},
};

std::string backup_build_payload(Game& game);

// Merges a payload, skipping each value that is mistyped or out of range, and writes the jets, settings and
// levels files. The counters and the profile are the caller's to save.
void backup_apply_payload(Game& game, JsonView payload);

}  // namespace parvaz
