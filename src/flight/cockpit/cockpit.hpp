#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/player_aircraft.hpp"
#include "flight/cockpit/cockpit_picture.hpp"
#include "flight/cockpit/lever_keys.hpp"
#include "flight/cockpit/throttle_lever.hpp"
#include "flight/cockpit/turbo.hpp"
#include "flight/cockpit/weapon_slot.hpp"

namespace parvaz {

// `control_hud`: the weapon buttons, the throttle lever and the landing button. The aircraft creates it, and
// it outlives that aircraft, so its stocks and timers carry on after a continue.
class Cockpit final : public Instance {
 public:
  explicit Cockpit(const Spawn& spawn);

  int lev_pp() const { return lever.position(); }
  int count(CockpitButton button) const { return slot(button).count(); }
  bool is_shown(CockpitButton button) const { return is_shown(button, assess()); }
  bool is_usable(CockpitButton button) const { return is_usable(button, assess()); }
  ButtonLook look_of(CockpitButton button) const { return look_of(button, assess()); }
  void empty(CockpitButton button) { state_of(button).slot.empty(); }

 private:
  // How the battle stands, as far as the controls care.
  struct Situation {
    PlayerAircraft* aircraft = nullptr;
    bool on_show = false;  // airborne, and no end screen is up
    bool frozen = false;
    bool answering = false;  // on show, in play and with input enabled
    bool low_enough = false;
    bool gliding = false;  // a glide bomb is steered
    LandButton land = LandButton::hidden;
  };

  struct Button {
    WeaponSlot slot;
    int press_t = 0;  // frames of flash left
  };

  void on_step() override;
  void draw_gui(Canvas& canvas) const override;

  Situation assess() const;
  const WeaponSlot& slot(CockpitButton button) const {
    return buttons[static_cast<std::size_t>(button)].slot;
  }
  Button& state_of(CockpitButton button) { return buttons[static_cast<std::size_t>(button)]; }
  bool is_shown(CockpitButton button, const Situation& now) const;
  bool is_usable(CockpitButton button, const Situation& now) const;
  ButtonLook look_of(CockpitButton button, const Situation& now) const;
  std::optional<CockpitButton> button_at(Vec2 point, const Situation& now) const;

  // Frames in which the pause held the world, and so the cockpit.
  std::int64_t frames_missed();
  void make_up_for(std::int64_t frames);
  void touch_by_keys(const Situation& now);
  static std::optional<int> lift_off_lever(const Situation& now);
  void step_buttons();
  void fire_gun_while_held(const Situation& now);
  void dispatch_new_touches(const Situation& now);
  void press(CockpitButton button, const Situation& now);
  void press_land_button(const Situation& now);
  void step_lever(const Situation& now, bool after_pause);

  std::size_t ctl_ai;                        // the jet's column in the tables
  int age = 0;                               // in frames
  std::optional<std::int64_t> last_stepped;  // the clock's frame
  std::vector<Button> buttons;
  ThrottleLever lever{game, ctl_ai};
  Turbo turbo{game, ctl_ai};
  int land_press_t = 0;
  LeverKeys lever_keys;
  CockpitPicture picture;
};

}  // namespace parvaz
