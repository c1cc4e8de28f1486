// The effects that are one short-lived sprite.
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "weapons/register_weapons.hpp"

namespace parvaz {
namespace {

constexpr double flash_depth = -2;  // in front of what was hit

struct FlashRow {
  Kind kind;
  SpriteName sprite;
  int frames = 0;
  double smallest = 1;
  double largest = 1;
};

constexpr FlashRow flashes[]{
    {Kind::flash_a1_obj, "hit_flash"_sprite, 6, 0.2, 1},
    {Kind::flash_a2_obj, "hit_flash"_sprite, 7, 0.1, 1},
    {Kind::flash_a3_obj, "hit_flash"_sprite, 7, 0.1, 0.8},
    {Kind::flash_a4_obj, "hit_flash"_sprite, 8, 0.1, 0.8},
    {Kind::fx_rad_obj, "radiance"_sprite, 15},
    {Kind::particl_follow, "trail_puff"_sprite, 15},
    {Kind::particl_follow11, "trail_puff"_sprite, 15},
};

// Plays its sprite once, over the frames of its row, at some size and angle.
class Flash final : public Instance {
 public:
  Flash(const Spawn& spawn, const FlashRow& row) : Instance(spawn) {
    sprite = row.sprite;
    depth += flash_depth;
    scale = Vec2{1, 1} * game.cosmetic_random.real(row.smallest, row.largest);
    angle = game.cosmetic_random.real(360);
    animation_speed = frame_count() / (row.frames + 1.0);
    life.start(row.frames);
  }

 private:
  Timer life{*this, [this] { destroy(); }};
};

// `ex_flash_bj`: shrinks away from a random size.
class ShrinkingFlash final : public Instance {
 public:
  explicit ShrinkingFlash(const Spawn& spawn) : Instance(spawn) {
    sprite = "blast_flash"_sprite;
    depth += flash_depth;
    scale = Vec2{1, 1} * game.cosmetic_random.real(0.8, 2.5);
  }

 private:
  static constexpr Vec2 shrinkage{0.1, 0.1};  // a frame

  void on_step() override {
    scale -= shrinkage;
    if (scale.x <= 0) destroy();
  }
};

}  // namespace

void register_flashes(Registry& registry) {
  registry.add_rows<Flash>(flashes);
  registry.add<ShrinkingFlash>(Kind::ex_flash_bj);
}

}  // namespace parvaz
