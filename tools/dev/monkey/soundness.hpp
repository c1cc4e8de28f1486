// What must hold in a game whatever the player does.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace parvaz {

class Game;
struct RenderStatistics;

// What is wrong at this moment: a negative balance, stock or count, a missing asset, a position that is no
// number.
std::vector<std::string> faults_now(Game& game);

// What a game holds on to in an empty room.
struct Census {
  Census(Game& game, const RenderStatistics& last_frame);

  int instances = 0;
  int particle_systems = 0;
  int voices = 0;
  int targets = 0;
  int freezes = 0;
  int texture_pages = 0;
  std::size_t heap_bytes = 0;  // of the whole process: with software GL, its textures too
};

// Counts that did not come back to nothing, and whatever is higher in the last census than the first half
// of them allows.
std::vector<std::string> faults_over_time(std::span<const Census> censuses);

}  // namespace parvaz
