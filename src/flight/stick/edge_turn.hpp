#pragma once

namespace parvaz {

class PlayerAircraft;

// Keeps the aircraft in the room. At either side it pulls up through the vertical and comes out flying back;
// at the top it dives away on the side that it was heading for.
class EdgeTurn {
 public:
  void step(PlayerAircraft& aircraft);
  bool active() const { return frames_left > 0; }

 private:
  void watch_edges(PlayerAircraft& aircraft);

  int frames_left = 0;
  bool pulling_up = false;
  double final_heading = 0;
};

}  // namespace parvaz
