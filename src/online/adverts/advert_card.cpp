/*
 * Fills the screen for the length of one video and reports how it went. The constructor holds the
 * world, pauses the sound and posts `opened`; each step then either closes the card or counts a
 * frame down; the clean-up undoes the hold and posts `closed`. The news goes into the inbox of
 * `Adverts`, so no listener runs from inside this code.
 */
#include "online/adverts/advert_card.hpp"

#include "core/sounds.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/pictures.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/adverts/adverts.hpp"

namespace parvaz {
namespace {

constexpr int video_frames = 5 * frames_per_second;
// It cannot be closed before it has come in: a key or click that was under way as it opened is no wish to
// skip it, and would end it unseen.
constexpr int deaf_frames = 24;
constexpr double ring_radius = 52;

const Label title{"تبلیغ"};
const Label keep_watching{"تا پایان تماشا کن تا جایزه بگیری"};
const Label warning{"اگر زودتر ببندی، جایزه‌ای نمی‌گیری"};

// `panel` has to stay the first member, since the others are computed from it in order of
// declaration. Heights count down from the panel's top: the logo, 300 high around 270, takes up
// 120 to 420.
struct CardLayout {
  explicit CardLayout(const Rect& gui) : panel(Rect::around(gui.centre(), {1100, 760})) {}

  Vec2 below_top(double distance) const { return {panel.centre().x, panel.top + distance}; }

  Rect panel;
  Rect close_box = Rect::at(panel.top_left() + Vec2{26, 26}, {68, 68});
  Rect logo = Rect::around(below_top(270), {720, 300});
  Vec2 countdown = below_top(520);
};

}  // namespace

AdvertCard::AdvertCard(const Spawn& spawn, AdSlot shown)
    : Instance(spawn), slot(shown), popup(game.input), frames_left(video_frames) {
  depth = -200'000;
  log_info("[adverts] card shown");
  popup.open();
  world.hold(*this);
  game.audio.pause_all();
  report(AdNews::opened);
}

void AdvertCard::report(AdNews news) {
  game.state<Adverts>().post({slot, news});
}

void AdvertCard::on_step() {
  popup.step();
  const Rect close_target[]{CardLayout{game.screen.gui_bounds()}.close_box};
  const Touch touch = popup.touch();
  // The press is stepped left of the `||`, so it gets the touch of every frame, even one in which
  // the back key closes the card.
  const bool closing =
      close_press.step(touch, box_at(close_target, touch.position, 16)) || popup.back_pressed();
  // The first 24 steps ignore a wish to close and go on counting; the 25th is the first to obey.
  // An obeyed close skips the countdown, so `frames_left` stays at 1 or more and even the last
  // frame earns nothing.
  if (closing && video_frames - frames_left >= deaf_frames) {
    destroy();
    play_click_sfx(game);
  } else if (--frames_left == 0) {
    // Posted before `destroy`, so that listeners hear `rewarded` ahead of `closed`.
    report(AdNews::rewarded);
    destroy();
  }
}

void AdvertCard::on_clean_up() {
  log_info("[adverts] card closed {}", frames_left == 0 ? "with its reward" : "early");
  popup.close();
  game.audio.resume_all();
  report(AdNews::closed);
}

void AdvertCard::draw_gui(Canvas& canvas) const {
  const CardLayout layout{game.screen.gui_bounds()};
  const PopupFrame window{canvas, layout.panel, popup.opacity(), {.accent = Palette::blue, .dim = 0.92}};
  ui_text(canvas, title, layout.below_top(60), {.size = font_sample_3, .color = Palette::blue});
  ui_close_btn(canvas, layout.close_box);
  canvas.glow(layout.logo.centre(), 260, Palette::blue.faded(0.18));
  ui_picture_fit(canvas, logo_sprite, layout.logo);

  ui_countdown(canvas, layout.countdown, ring_radius, frames_left, video_frames, Palette::gold);
  ui_text(canvas, keep_watching, layout.below_top(636), {.size = font_sample_3 * 0.9});
  ui_text(canvas, warning, layout.below_top(696), {.color = Palette::text_dim, .bold = false});
}

}  // namespace parvaz
