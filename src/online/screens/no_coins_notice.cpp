#include "online/screens/no_coins_notice.hpp"

#include "core/ui/buttons.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"

namespace parvaz {
namespace {

constexpr int input_delay_frames = 15;

const Label title{"سکه کافی نیست"};
const Label advice{"با پیروزی در مأموریت‌ها سکه جمع کن"};
const Label understood{"باشه"};

}  // namespace

NoCoinsNotice::NoCoinsNotice(const Spawn& spawn) : Instance(spawn), popup(game.input) {
  depth = -2147482330;
  popup.open();
  input_delay.start(input_delay_frames);
}

void NoCoinsNotice::on_step() {
  popup.step();
  if (!input_delay.running() && (popup.touch().released || popup.back_pressed())) destroy();
}

void NoCoinsNotice::draw_gui(Canvas& canvas) const {
  const Vec2 centre = game.screen.gui_bounds().centre();
  const PopupFrame window{canvas, Rect::around(centre, {720, 500}), popup.opacity(), {.dim = 0.6}};
  const Vec2 picture = centre - Vec2{0, 130};
  canvas.glow(picture, 150, Palette::gold.faded(0.2));
  canvas.sprite("empty_purse_sp"_sprite, picture);
  ui_text(canvas, title, centre + Vec2{0, 5}, {.size = font_sample_3 * 1.2, .color = Palette::gold});
  ui_rule(canvas, centre + Vec2{0, 50}, 600, Palette::gold.faded(0.8));
  ui_text(canvas, advice, centre + Vec2{0, 92}, {.bold = false, .max_width = 640});
  ui_btn(canvas, Rect::around(centre + Vec2{0, 182}, {300, 68}), understood,
         {.glow = 0.25, .pressed = popup.touch().held});
}

}  // namespace parvaz
