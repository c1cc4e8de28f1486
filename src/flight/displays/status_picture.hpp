#pragma once

#include "engine/gfx/shapes.hpp"
#include "flight/displays/status_readings.hpp"

namespace parvaz {

class Canvas;
class Game;

// Draws the status display. The parts that never change are recorded once.
class StatusPicture {
 public:
  StatusPicture();

  void draw(Game& game, Canvas& canvas, const StatusReadings& shown, const ModeReadings& mode) const;

 private:
  Mesh pause_plate;
};

}  // namespace parvaz
