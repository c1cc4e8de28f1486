/*
 * Takes an instance from its enrolment in the world to its removal, and gives it its timers,
 * animation and motion in between. Every change of life goes through `set_life`, which keeps the
 * world's count of instances in play correct. Timers and removal hooks link themselves into lists
 * that start in the instance, so they must live as long as it does. The contact handlers gathered
 * here are run by `ContactPass`.
 */
#include "engine/world/instance.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/property.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

const Property& Spawn::property(std::string_view name) const {
  return (options.properties ? *options.properties : Property::absent())[name];
}

Timer::Timer(Instance& owner_instance, std::function<void()> on_expiry)
    : owner(owner_instance), action(std::move(on_expiry)) {
  // Added at the tail, so timers count down in the order in which they were constructed.
  Timer** link = &owner.first_timer;
  while (*link) link = &(*link)->next;
  *link = this;
}

void Timer::start(double frames) {
  // At least one frame, because 0 means stopped: 0.4 becomes 1, and 2.5 becomes 3.
  frames_left = std::max(1, static_cast<int>(std::lround(frames)));
  armed_in_countdown = owner.world.countdown_running;
}

// Put at the head of the list, so hooks run in reverse order of construction, unlike timers.
RemovalHook::RemovalHook(Instance& owner, std::function<void()> on_removal)
    : action(std::move(on_removal)), next(std::exchange(owner.removal_hooks, this)) {}

Instance::Instance(const Spawn& spawn)
    : game(spawn.game),
      world(spawn.game.world),
      random(spawn.game.random),
      kind(spawn.kind),
      position(spawn.at),
      previous_position(spawn.at),
      scale(spawn.options.scale),
      angle(spawn.options.angle),
      depth(spawn.options.depth) {
  world.enrol(*this);
}

bool Instance::is(Kind family) const {
  return world.descends(kind, family);
}

void Instance::destroy() {
  if (!alive()) return;
  // Marked as removed before any handler runs, so that a `destroy` called from one returns at
  // once.
  set_life(Life::removed);
  on_destroy();
  clean_up();
}

void Instance::discard() {
  if (!alive()) return;
  set_life(Life::removed);
  clean_up();
}

void Instance::suspend() {
  if (in_play()) set_life(Life::suspended);
}

void Instance::resume() {
  if (suspended()) set_life(Life::in_play);
}

void Instance::set_life(Life next) {
  // The difference is 1, 0 or -1: resuming adds one, suspending takes one away, and removing a
  // suspended instance changes nothing. It needs the old `life`, so it comes before the
  // assignment.
  world.adjust_count(kind, (next == Life::in_play) - in_play());
  life = next;
  if (life == Life::removed) world.release(*this);
}

void Instance::clean_up() {
  for (RemovalHook* hook = removal_hooks; hook; hook = hook->next) hook->action();
  on_clean_up();
}

void Instance::set_mask(Rect box) {
  set_mask(std::array<Vec2, 4>{
      {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}});
}

void Instance::set_mask(std::span<const Vec2> convex_outline) {
  own_mask.assign(convex_outline.begin(), convex_outline.end());
  // The outline is no part of the key, so without this `shape` would keep the old one.
  shape_key = {};
}

const Shape& Instance::shape() const {
  const ShapeKey key{sprite, scale, angle};
  // The position is not in the key, so plain motion costs no rebuild. A mask of its own wins over
  // the sprite's; with neither, the outline is empty.
  if (key != shape_key) {
    shape_key = key;
    const bool from_sprite = own_mask.empty() && sprite;
    placed_shape.assign(from_sprite ? game.sprites.get(sprite).mask : own_mask, scale, angle);
  }
  return placed_shape;
}

int Instance::frame_count() const {
  // Never below 1, since `animate` divides by it.
  return sprite ? std::max(1, game.sprites.get(sprite).frame_count) : 1;
}

void Instance::draw_self(Canvas& canvas) const {
  if (!sprite) return;
  canvas.sprite(
      sprite, position,
      {.frame = static_cast<int>(frame), .scale = scale, .angle = angle, .color = tint.faded(alpha)});
}

void Instance::on_contact(Kind family, ContactHandler handler) {
  // A family named again moves to the end of the handler order. `ContactPass` loops over this
  // vector while handlers run, so it must not change then.
  std::erase_if(contacts, [family](const Contact& contact) { return contact.family == family; });
  contacts.push_back({family, std::move(handler)});
}

void Instance::on_contact(std::initializer_list<Kind> families, const ContactHandler& handler) {
  for (const Kind family : families) on_contact(family, handler);
}

void Instance::anchor() {
  if (anchored || !alive()) return;
  anchored = true;
  world.note_anchored(*this);
}

void Instance::anchor_as_solid() {
  // Set first, so that the world sees a solid when `anchor` reports it.
  solid = true;
  anchor();
}

void Instance::count_down_timers() {
  const std::uint64_t countdown = world.countdown_running;
  const bool next_frame = world.registry.timer_order(kind) == Registry::TimerOrder::next_frame;
  // Stops as soon as an action removes or suspends the instance.
  for (Timer* timer = first_timer; timer && in_play(); timer = timer->next) {
    // For such kinds, a timer started with 1 by another timer's action waits for the next
    // countdown; for others it can still fire in this one if it comes later in the list.
    if (next_frame && timer->armed_in_countdown == countdown) continue;
    if (timer->frames_left > 0 && --timer->frames_left == 0) timer->fire();
  }
}

void Instance::animate() {
  if (animation_speed == 0) return;
  frame += animation_speed;
  const double count = frame_count();
  if (frame >= 0 && frame < count) return;
  // Wraps both ways and keeps the fraction: with 4 frames, 4.25 becomes 0.25 and -0.5 becomes 3.5.
  frame -= count * std::floor(frame / count);
  on_animation_end();
}

void Instance::move() {
  // Friction acts before gravity, and both before the motion, so a resting instance with gravity
  // 0.5 already moves half a pixel in its first frame.
  if (friction != 0 && speed() != 0) set_speed(approach(speed(), 0, friction));
  if (gravity != 0) set_velocity(velocity() + polar(gravity, gravity_heading));
  position += velocity();
}

}  // namespace parvaz
