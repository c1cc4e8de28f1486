#pragma once

#include <optional>

namespace parvaz {

class PlayerAircraft;

// Keeps the aircraft in the room. At either side it pulls up through the vertical and comes out flying back;
// at the top it dives away on the side that it was heading for.
class EdgeTurn {
 public:
  void step(PlayerAircraft& aircraft);
  bool active() const { return frames_left > 0; }
  // If a knob that points along `direction` would fly back into the edge last met, a level one that would
  // not.
  std::optional<double> way_clear_of_edge(double direction) const;

 private:
  void watch_edges(PlayerAircraft& aircraft);

  int frames_left = 0;
  bool pulling_up = false;
  bool at_top = false;
  double final_heading = 0;
};

}  // namespace parvaz
