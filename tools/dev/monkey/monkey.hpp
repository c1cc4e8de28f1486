// Throws random input at every room that is built, and sees whether the game stays sound.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace parvaz {

class Driver;

struct MonkeyReport {
  int frames = 0;
  // How far it got into the game.
  int rooms = 0;
  int kinds = 0;
  int purchases = 0;
  int targets_destroyed = 0;
  std::vector<std::string> faults;

  std::string json() const;
};

// Tours the rooms until the frames are used up or something is wrong, and tells `journal` what is left in
// memory after each tour. The same seed gives the same run.
MonkeyReport run_monkey(Driver& driver, int frames, std::ostream& journal);

}  // namespace parvaz
