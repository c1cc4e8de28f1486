#pragma once

#include "core/ui/popup.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `masage_coin`: tells the player that the coins are short, in the middle of any screen and in front of
// everything. After a quarter of a second, a touch anywhere closes it.
class NoCoinsNotice final : public Instance {
 public:
  explicit NoCoinsNotice(const Spawn& spawn);

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  Popup popup;
  MessageWindow window;
  Timer input_delay{*this};
};

}  // namespace parvaz
