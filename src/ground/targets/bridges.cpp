// The viaduct that falls with its key spans, and the road bridge that vehicles cross.
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"

namespace parvaz {
namespace {

constexpr SpriteName fallen_span = "viaduct_span_wreck"_sprite;

// `pol_hadaf_1`: the span that the player must hit. The munition's own blast shows the hit.
class KeySpan final : public Target {
 public:
  explicit KeySpan(const Spawn& spawn) : Target(spawn, "viaduct_key_span"_sprite, building_depth - 1) {
    counted.take();
    take_hits(hits);
  }

 private:
  static constexpr HitRule hits[]{{.by = Kind::bomb, .hitter = Hitter::explodes, .fatal = true},
                                  {.by = Kind::ex5_obj, .fatal = true},
                                  {.by = Kind::racket_obj, .hitter = Hitter::explodes, .fatal = true}};

  void on_destroy() override { leave_ruin(fallen_span); }
};

// `pol_hadaf_2`: a span that stands for as long as any key span does.
class PlainSpan final : public Target {
 public:
  explicit PlainSpan(const Spawn& spawn) : Target(spawn, "viaduct_span"_sprite, building_depth) {
    next_look.start(look_period);
  }

 private:
  static constexpr int look_period = 5;  // frames
  static constexpr Spread collapse_delay{5, 15};

  void look_for_key_spans() {
    if (world.exists(Kind::pol_hadaf_1)) return next_look.start(look_period);
    Random& chance = game.cosmetic_random;
    game.particles.effect(Effect::firework, position + Vec2{chance.real(30), 0}, chance.pick({0.0, 1.0, 1.5}),
                          white);
    collapse.start(collapse_delay.draw(random));
  }

  void on_destroy() override { leave_ruin(fallen_span); }

  Timer next_look{*this, [this] { look_for_key_spans(); }};
  Timer collapse{*this, [this] { destroy(); }};
};

// `dakal31`: its origin is on the roadway. It breaks, and stays broken.
class RoadBridge final : public Target {
 public:
  explicit RoadBridge(const Spawn& spawn) : Target(spawn, "road_bridge"_sprite, building_depth) {
    game.state<GroundWar>().poll_abor = false;
    deck = world.create<Instance>(Kind::bridge_deck, position);
    deck->set_mask({-box().width() / 2, 0, box().width() / 2, deck_thickness});
    count_after(counted_after);
    take_hits(hits);
  }

 private:
  static constexpr int counted_after = 5;  // frames
  static constexpr double deck_thickness = 12;
  static constexpr int broken = 1;
  static constexpr DamageBand bands[]{{40, 60, broken}, {-DamageBand::open, 40, broken}};
  static constexpr HitRule hits[]{{Kind::bomb, 50, Hitter::explodes},
                                  {Kind::ter_air, 0, Hitter::destroyed},
                                  {Kind::obj_airplane, 50},
                                  {Kind::zed_have_obj, 20},
                                  {Kind::racket_obj, 20, Hitter::explodes}};

  void on_step() override {
    show_damage(bands);
    if (frame != broken) return;
    game.state<GroundWar>().poll_abor = true;
    counted.give_back();
    if (deck) deck->destroy();
  }

  Handle<> deck;  // the unseen roadway that bears vehicles
};

}  // namespace

void register_bridges(Registry& registry) {
  registry.add<KeySpan>(Kind::pol_hadaf_1);
  registry.add<PlainSpan>(Kind::pol_hadaf_2);
  registry.add<RoadBridge>(Kind::dakal31);
}

}  // namespace parvaz
