#pragma once

#include <string>

#include "engine/storage/digest.hpp"

namespace parvaz {

// 0 to 999999999, for ids that the server must not see twice. It is not drawn from the game's seed: two runs
// with one seed would repeat it, and talking to the server would change the course of a battle.
inline unsigned long unique_number() {
  return std::stoul(random_hex(4), nullptr, 16) % 1'000'000'000;
}

}  // namespace parvaz
