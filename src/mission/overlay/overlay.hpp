#pragma once

#include "battle/battle_state.hpp"
#include "core/ui/buttons.hpp"
#include "mission/overlay/layouts.hpp"
#include "mission/overlay/panel.hpp"

namespace parvaz {

// A panel over a frozen battle: victory, defeat, pause or the continue offer. This base counts its frames,
// brings it in and works its buttons; a screen fills in `places` and `look`, draws its content and acts.
class Overlay : public Instance {
 public:
  const OverlayLayout& layout() const { return places; }
  // A touch that begins earlier does nothing, so that a player still firing cannot dismiss it.
  bool takes_input() const { return age >= input_delay; }

 protected:
  Overlay(const Spawn& spawn, int input_delay_frames);

  // Whether another of its kind was there first.
  bool is_duplicate() const;
  // Call these two in each step in which it is on show.
  void advance();
  void read_buttons();
  virtual void act(OverlayAction action) = 0;

  // Draws round the panel's centre, already faded and scaled by the entrance.
  virtual void draw_content(Canvas& canvas) const = 0;
  // Gold if it is primary, else dark.
  void draw_button(Canvas& canvas, const OverlayButton& button, const Label& label, Symbol symbol) const;
  // What `draw_button` starts from.
  ButtonStyle style_of(const OverlayButton& button) const;

  OverlayLayout places;
  PanelLook look;
  Paint pressed_dark_face = dark_button.face;
  Freeze freeze{*this};
  int age = 0;  // frames on show

 private:
  void draw_gui(Canvas& canvas) const final;

  int input_delay;
  ButtonPress press;
};

}  // namespace parvaz
