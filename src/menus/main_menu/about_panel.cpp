/*
 * Shows a popup panel over the menu with the logo, a short story, a thank-you line and the build's
 * version. The constructor builds the texts, opens the popup and starts a short timer. Each step
 * advances the popup first, then lets a press or Back destroy the panel, but only once that timer
 * has run out. Drawing measures from the panel's top edge and fades with the popup's opacity.
 */
#include "menus/main_menu/about_panel.hpp"

#include "core/ui/buttons.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/platform/build_settings.hpp"
#include "engine/platform/screen.hpp"
#include "menus/main_menu/main_menu_layout.hpp"

namespace parvaz {
namespace {

constexpr int deaf_frames = 5;
constexpr double panel_depth = -1000;
constexpr double margin = 60;

constexpr std::string_view story_text =
    "از باند بلند شو، هدف‌ها را نابود کن و سالم به پایگاه برگرد.#"
    "با ستاره‌های هر مرحله درجه بگیر و با سکه‌ها جنگنده و مهمات بهتر بخر.#"
    "پیشرفت تو خودکار ذخیره می‌شود.";

const Label thanks{"سپاس که با ما پرواز می‌کنی!"};

}  // namespace

AboutPanel::AboutPanel(const Spawn& spawn)
    : Instance(spawn),
      popup(game.input),
      story(story_text),
      version("نسخه‌ی " + std::string{build_settings().version}) {
  depth = panel_depth;
  popup.open();
  // While this runs, input is ignored, so the press that opened the panel cannot close it at once.
  deaf.start(deaf_frames + 1);
}

void AboutPanel::on_step() {
  popup.step();
  if (!deaf.running() && (popup.touch().pressed || popup.back_pressed())) destroy();
}

void AboutPanel::draw_gui(Canvas& canvas) const {
  // The box is 1040 by 800: less both margins the text block is 920 wide, and the version at 746
  // sits 54 above the lower edge.
  const Rect panel = about_panel_box(game.screen.gui_bounds());
  const PopupFrame frame{canvas, panel, popup.opacity()};
  const Vec2 top{panel.centre().x, panel.top};

  canvas.glow(top + Vec2{0, 190}, 185, Palette::blue.faded(0.25));
  ui_picture_fit(canvas, logo_sprite, Rect::around(top + Vec2{0, 185}, {680, 290}));
  ui_rule(canvas, top + Vec2{0, 362}, panel.width() - 2 * margin, Palette::gold);

  const Rect block{panel.left + margin, panel.top + 394, panel.right - margin, panel.top + 630};
  ui_block(canvas, block);
  story.draw(canvas, block.grown(-22), {.bold = false, .line_spacing = 1.6});
  ui_text(canvas, thanks, top + Vec2{0, 684}, {.size = font_sample_3, .color = Palette::gold});
  ui_text(canvas, version, top + Vec2{0, 746}, {.size = font_sample, .color = Palette::text_dim});
  ui_close_btn(canvas, Rect::at(panel.top_left() + Vec2{26, 26}, {56, 56}));
}

}  // namespace parvaz
