#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/renderer.hpp"

namespace parvaz {

class Game;
class Instance;
struct Layer;

// Draws a game as it stands: the main view, the inset views, the GUI and the dialogs. It changes nothing in
// the game, so a run without it is the same game. A GL context must be current for as long as it lives.
class FrameRenderer {
 public:
  explicit FrameRenderer(Game& drawn_game);

  // One whole frame at the size of the game's screen, left in `renderer` to be presented or read.
  void draw();

  Renderer renderer;

 private:
  void sort_by_depth();
  // Where the view stands without its shake, and the depth in front of which drawing keeps still there.
  struct Steady {
    Rect viewport;
    Rect area;
    double front;
  };
  void draw_room(Canvas& canvas, const Rect& area, std::optional<Steady> steady = std::nullopt);
  void draw_layer(Canvas& canvas, const Layer& layer, const Rect& area) const;

  struct Drawn {
    double depth;
    std::size_t order;
    const Instance* instance;  // or else
    const Layer* layer;
  };

  Game& game;
  std::vector<Drawn> deepest_first;
};

}  // namespace parvaz
