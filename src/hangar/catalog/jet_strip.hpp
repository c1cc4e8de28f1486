#pragma once

#include <optional>

#include "core/ui/scroller.hpp"

namespace parvaz {

class Canvas;
class Game;
struct HangarView;

// The row of cards along the bottom of the hangar, one for each jet.
class JetStrip {
 public:
  // Gives the catalog index of the card that was tapped in this step.
  std::optional<int> step(Game& game, const HangarView& view);
  // Brings that card to the left end, as far as the strip goes.
  void scroll_to(int index);
  double offset() const { return scroller.offset(); }

  void draw(Canvas& canvas, const HangarView& view) const;

 private:
  Scroller scroller{{.axis = ScrollAxis::horizontal}};
};

}  // namespace parvaz
