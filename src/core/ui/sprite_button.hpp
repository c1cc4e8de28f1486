// Buttons that are pictures placed in a room, and touched through their masks.
#pragma once

#include "engine/world/instance.hpp"

namespace parvaz {

// The first touch in this step, against the instance's mask.
bool pressed_on(const Instance& instance);
bool held_on(const Instance& instance);
bool released_on(const Instance& instance);
bool tapped_on(const Instance& instance);
// The mouse or a finger is over it.
bool pointer_over(const Instance& instance);

enum class ButtonTrigger { press, release, tap };

// How a picture answers the pointer.
enum class ButtonFeedback {
  none,
  shrink,         // smaller while it is held
  hover_frame,    // frame 1 while the pointer is over it
  pressed_frame,  // frame 1 while it is held
};

struct SpriteButtonOptions {
  SpriteName sprite;
  ButtonTrigger trigger = ButtonTrigger::release;
  ButtonFeedback feedback = ButtonFeedback::shrink;
};

// The base of a picture button: derive from it and give it `on_activated`. A touch that began before the
// button was there does not work it, so that the press which opened a room cannot act again in it.
class SpriteButton : public Instance {
 public:
  SpriteButton(const Spawn& spawn, const SpriteButtonOptions& options);

 protected:
  virtual void on_activated() = 0;
  // Drawn over the picture and shrunk with it, in room coordinates.
  virtual void draw_caption(Canvas&) const {}

  // An override of either must call this one.
  void on_step() override;
  void draw(Canvas& canvas) const override;

 private:
  bool triggered() const;

  ButtonTrigger trigger;
  ButtonFeedback feedback;
  bool saw_press = false;
  double press_scale = 1;
};

}  // namespace parvaz
