/*
 * Turns touches and the wheel into a scroll offset that is zero or negative. Each step handles the
 * touch first, then wheel and coasting if no drag is left, then limits the target and eases the
 * shown offset toward it. Taps are reported by where the touch went down, so a small slip does not
 * change the choice.
 */
#include "core/ui/scroller.hpp"

#include "core/ui/palette.hpp"
#include "engine/input/input.hpp"

namespace parvaz {
namespace {

constexpr double slowest_fling = 0.2;  // units a frame
constexpr double wheel_notch = 120;    // units
constexpr double shortest_thumb = 40;

}  // namespace

void Scroller::step(const Input& input, const Rect& view_box, double content_length) {
  view = view_box;
  length = content_length;
  follow_touch(input);
  if (!drag) {
    // The wheel counts if the pointer is over the list or has no known position.
    if (const auto mouse = input.hover(); !mouse || view.contains(*mouse))
      (tuning.wheel_flings ? velocity : target) += input.wheel() * wheel_notch;
    target += velocity;
    velocity *= tuning.friction;
    if (std::abs(velocity) < slowest_fling) velocity = 0;
  }
  // A 1000 long list in a 400 long view stays between -600 and 0; one that fits stays at 0.
  target = std::clamp(target, lowest_offset(), 0.0);
  shown = mix(shown, target, tuning.follow);
}

void Scroller::follow_touch(const Input& input) {
  const Touch& touch = input.touch();
  tapped.reset();
  just_grabbed = touch.pressed && view.contains(touch.position);
  if (just_grabbed) drag = Grip{.start = touch.position, .last = along(touch.position)};
  if (!drag) return;

  if (touch.held || touch.released) {
    const double moved = along(touch.position) - drag->last;
    drag->last += moved;
    drag->travel += std::abs(moved);
    target += moved;
    // Only a held touch sets the speed, so the last such movement is what carries on after
    // release.
    if (touch.held) velocity = std::clamp(moved, -tuning.max_fling, tuning.max_fling);
  }
  // Must come before the drag is dropped, since pressed_point() reads its start and travel.
  if (touch.released) tapped = pressed_point();
  // Also ends a drag whose touch a popup has taken, which is never seen to be released.
  if (!touch.held) drag.reset();
}

Vec2 Scroller::origin() const {
  return view.top_left() + (tuning.axis == ScrollAxis::horizontal ? Vec2{shown, 0} : Vec2{0, shown});
}

std::optional<Vec2> Scroller::pressed_point() const {
  if (!drag || drag->travel >= tuning.tap_travel) return std::nullopt;
  // With the view's top at 100 and 250 scrolled past, a touch at 180 is at 180 - (100 - 250) = 330
  // in the content.
  return drag->start - origin();
}

void Scroller::reset() {
  shown = target = velocity = 0;
}

void Scroller::draw_bar(Shapes& shapes, const Rect& track) const {
  // Also keeps the divisions below from meeting zero.
  if (lowest_offset() >= 0) return;
  const double room = along(track.size());
  const double thumb = std::min(room, std::max(shortest_thumb, room * along(view.size()) / length));
  // For a 400 view, a 1000 list and a 400 track, the thumb is 160 long; at offset -300 of -600 it
  // starts at 120.
  const double start = (room - thumb) * clamp01(shown / lowest_offset());
  const Rect box = tuning.axis == ScrollAxis::horizontal
                       ? Rect::at({track.left + start, track.top}, {thumb, track.height()})
                       : Rect::at({track.left, track.top + start}, {track.width(), thumb});
  const double radius = std::min(track.width(), track.height()) / 2;
  shapes.rounded_rect(track, radius, Palette::night.faded(0.7));
  shapes.rounded_rect(box, radius, Palette::gold_face);
}

}  // namespace parvaz
