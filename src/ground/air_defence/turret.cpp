/*
 * Runs the firing clock, recoil and drawing that turning guns share, and ties a gun to its host.
 * The trigger restarts itself after each try, and derived classes decide what is fired and how
 * long to wait. TurretSeat holds its gun by handle, so it copes with one that is already gone.
 */
#include "ground/air_defence/turret.hpp"

#include <limits>

#include "battle/battle_state.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {
namespace {

constexpr Spread first_delay{5, 10};  // frames
constexpr int recoil_frames = 3;
constexpr Vec2 turret_size{40, 40};

}  // namespace

Turret::Turret(const Spawn& spawn, SpriteName picture, double size) : Instance(spawn), look(picture) {
  scale = {size, size};
  // next_delay() is pure virtual here and cannot be called during construction, so the first wait
  // has its own spread.
  trigger.start(first_delay.draw(random));
}

void Turret::pull_trigger() {
  if (!inactive(game)) try_to_fire();
  // Restarted even when play is frozen, or the gun would never fire again.
  trigger.start(next_delay());
}

Vec2 Turret::discharge(double muzzle_length) {
  recoil.start(recoil_frames);
  return position + laying.muzzle(muzzle_length);
}

double Turret::gap_to(const Instance& other) const {
  return gap(Rect::around(position, turret_size * scale), other.box());
}

double Turret::gap_to(Kind target) const {
  const Instance* nearest = world.nearest(target, position);
  return nearest ? gap_to(*nearest) : std::numeric_limits<double>::infinity();
}

void Turret::draw(Canvas& canvas) const {
  canvas.sprite(look, position,
                {.frame = recoil.running() ? 1 : 0,
                 .scale = scale * Vec2{laying.facing, 1},
                 .angle = laying.angle,
                 .color = tint.faded(alpha)});
}

void TurretSeat::mount(Kind turret, Vec2 offset) {
  mount(host.world.spawn(turret, host.position + offset));
}

void TurretSeat::mount(Instance* turret) {
  seated = turret;
  if (!turret) return;
  turret->depth = host.depth + 1;
  turret->tint = host.tint;
}

void TurretSeat::carry(Vec2 offset) const {
  if (Instance* turret = seated.get()) turret->position = host.position + offset;
}

void TurretSeat::clear() const {
  // A suspended turret has to be found as well, or it would outlive its host.
  if (Instance* turret = seated.get_even_suspended()) turret->destroy();
}

}  // namespace parvaz
