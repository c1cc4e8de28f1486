#include "weapons/effects/blast_zones.hpp"

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

constexpr Rect zone_mask = Rect::around({}, {100, 100});
constexpr int zone_frames = 10;
constexpr int long_zone_frames = 20;

// Health taken in each frame of contact.
constexpr double vehicle_damage = 5;
constexpr double vehicle_damage_in_helicopter_missions = 1;
constexpr double helicopter_damage = 2;
constexpr double jet_damage = 0.25;

constexpr double ring_radius = 60;  // pixels at scale 1
constexpr double ring_first_scale = 0.3;
constexpr double ring_growth = 0.4;         // a frame
constexpr double ring_fade = 0.01;          // a frame
constexpr double ring_end_margin = 0.0999;  // a ring a whole tenth short of its final scale grows once more
constexpr double ring_depth = 160;          // behind the ground, so that only its upper half shows there

constexpr Color ring_haze = rgb(0xFFE9C4);

struct Edge {
  double radius;
  Color color;
};

void draw_band(Canvas& canvas, Vec2 centre, Edge inner, Edge outer) {
  constexpr std::size_t segments = 60;
  std::array<ColoredPoint, 2 * (segments + 1)> sides;
  for (std::size_t index = 0; index <= segments; ++index) {
    const Vec2 outward = polar(1, 360.0 * static_cast<double>(index) / segments);
    sides[2 * index] = {centre + outward * inner.radius, inner.color};
    sides[2 * index + 1] = {centre + outward * outer.radius, outer.color};
  }
  canvas.strip(sides);
}

// The unseen, short-lived area of a blast. Most targets take their damage from it by their own contact rules.
// Its life is counted in frames of contacts, so that it harms as long when an impact makes it during the
// contacts, as most do, as when a step makes it.
class BlastZone : public Instance {
 public:
  BlastZone(const Spawn& spawn, int frames) : Instance(spawn), life(frames) {
    visible = false;
    set_mask(zone_mask);
  }

 private:
  void on_end_step() override {
    if (contact_frames() >= life) destroy();
  }

  int life;  // frames
};

// `ex5_obj`: the zone that explosions leave, which hurts vehicles and the player's aircraft itself.
class HarmfulBlastZone final : public BlastZone {
 public:
  explicit HarmfulBlastZone(const Spawn& spawn) : BlastZone(spawn, zone_frames) {
    on_contact(Kind::abrams_obj1, [this](Instance& vehicle) {
      hurt(vehicle,
           battle_state(game).hilecopter_truee ? vehicle_damage_in_helicopter_missions : vehicle_damage);
    });
    on_contact(Kind::hilecopter_obj, [](Instance& helicopter) { hurt(helicopter, helicopter_damage); });
    on_contact(Kind::obj_airplane, [](Instance& jet) { hurt(jet, jet_damage); });
  }
};

}  // namespace

ShockRing::ShockRing(const Spawn& spawn, double last_scale) : Instance(spawn), final_scale(last_scale) {
  set_mask(Rect{}.grown(ring_radius));
  scale = {ring_first_scale, ring_first_scale};
  depth = ring_depth;
}

void ShockRing::on_step() {
  scale += {ring_growth, ring_growth};
  alpha -= ring_fade;
  if (scale.x > final_scale - ring_end_margin) destroy();
}

// Bands, not a picture: the largest ring is as high as the screen, and nearly all of it is clear.
void ShockRing::draw(Canvas& canvas) const {
  const double radius = ring_radius * scale.x;
  const Edge crest{0.96 * radius, white.faded(0.55 * alpha)};
  draw_band(canvas, position, {0.8 * radius, ring_haze.faded(0)}, crest);
  draw_band(canvas, position, crest, {radius, white.faded(0)});
}

void register_blast_zones(Registry& registry) {
  registry.add<HarmfulBlastZone>(Kind::ex5_obj);
  registry.add<BlastZone>(Kind::ex5_obj2, long_zone_frames);
  for (const Kind variant : {Kind::ex5_obj3, Kind::ex5_obj4, Kind::ex5_obj5, Kind::ex5_obj6}) {
    registry.add<BlastZone>(variant, zone_frames);
  }
  for (const Kind ring :
       {Kind::moj_obj, Kind::moj_obj2, Kind::moj_obj3, Kind::moj_obj4, Kind::moj_obj5, Kind::moj_obj6}) {
    registry.add<ShockRing>(ring);
  }
}

}  // namespace parvaz
