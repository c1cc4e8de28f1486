// Grass and trees.
#include <optional>

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/scenery/scenery.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

enum class PlantDepth {
  as_placed,
  by_height,  // before everything else, and the lower before the higher
  foreground,
};

struct Sway {
  Spread pace;      // 1 is a swing to and fro in `sway_frames`
  double bend = 0;  // how far its top leans, for each pixel of height
  bool either_way = false;
};

// What a blast zone does to a tree. An ordinary zone does it too.
struct Blasted {
  enum Fate { burns, falls } fate;
  Kind zone;
};

struct PlantRow {
  Kind kind;
  SpriteName sprite;
  PlantDepth depth = PlantDepth::as_placed;
  std::optional<Spread> size;  // in place of the room's
  bool mirrors = false;        // half of them
  bool any_frame = false;
  Sway sway;
  Spread lean;  // degrees
  std::optional<Blasted> blasted;
};

constexpr double sway_frames = 110;
constexpr int burnt_frame = 1;
constexpr Spread fall_delay{10, 55};  // frames

constexpr PlantRow tree(Kind kind, SpriteName sprite, Spread size, Spread pace, Blasted blasted) {
  return {kind, sprite, PlantDepth::as_placed, size, true, false, {pace, 0.025}, {0, 2}, blasted};
}

constexpr PlantRow pine(Kind kind, SpriteName sprite, Kind zone) {
  return tree(kind, sprite, {0.3, 0.8}, {0.2, 1}, {Blasted::burns, zone});
}

// clang-format off
constexpr PlantRow plants[]{
    {.kind = Kind::alaf_1, .sprite = "dry_grass"_sprite},
    {.kind = Kind::alaf_111, .sprite = "poppies"_sprite},
    {.kind = Kind::alaf_1111, .sprite = "meadow_grass"_sprite},
    {.kind = Kind::tree_alaf1, .sprite = "shrub"_sprite, .depth = PlantDepth::by_height},
    {.kind = Kind::tree_1_no_al_1, .sprite = "grass_tuft"_sprite, .depth = PlantDepth::by_height,
     .size = Spread{0.3, 1}, .any_frame = true},
    {.kind = Kind::tree_1_no, .sprite = "reeds"_sprite, .depth = PlantDepth::by_height,
     .sway = {.pace = {0.5, 1.1}, .bend = 0.11, .either_way = true}},
    {.kind = Kind::alaf_11, .sprite = "tall_grass"_sprite, .depth = PlantDepth::foreground,
     .size = Spread{0.3, 1}, .mirrors = true, .sway = {.pace = {1}, .bend = 0.14}},
    pine(Kind::tree_kaj, "fir"_sprite, Kind::ex5_obj3),
    pine(Kind::tree_kaj1, "blue_spruce"_sprite, Kind::ex5_obj4),
    pine(Kind::tree_kaj2, "cypress"_sprite, Kind::ex5_obj5),
    pine(Kind::tree_kaj3, "stone_pine"_sprite, Kind::ex5_obj6),
    tree(Kind::tree2_obj, "date_palm"_sprite, {0.6, 1}, {0.3, 1.1}, {Blasted::falls, Kind::ex5_obj}),
    tree(Kind::tree2_obj6, "plane_tree"_sprite, {0.3, 0.8}, {0.6, 1}, {Blasted::falls, Kind::ex5_obj6}),
};
// clang-format on

// No two of a kind look quite alike. The wind bends one picture about its foot, so swaying needs no frames.
class Plant final : public Scenery {
 public:
  Plant(const Spawn& spawn, const PlantRow& plant_row) : Scenery(spawn, plant_row.sprite), row(plant_row) {
    if (row.depth == PlantDepth::by_height) depth = -position.y;
    if (row.depth == PlantDepth::foreground) depth = loose_prop_depth(game);
    if (row.size) scale = Vec2{1, 1} * row.size->draw(random);
    if (row.mirrors) scale.x *= random.pick({-1, 1});
    if (row.any_frame) frame = random.whole(0, frame_count() - 1);
    if (row.sway.either_way) sway_pace *= random.pick({-1, 1});
    angle += row.lean.draw(random);
    if (row.blasted) on_contact({Kind::ex5_obj, row.blasted->zone}, [this](Instance&) { on_blast(); });
  }

 private:
  void on_blast() {
    if (row.blasted->fate == Blasted::falls) return falling.start(fall_delay.draw(random));
    if (frame == burnt_frame) return;
    frame = burnt_frame;
    fx_create(game, Fx::small_blast, position);
  }

  void on_step() override { sway_phase += sway_pace * 360 / sway_frames; }

  void on_destroy() override {
    if (!row.blasted || row.blasted->fate != Blasted::falls) return;
    game.particles.clear_effects();
    world.spawn(Kind::fire_pat, position);
    leave_remains();
  }

  void draw(Canvas& canvas) const override {
    // A shear is vertical; a quarter turn around it makes it horizontal.
    const auto turned = canvas.transformed({.at = position, .angle = 90});
    const auto bent = canvas.sheared(row.sway.bend * sin_deg(sway_phase));
    canvas.sprite(sprite, {}, {.frame = frame, .scale = scale, .angle = angle - 90, .color = tint});
  }

  const PlantRow& row;
  double sway_pace = row.sway.pace.draw(random);
  double sway_phase = position.x;  // degrees; the wind runs through a row of plants as a wave
  Timer falling{*this, [this] { destroy(); }};
};

}  // namespace

void register_plants(Registry& registry) {
  registry.add_rows<Plant>(plants);
}

}  // namespace parvaz
