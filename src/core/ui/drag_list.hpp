// Rows and columns of placed instances that a touch anywhere on the screen drags and flings. (A screen that
// draws its own list uses a `Scroller`.)
#pragma once

#include <span>

namespace parvaz {

class Game;
class Instance;

// Shared state.
struct DragListState {
  // "Jolt": a list is being dragged, or was within the last 5 frames. Its items ignore touches meanwhile.
  bool tekan = false;
};

// The items move together, as far as keeps their outer edges (as they are now) between the two limits.
// `friction`, from 1 to 7, slows a fling by half as many pixels a frame in every frame.
void scroolable_horizontal_list_create(Game& game, double min_x, double max_x, double friction,
                                       std::span<Instance* const> items);
void scroolable_vertical_list_create(Game& game, double min_y, double max_y, double friction,
                                     std::span<Instance* const> items);

}  // namespace parvaz
