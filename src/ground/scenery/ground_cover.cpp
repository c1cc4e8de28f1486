// What strews the ground with grass and small things.
#include "core/kinds.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/random.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/scenery/scenery.hpp"
#include "ground/terrain/battlefield.hpp"
#include "ground/terrain/depths.hpp"
#include "ground/terrain/landscape.hpp"
#include "ground/terrain/strips.hpp"

namespace parvaz {
namespace {

constexpr SpriteName decorations[]{"itemdecor__1_"_sprite,  "itemdecor__2_"_sprite,  "itemdecor__3_"_sprite,
                                   "itemdecor__4_"_sprite,  "itemdecor__5_"_sprite,  "itemdecor__6_"_sprite,
                                   "itemdecor__7_"_sprite,  "itemdecor__8_"_sprite,  "itemdecor__9_"_sprite,
                                   "itemdecor__10_"_sprite, "itemdecor__11_"_sprite, "itemdecor__12_"_sprite};

// A random place in the area, lowered onto the ground if it is in the air. None on water or at the runway.
std::optional<Vec2> dry_place(const Battlefield& field, Random& random, const Rect& area) {
  constexpr double clearance = 40;  // pixels
  Vec2 place{random.real(area.left, area.right), random.real(area.top, area.bottom)};
  place.y = std::max(place.y, field.surface_at(place.x) + 2);
  const bool wet = field.is_water(place.x - clearance) || field.is_water(place.x + clearance);
  const bool paved = field.runway && field.runway->grown(clearance).contains(place);
  return wet || paved ? std::nullopt : std::optional{place};
}

// `generatlayer2`: stones, scrub and litter all over the ground of a low room.
class DecorationLayer final : public Scenery {
 public:
  explicit DecorationLayer(const Spawn& spawn) : Scenery(spawn, {}) {
    depth = ground_depth - 1;
    const Battlefield field{world.room_plan()};
    for (double left = count.draw(random); left > 0; --left) {
      if (const auto place = dry_place(field, random, {0, band.low, world.room_size().x, band.high})) {
        items.push_back({random.pick(decorations), *place});
      }
    }
  }

 private:
  static constexpr Spread count{15, 50};
  static constexpr Spread band{1142, 1307};

  struct Item {
    SpriteName look;
    Vec2 place;
  };

  void draw(Canvas& canvas) const override {
    for (const auto& [look, place] : items) canvas.sprite(look, place, {.color = tint});
  }

  std::vector<Item> items;
};

// `creat_alaf`: sows grass along the western ground of a tall room.
class GrassSower final : public Instance {
 public:
  explicit GrassSower(const Spawn& spawn) : Instance(spawn) {
    const Battlefield field{world.room_plan()};
    for (int sown = 0; sown < tufts; ++sown) {
      if (const auto place = dry_place(field, random, meadow)) world.spawn(Kind::tree_1_no_al_1, *place);
    }
  }

 private:
  static constexpr int tufts = 200;
  static constexpr Rect meadow{-2, 1845, 5498, 1920};
};

// `online_groud1_obj`: a solid piece of ground with a few plants on it, placed by its top left corner.
class GrassyGround final : public Instance {
 public:
  explicit GrassyGround(const Spawn& spawn) : Instance(spawn) {
    depth = ground_depth;
    set_mask(Rect::at({}, size));
    anchor_as_solid();
    for (int grown = 0; grown <= random.real(most_plants); ++grown) {
      const Kind plant = random.pick({Kind::alaf_1, Kind::alaf_1111, Kind::alaf_111});
      world.spawn(plant, position + Vec2{random.real(bed.x), random.real(bed.y)}, {.depth = depth - 1});
    }
  }

 private:
  static constexpr Vec2 size{400, 100};
  static constexpr Vec2 bed{399, 85};
  static constexpr int most_plants = 10;

  void draw(Canvas& canvas) const override { draw_ground(canvas, landscape_of(world.room_plan()), box()); }
};

}  // namespace

void register_ground_cover(Registry& registry) {
  registry.add<DecorationLayer>(Kind::generatlayer2);
  registry.add<GrassSower>(Kind::creat_alaf);
  registry.add<GrassyGround>(Kind::online_groud1_obj);
}

}  // namespace parvaz
