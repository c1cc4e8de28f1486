/*
 * Builds the solid ground and the mountains. Tiles and slabs hang their masks below the middle of
 * their top and anchor as solids; a mountain uses the plain anchor and destroys the listed kinds
 * on contact. Its picture and scale come from a MountainForm, which can also find the foot to
 * stand it on.
 */
#include "ground/terrain/obstacles.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/property.hpp"
#include "engine/world/world.hpp"
#include "ground/terrain/battlefield.hpp"
#include "ground/terrain/depths.hpp"
#include "ground/terrain/landscape.hpp"
#include "ground/terrain/strips.hpp"

namespace parvaz {
namespace {

constexpr Color dust = rgb(0xFFBC79);
constexpr Vec2 usual_slab{400, 100};

// Half the width and the height of each picture above its foot, at scale 1.
constexpr Vec2 peak_reach{345, 480};
constexpr Vec2 massif_reach{445, 360};

Vec2 reach_of(bool massif) {
  return massif ? massif_reach : peak_reach;
}

}  // namespace

GroundTile::GroundTile(const Spawn& spawn) : Instance(spawn) {
  depth = ground_depth;
  visible = false;
  // One unit each way, so the scale alone gives the column its width and height in pixels.
  set_mask({-0.5, 0, 0.5, 1});
  anchor_as_solid();
  on_contact(Kind::ter_air, [this](Instance& bullet) {
    game.particles.effect(Effect::smoke_up, bullet.position, effect_size::small, dust);
    bullet.destroy();
  });
}

GroundSlab::GroundSlab(const Spawn& spawn) : Instance(spawn) {
  const Vec2 size = spawn.property("size").point().value_or(usual_slab);
  depth = ground_depth;
  set_mask({-size.x / 2, 0, size.x / 2, size.y});
  anchor_as_solid();
}

void GroundSlab::draw(Canvas& canvas) const {
  draw_ground(canvas, landscape_of(world.room_plan()), box());
}

// The shape is set before the height because it picks the default: 360 for a massif, 480 for a
// peak.
MountainForm::MountainForm(const Property& table)
    : x(table["x"].number()),
      massif(table["shape"].text() == "massif"),
      height(table["height"].number(reach_of(massif).y)) {}

double MountainForm::half_width() const {
  // Keeps the picture's proportions: a peak 240 high reaches 172.5 to each side.
  return height * reach_of(massif).x / reach_of(massif).y;
}

Vec2 MountainForm::foot(const Battlefield& field) const {
  constexpr int probes_each_side = 8;
  double lowest = 0;
  for (int probe = -probes_each_side; probe <= probes_each_side; ++probe) {
    // The greatest y is the lowest point. The probes run from one side of the foot to the other,
    // both included.
    lowest = std::max(lowest, field.surface_at(x + half_width() * probe / probes_each_side));
  }
  return {x, lowest};
}

Mountain::Mountain(const Spawn& spawn) : Instance(spawn) {
  const MountainForm form{spawn.options.properties ? *spawn.options.properties : Property::absent()};
  const Landscape& landscape = landscape_of(world.room_plan());
  sprite = form.massif ? landscape.massif : landscape.peak;
  scale = Vec2{1, 1} * (form.height / reach_of(form.massif).y);
  depth = mountain_depth;
  anchor();
  on_contact({Kind::obj_airplane, Kind::hilecopter_obj, Kind::mig23_obj, Kind::zed_have_obj,
              Kind::racket_hdaet_obj, Kind::big_bomb, Kind::ter_air},
             [](Instance& other) { other.destroy(); });
}

}  // namespace parvaz
