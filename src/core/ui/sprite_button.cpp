/*
 * Tests the current touch against an instance's mask, and builds a picture button on those tests.
 * Each step the button notes whether it has seen a press begin, updates its look, and last of all
 * fires if its trigger matches. Drawing applies the resulting scale to picture and caption alike.
 */
#include "core/ui/sprite_button.hpp"

#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double held_scale = 0.94;

// Input points are in GUI coordinates and masks in room coordinates, hence the conversion. No
// point counts as not covered.
bool covers(const Instance& instance, std::optional<Vec2> gui_point) {
  return gui_point && instance.shape().contains(instance.position, instance.world.gui_to_room(*gui_point));
}

bool touch_on(const Instance& instance, bool Touch::*phase) {
  const Touch& touch = instance.game.input.touch();
  return touch.*phase && covers(instance, touch.position);
}

}  // namespace

bool pressed_on(const Instance& instance) {
  return touch_on(instance, &Touch::pressed);
}

bool held_on(const Instance& instance) {
  return touch_on(instance, &Touch::held);
}

bool released_on(const Instance& instance) {
  return touch_on(instance, &Touch::released);
}

bool tapped_on(const Instance& instance) {
  return covers(instance, instance.game.input.tap());
}

bool pointer_over(const Instance& instance) {
  return held_on(instance) || covers(instance, instance.game.input.hover());
}

SpriteButton::SpriteButton(const Spawn& spawn, const SpriteButtonOptions& options)
    : Instance(spawn), trigger(options.trigger), feedback(options.feedback) {
  sprite = options.sprite;
}

void SpriteButton::on_step() {
  // A press anywhere counts, and it is noted before the tests below so that a press trigger can
  // fire in the same step. Once set it stays set.
  saw_press = saw_press || game.input.touch().pressed;
  const bool held = saw_press && held_on(*this);
  switch (feedback) {
    case ButtonFeedback::none: break;
    // Each step covers 0.4 of the remaining way: from 1, a held button goes to 0.976, then 0.9616.
    case ButtonFeedback::shrink: press_scale = mix(press_scale, held ? held_scale : 1, 0.4); break;
    case ButtonFeedback::hover_frame: frame = pointer_over(*this) ? 1 : 0; break;
    case ButtonFeedback::pressed_frame: frame = held ? 1 : 0; break;
  }
  if (saw_press && triggered()) on_activated();
}

bool SpriteButton::triggered() const {
  switch (trigger) {
    case ButtonTrigger::press: return pressed_on(*this);
    case ButtonTrigger::release: return released_on(*this);
    case ButtonTrigger::tap: return tapped_on(*this);
  }
  return false;
}

void SpriteButton::draw(Canvas& canvas) const {
  // Shrinks about the centre of the box, and must outlive both draws so that the caption stays on
  // the picture.
  const auto pressed = canvas.transformed(scaled_about(box().centre(), press_scale));
  draw_self(canvas);
  draw_caption(canvas);
}

}  // namespace parvaz
