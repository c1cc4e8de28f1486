#pragma once

#include <string>

#include "core/ui/popup.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// `obj_banner_popup`: the operator's picture over the main menu. Any touch closes it; one on the picture
// first opens the banner's link, if it has one.
class BannerPopup final : public Instance {
 public:
  explicit BannerPopup(const Spawn& spawn);

 private:
  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  void read_input();
  Rect picture_box() const;

  Popup popup;
  SpriteName picture;
  std::string link;
  double appear = 0;
};

}  // namespace parvaz
