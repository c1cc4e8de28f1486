/*
 * Turns the pilot's wishes into touch events by comparing two frames. The other methods fill in
 * `wanted`, one place per finger; `commit` sets it against `down`, sends the presses, moves and
 * lifts that follow, and leaves no wishes for the next frame.
 */
#include "dev/pilot/hands.hpp"

#include "battle/battle_state.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/cockpit.hpp"
#include "flight/stick/take_off_picture.hpp"

namespace parvaz {

Hands::~Hands() {
  lift();
}

void Hands::lift() {
  wanted = {};
  commit();
}

void Hands::point_stick(double heading) {
  wanted[stick] = stick_centre + polar(stick_radius, heading);
}

void Hands::move_lever(int position) {
  wanted[lever] = lever_place(game.screen.gui_size()).point_of(position);
  // Comes after the wish is set, because it may withdraw it, and before `lever_asked` changes,
  // because it compares the lever with the previous request.
  regrip_lever();
  lever_asked = position;
}

std::optional<int> Hands::lever_position() const {
  const auto* cockpit = game.world.first<Cockpit>(Kind::control_hud);
  return cockpit ? std::optional{cockpit->lev_pp()} : std::nullopt;
}

void Hands::regrip_lever() {
  constexpr int patience = 3;  // frames; the lever follows in the next one
  const auto* cockpit = game.world.first<Cockpit>(Kind::control_hud);
  const bool astray = cockpit && down[lever] && lever_asked && cockpit->lev_pp() != *lever_asked;
  lever_astray = astray ? lever_astray + 1 : 0;
  // The fourth astray call in a row withdraws the wish, so `commit` lifts the finger and the next
  // `move_lever` presses anew.
  if (lever_astray > patience) {
    wanted[lever].reset();
    lever_astray = 0;
  }
}

void Hands::hold_gun() {
  wanted[gun] = button_place(CockpitButton::gun, game.screen.gui_size()).centre;
}

bool Hands::tap(CockpitButton button) {
  const auto* cockpit = game.world.first<Cockpit>(Kind::control_hud);
  // Flares have a finger of their own, so one can go out in the same frame as a weapon.
  const Finger finger = button == CockpitButton::flare ? flares : trigger;
  return cockpit && cockpit->is_usable(button) &&
         tap(finger, button_place(button, game.screen.gui_size()).centre);
}

void Hands::tap_take_off() {
  tap(stick, take_off_button_centre(game.screen.gui_size()));
}

void Hands::tap_land() {
  tap(trigger, land_button_place(game.screen.gui_size()).centre);
}

bool Hands::tap(Finger finger, Vec2 at) {
  // A tap lasts one frame: pressed in frame 1, refused and lifted in frame 2, free again in frame
  // 3.
  if (down[finger] || wanted[finger]) return false;
  wanted[finger] = at;
  return true;
}

void Hands::commit() {
  for (int finger = 0; finger < finger_count; ++finger) {
    const std::optional<Vec2> now = std::exchange(wanted[finger], std::nullopt);
    const std::optional<Vec2> before = std::exchange(down[finger], now);
    if (now && before) game.input.touch_move(finger, *now);
    if (now && !before) game.input.touch_down(finger, *now);
    if (!now && before) game.input.touch_up(finger, *before);
  }
}

}  // namespace parvaz
