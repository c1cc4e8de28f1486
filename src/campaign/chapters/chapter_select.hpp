#pragma once

#include <optional>
#include <vector>

#include "campaign/chapters/chapter_card.hpp"
#include "core/ui/overlays.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// The campaign's first screen: a card for each chapter. A touch on an open one leads to its levels.
class ChapterSelect final : public Instance {
 public:
  explicit ChapterSelect(const Spawn& spawn);

  const Toast& notice() const { return toast; }

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;
  void choose(ChapterCard& card);

  std::vector<ChapterCard> cards;
  Toast toast;
  std::optional<Room> load_target;  // set while the loading overlay shows
  int loading_t = 0;                // frames since it came up
  int anim_time = 0;                // frames
};

}  // namespace parvaz
