/*
 * Opens a fixed message window and destroys itself on the first touch release or back press after
 * a short delay. The delay starts with the instance and does not hold back the drawing.
 */
#include "online/screens/no_coins_notice.hpp"

#include "engine/game.hpp"
#include "engine/platform/screen.hpp"

namespace parvaz {
namespace {

constexpr int input_delay_frames = 15;

const PopupMessage notice{.title = "سکه کافی نیست",
                          .text = "با پیروزی در مأموریت‌ها سکه جمع کن",
                          .picture = "empty_purse_sp"_sprite,
                          .button = "باشه",
                          .size = {720, 520}};

}  // namespace

NoCoinsNotice::NoCoinsNotice(const Spawn& spawn) : Instance(spawn), popup(game.input), window(notice) {
  depth = -2147482330;
  popup.open();
  input_delay.start(input_delay_frames);
}

void NoCoinsNotice::on_step() {
  popup.step();
  // While the delay runs, a release is ignored, so the touch that brought up the notice cannot
  // also dismiss it.
  if (!input_delay.running() && (popup.touch().released || popup.back_pressed())) destroy();
}

void NoCoinsNotice::draw_gui(Canvas& canvas) const {
  window.draw(canvas, game.screen.gui_bounds(), popup);
}

}  // namespace parvaz
