#pragma once

#include "core/ui/buttons.hpp"
#include "core/ui/popup.hpp"
#include "engine/world/instance.hpp"
#include "online/adverts/ad_provider.hpp"

namespace parvaz {

// `advert_card`: what the stand-in shows for a rewarded video. Like a real one it covers the screen, and the
// game stands still beneath it. It ends by itself after five seconds, with the reward; closed sooner, it
// gives none.
class AdvertCard final : public Instance {
 public:
  explicit AdvertCard(const Spawn& spawn, AdSlot shown = first_video);

 private:
  void on_step() override;
  void on_clean_up() override;
  void draw_gui(Canvas& canvas) const override;
  void report(AdNews news);

  AdSlot slot;
  Popup popup;
  ButtonPress close_press;
  int frames_left;
};

}  // namespace parvaz
