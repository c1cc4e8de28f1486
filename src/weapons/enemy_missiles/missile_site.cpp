#include "weapons/enemy_missiles/missile_site.hpp"

#include <limits>

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/enemy_missiles/site_missiles.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {

struct MissileSiteRow {
  Kind kind;
  SpriteName sprite;
  Kind missile;
  double reach = 0;                                              // pixels between its box and the jet's
  double radar_floor = std::numeric_limits<double>::infinity();  // it sees the jet only above this y
  int reload = 0;                                                // frames; 0 for a single shot
  bool has_rail = false;  // its missile waits in the open, and it fires only when cleared
};

namespace {

constexpr int look_period = 5;     // frames
constexpr double site_depth = 79;  // it hides a missile that is still in its canister

constexpr MissileSiteRow sites[]{
    {.kind = Kind::s2_obj,
     .sprite = "rail_site"_sprite,
     .missile = Kind::s2_misil_obj,
     .reach = 1000,
     .has_rail = true},
    {.kind = Kind::s2_obj2,
     .sprite = "battery_site"_sprite,
     .missile = Kind::s6_misil_obj1,
     .reach = 1800,
     .radar_floor = 1203,
     .reload = 200},
    {.kind = Kind::s2_rol_obj1,
     .sprite = "hunter_site"_sprite,
     .missile = Kind::s2_ril_misil_obj1,
     .reach = 2100},
};

}  // namespace

MissileSite::MissileSite(const Spawn& spawn, const MissileSiteRow& site_row)
    : Instance(spawn), row(site_row), cleared(!row.has_rail) {
  sprite = row.sprite;
  depth = site_depth;
  if (row.has_rail) on_rail = world.spawn<SiteMissile>(row.missile, position);
  next_look.start(look_period);
}

// The room sets it on the ground only after it has made its missile.
void MissileSite::on_room_start() {
  if (on_rail) on_rail->position = position;
}

void MissileSite::watch() {
  if (!cleared || !jet_in_reach()) return next_look.start(look_period);
  fire();
  if (row.reload > 0) next_look.start(row.reload);
}

bool MissileSite::jet_in_reach() const {
  const Instance* jet = world.first(Kind::obj_airplane);
  return jet && jet->position.y < row.radar_floor && gap(box(), jet->box()) < row.reach;
}

void MissileSite::fire() {
  launch_cue(game, position);
  if (!row.has_rail) {
    world.spawn(row.missile, position);
  } else if (on_rail) {
    on_rail->launch();
  }
}

void register_missile_sites(Registry& registry) {
  registry.add_rows<MissileSite>(sites);
}

}  // namespace parvaz
