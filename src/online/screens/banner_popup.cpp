/*
 * Shows the banner picture found in the shared MenuBanner, scaled to the screen, until a touch or
 * the back key closes it. The constructor copies the sprite name and the link, so later steps no
 * longer read that state. Each step moves the fade, and input is read only while the picture is
 * fully shown. Closing just turns the fade round; the instance goes when it reaches zero.
 */
#include "online/screens/banner_popup.hpp"

#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "online/banner.hpp"

namespace parvaz {
namespace {

constexpr Vec2 largest_share{0.86, 0.72};  // of the screen
constexpr double opening_rate = 0.12;      // a frame
constexpr double closing_rate = 0.18;
constexpr double close_radius = 26;
constexpr double close_reach = 34;
constexpr double cross_reach = 9;  // from the button's centre, on each axis
constexpr double cross_width = 4;
constexpr double ring_width = 3;
constexpr Color close_face = rgb(18, 22, 34);

// The centre lies 6 inside the picture's top right corner, so the disc hangs over both edges.
Vec2 close_button(const Rect& picture) {
  return {picture.right - 6, picture.top + 6};
}

}  // namespace

BannerPopup::BannerPopup(const Spawn& spawn) : Instance(spawn), popup(game.input) {
  const MenuBanner& banner = game.state<MenuBanner>();
  if (!banner.banner_info || !banner.banner_sprite) {
    destroy();
    return;
  }
  depth = -100'000;
  picture = *banner.banner_sprite;
  link = banner.banner_info->link;
  banner_mark_shown(game);
  popup.open();
}

Rect BannerPopup::picture_box() const {
  const Rect gui = game.screen.gui_bounds();
  const Vec2 room = gui.size() * largest_share;
  const Vec2 size = game.sprites.get(picture).size;
  // The smaller ratio keeps the proportions and fits both sides: on a 1920 by 1080 screen the room
  // is about 1651 by 778, so a 1000 by 500 picture grows 1.555 times, bounded by the height.
  return Rect::around(gui.centre(), size * std::min(room.x / size.x, room.y / size.y));
}

void BannerPopup::on_step() {
  // Opening takes 9 steps and closing 6. The step comes before the test for zero, or a popup that
  // has just opened would be destroyed at once.
  appear = clamp01(appear + (popup.is_open() ? opening_rate : -closing_rate));
  if (appear == 0 || !game.sprites.find(picture)) {
    destroy();
  } else if (appear == 1) {
    read_input();
  }
}

void BannerPopup::read_input() {
  const Touch touch = popup.touch();
  // Escape closes it as it is let go, as a touch does.
  const bool back_released = [&] {
    // The reading is held in a named local so that it lasts while the key is queried, and it ends
    // with the lambda.
    const auto reading = popup.read();
    return game.input.released(Key::back);
  }();
  if (!touch.released && !back_released) return;
  const Rect box = picture_box();
  // The button overlaps the picture, so its surroundings are left out. The reach of 34 exceeds the
  // drawn radius of 26, and a near miss closes the popup without opening the link.
  const bool on_picture = touch.released && box.contains(touch.position) &&
                          distance(touch.position, close_button(box)) > close_reach;
  if (on_picture && !link.empty()) game.device.open_address(link);
  popup.close();
}

void BannerPopup::draw_gui(Canvas& canvas) const {
  const auto fade = canvas.faded(appear);
  ui_dim(canvas, 0.72);
  const Rect box = picture_box();
  const auto growing = canvas.transformed(scaled_about(box.centre(), mix(0.92, 1, appear)));
  canvas.rect(box.grown(3), Palette::gold);
  canvas.sprite_stretched(picture, box);

  const Vec2 close = close_button(box);
  canvas.disc(close, close_radius, close_face);
  canvas.ring(close, close_radius, ring_width, Palette::gold);
  canvas.line(close - Vec2{cross_reach, cross_reach}, close + Vec2{cross_reach, cross_reach}, cross_width,
              Palette::gold);
  canvas.line(close + Vec2{-cross_reach, cross_reach}, close + Vec2{cross_reach, -cross_reach}, cross_width,
              Palette::gold);
}

}  // namespace parvaz
