/*
 * Leads on to the mode select and does the main menu's chores on the way. The constructor resets
 * the shared slide-in clock and starts the timers and the weekly claim; each step then advances
 * that clock, tries the banner and counts toward a pending promotion. `runs_the_menu` decides
 * which variant does these shared chores, so that the clock isn't advanced twice in a frame. The
 * glint has its own timer and depends on none of this.
 */
#include "menus/main_menu/start_button.hpp"

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "menus/main_menu/menu_rewards.hpp"
#include "online/banner.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr int intro_frames = 60;
constexpr int rate_check_frames = 10;
constexpr int promotion_wait_frames = 70;
constexpr int first_glint_frames = 40;
constexpr int glint_frames = 36;
constexpr int shortest_rest_frames = 60;
constexpr int longest_rest_frames = 300;
constexpr double tapped_scale = 1.2;

constexpr Rect gold_face = Rect::around({0, -2}, {392, 112});  // round the button's centre

}  // namespace

StartButton::StartButton(const Spawn& spawn, const MenuButtonRow& button)
    : MenuButton(spawn, button), rate_check(*this, [this] { offer_rating(game); }) {
  MenuState& menu = game.state<MenuState>();
  menu.stting_open = false;
  // Back to zero, so that whatever reads the shared clock slides in again on each entry to the
  // menu.
  if (runs_the_menu()) menu.ui_intro_timer = 0;
  glint.start(first_glint_frames);

  // The glint is started above this return because it must also run offline; the rating check and
  // the claim need a connection.
  if (!game.device.online()) return;
  rate_check.start(rate_check_frames);
  if (runs_the_menu()) claim_req = claim_weekly_reward(game);
}

bool StartButton::runs_the_menu() const {
  return kind == Kind::play_obj_min_1;
}

void StartButton::on_step() {
  MenuButton::on_step();
  if (!runs_the_menu()) return;
  banner_try_show(game);
  int& intro_timer = game.state<MenuState>().ui_intro_timer;
  // The clock stops at 60, so it doesn't grow while the menu stays open.
  intro_timer = std::min(intro_timer + 1, intro_frames);
  wait_for_promotion();
}

void StartButton::wait_for_promotion() {
  // The count advances only while a promotion is pending, because the first test cuts the second
  // short. At 70 frames it returns to zero, so a promotion that is still pending is tried again 70
  // frames later.
  if (!game.state<Rank>().rank_up_pending || ++rank_popup_wait < promotion_wait_frames) return;
  rank_popup_wait = 0;
  rank_popup_try_show(game);
}

void StartButton::on_activated() {
  scale = {tapped_scale, tapped_scale};
  MenuButton::on_activated();
}

void StartButton::advance_glint() {
  glint_frame = (glint_frame + 1) % glint_frames;
  // Frames 1 to 35 follow one another a frame apart. The step from 35 wraps to 0, and the glint
  // then rests for a random 60 to 300 frames.
  glint.start(glint_frame > 0 ? 1 : game.cosmetic_random.whole(shortest_rest_frames, longest_rest_frames));
}

void StartButton::draw_caption(Canvas& canvas) const {
  const auto on_button = canvas.transformed({.at = position, .scale = scale});
  // The phase runs from 0 to 35/36. The sheen's strength peaks at 0.55 halfway, and at a quarter
  // of the way sin(45°) to the fourth power leaves 0.55 × 0.25, about 0.14.
  const double phase = static_cast<double>(glint_frame) / glint_frames;
  // It dies away toward the ends, where the face is pointed.
  if (phase > 0) ui_sheen(canvas, gold_face, phase, 110, 0.55 * std::pow(sin_deg(180 * phase), 4));
  ui_text(canvas, label, gold_face.centre(),
          {.size = font_level_number,
           .color = white,
           .max_width = 330,
           .outline = 3,
           .outline_color = rgb(0x6E2E04)});
}

}  // namespace parvaz
