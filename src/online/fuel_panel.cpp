/*
 * Draws the tank as the wallet's `fuel` over `fuel_max` and keeps that figure moving. Each step
 * copies the prediction into the wallet first, so drawing reads the wallet and asks nothing of the
 * server. Server answers come in on the side, from one request at creation and more from a timer
 * that restarts itself.
 */
#include "online/fuel_panel.hpp"

#include "core/sounds.hpp"
#include "core/text/strings.hpp"
#include "core/ui/intro.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
#include "online/fuel.hpp"

namespace parvaz {
namespace {

constexpr Vec2 usual_place{1624, 48};

// From the panel's position.
constexpr Vec2 icon_offset{-60, 0};
constexpr Vec2 text_offset{-15, 0};
constexpr Vec2 plus_offset{165, 0};
constexpr double text_width = 146;
constexpr double plus_radius = 30;

constexpr int refresh_frames = 60 * frames_per_second;
constexpr int low_percent = 20;
constexpr int intro_delay_frames = 6;
constexpr double intro_drop = 60;

}  // namespace

FuelPanel::FuelPanel(const Spawn& spawn) : Instance(spawn) {
  // A room that gives no place leaves the position at zero, so the exact corner (0, 0) cannot be
  // chosen.
  if (position == Vec2{}) position = usual_place;
  fuel_tick(game);
  fuel_refresh(game);
  next_refresh.start(refresh_frames);
}

void FuelPanel::refresh_if_filling() {
  if (fuel_predicted(game) < game.state<Wallet>().fuel_max) fuel_refresh(game);
  // Restarted even when the tank is full, so that refreshing resumes once fuel is spent.
  next_refresh.start(refresh_frames);
}

void FuelPanel::on_step() {
  fuel_tick(game);
  const Touch& touch = game.input.touch();
  // The touch is in screen coordinates and the panel in room coordinates.
  if (touch.pressed && distance(world.gui_to_room(touch.position), position + plus_offset) <= plus_radius) {
    play_click_sfx(game);
    fuel_shop_open(game);
  }
}

void FuelPanel::draw(Canvas& canvas) const {
  const double intro = ui_intro_progress(game, intro_delay_frames);
  const auto fade = canvas.faded(intro);
  const Vec2 at = position - Vec2{0, (1 - intro) * intro_drop};
  const Wallet& wallet = game.state<Wallet>();
  // Whole-number form of "20 percent or less": 10 of 50 gives 1000 <= 1000 and is red, 11 is not.
  const bool low = wallet.fuel * 100 <= wallet.fuel_max * low_percent;

  canvas.sprite("panelSP"_sprite, at);
  canvas.sprite("sokht_icon"_sprite, at + icon_offset);
  ui_text(canvas, ratio_text(wallet.fuel, wallet.fuel_max), at + text_offset,
          {.size = font_sample_3,
           .color = low ? Palette::red : white,
           .align = Align::left,
           .max_width = text_width});
  canvas.sprite("pluseSP"_sprite, at + plus_offset);
}

}  // namespace parvaz
