// What a level asks the player to destroy, and the markers that point things out.
#include "battle/actor_look.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr Vec2 marker_offset{0, -120};
constexpr Vec2 marker_scale{0.5, 0.4};
constexpr Vec2 fire_offset{0, 50};
constexpr int counted_after = 2;  // frames
constexpr double wrecked_below = 10;
// A tower or an oil installation is of no family that the end screens tally.
constexpr KillReward reward{.score = 4, .coins = 15};

struct MarkedTargetRow {
  Kind kind;
  SpriteName sprite;  // intact, wrecked
  int bound_to;       // the number of its own blast zone and shock ring
  double joon = 100;
  bool erupts = false;
};

constexpr MarkedTargetRow marked_targets[]{
    {Kind::dakal_level3, "relay_tower"_sprite, 2},
    {Kind::dakal_level3_1, "control_tower"_sprite, 3},
    {Kind::oil_level20, "gas_spheres"_sprite, 2, 100, true},
    {Kind::oil_level25, "refinery"_sprite, 6, 300},
};

void scorch(Target& target, Instance&) {
  fx_create(target.game, Fx::target_hit, target.position + fire_offset);
}

constexpr HitRule hits[]{{Kind::ex5_obj, 5, Hitter::passes, scorch}, {Kind::moj_obj, 1}};

// A tower or oil installation under a red marker. Only blasts hurt it, and it stays as a burning wreck.
class MarkedTarget final : public Target {
 public:
  MarkedTarget(const Spawn& spawn, const MarkedTargetRow& target_row)
      : Target(spawn, target_row.sprite, building_depth, {target_row.joon}), row(target_row) {
    marker = world.spawn(Kind::target_anime, position + marker_offset,
                         {.depth = depth - 1, .scale = marker_scale});
    if (marker) marker->tint = rgb(0xFF0000);
    count_after(counted_after);
    take_hits(hits, row.bound_to);
  }

 private:
  // The room sets it on the ground only after it has made its marker.
  void on_room_start() override {
    if (marker) marker->position = position + marker_offset;
  }

  void on_step() override {
    if (!wrecked && joon < wrecked_below) wreck();
  }

  // Its marker does for a pointer.
  void draw(Canvas& canvas) const override { draw_inked(canvas, *this, Inking::standing); }

  void wreck() {
    wrecked = true;
    frame = 1;
    if (row.erupts) fx_create(game, Fx::heavy_blast, position);
    play_wreck_sound(game);
    fx_create(game, Fx::damage_smoke, position + fire_offset, depth + 1);
    fx_create(game, Fx::target_fire, position + fire_offset);
    counted.give_back();
    pay(reward);
  }

  const MarkedTargetRow& row;
  Handle<> marker;
  bool wrecked = false;
};

// A still picture, which its maker places, tints and shows.
class Marker final : public Instance {
 public:
  Marker(const Spawn& spawn, SpriteName picture, int first_frame) : Instance(spawn) {
    sprite = picture;
    frame = first_frame;
  }
};

}  // namespace

void register_marked_targets(Registry& registry) {
  registry.add_rows<MarkedTarget>(marked_targets);
  registry.add<Marker>(Kind::target_anime, "target_marker"_sprite, 0);
  registry.add<Marker>(Kind::targ_ful1, "refuelling_marker"_sprite, 1);
  registry.add<Marker>(Kind::targ_ful11, "refuelling_marker"_sprite, 0);
}

}  // namespace parvaz
