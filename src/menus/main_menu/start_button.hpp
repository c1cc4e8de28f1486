#pragma once

#include "engine/net/http.hpp"
#include "menus/main_menu/menu_button.hpp"

namespace parvaz {

// `play_obj_min_1` and its plain variant: the way to the mode select. The menu has no controller, so this
// button also does what is due on entering it. Either variant offers the rating; the labelled one runs the
// slide-in clock, opens the banner and a waiting promotion, and claims the weekly prize.
class StartButton final : public MenuButton {
 public:
  StartButton(const Spawn& spawn, const MenuButtonRow& button);

 private:
  void on_step() override;
  void on_activated() override;
  void draw_caption(Canvas& canvas) const override;
  bool teaches_while_blocked() const override { return false; }

  bool runs_the_menu() const;
  void wait_for_promotion();
  void advance_glint();

  int rank_popup_wait = 0;  // frames for which a promotion has been pending
  int glint_frame = 0;      // of the light that crosses the button now and then; 0 at rest
  HttpRequest claim_req;
  Timer rate_check;
  Timer glint{*this, [this] { advance_glint(); }};
};

}  // namespace parvaz
