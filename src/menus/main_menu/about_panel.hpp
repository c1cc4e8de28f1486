#pragma once

#include "core/ui/popup.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `abut_panl`: says what the game is. After its first few frames, a press or the Back key closes it.
class AboutPanel final : public Instance {
 public:
  explicit AboutPanel(const Spawn& spawn);

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  Popup popup;
  Paragraph story;
  Label version;
  Timer deaf{*this};
};

}  // namespace parvaz
