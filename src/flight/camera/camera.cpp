/*
 * Drives the battle view each frame: the subclass aims, usually moving `position` through
 * `follow`, then the size is eased, the centre kept inside the room and the result written to
 * `world.view`. Room start takes the same path with `cutting` set, which skips the easing. Apart
 * from this, a timer that restarts itself destroys strays.
 */
#include "flight/camera/camera.hpp"

#include "battle/view_bounds.hpp"
#include "core/angles.hpp"
#include "core/settings.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double lead = 220;  // px ahead of the point followed
constexpr double drop = 120;  // px below it
constexpr Vec2 follow_easing{1.0 / 20, 1.0 / 10};
constexpr int first_sweep_frames = 50;
constexpr int sweep_frames = 100;

}  // namespace

Camera::Camera(const Spawn& spawn, double size_easing) : Instance(spawn), easing(size_easing) {
  sweep_timer.start(first_sweep_frames);
}

bool Camera::zoom_enabled() const {
  return game.state<Settings>().zoom_on_off;
}

void Camera::on_room_start() {
  cutting = true;
  on_step();
  cutting = false;
}

void Camera::on_step() {
  aim();
  place_view();
}

void Camera::follow(Vec2 point, double heading) {
  const Vec2 goal = point + Vec2{points_left(heading) ? -lead : lead, drop};
  // With the goal 200 px across and 100 px down, both axes move 10 px this frame.
  position = cutting ? goal : position + (goal - position) * follow_easing;
}

void Camera::place_view() {
  const Vec2 size = mix(world.view.size(), world.default_view_size() * zoom_level, cutting ? 1 : easing);
  // The confined centre is stored back, so the next easing starts from what is shown.
  position = view_centre_within(position, size, world.room_size());
  world.view = Rect::around(position, size);
}

void Camera::sweep() {
  sweep_timer.start(sweep_frames);
  const Rect kept = battle_area(world.room_size());
  for (Instance& instance : world.all()) {
    if (instance.persistent || kept.contains(instance.position)) continue;
    // Instances that do not implement `SweepExempt` get no exemption; those that do are asked at
    // each sweep.
    const auto* exempt = dynamic_cast<const SweepExempt*>(&instance);
    if (!exempt || !exempt->exempt_from_sweep()) instance.destroy();
  }
}

}  // namespace parvaz
