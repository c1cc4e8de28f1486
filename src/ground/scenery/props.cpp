// Things that stand about until a blast reaches them. Most go up with a blast of their own, which may set off
// the next.
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/death_effects.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/scenery/scenery.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

using enum Kind;

// A row without `destroyed_by`, such as the one for `ancient_columns`, registers no contact, so
// nothing in `Prop` destroys it.
struct PropRow {
  Kind kind;
  SpriteName sprite;
  std::span<const Kind> destroyed_by;
  std::span<const DeathEffect> effects;
  // Taken as a prefix of `four_bursts`, so 2 means its first two entries; a number above that
  // array's length would read past its end.
  std::size_t bursts = 0;  // how many of `four_bursts` come on top
  std::optional<Fx> particles;
};

constexpr Kind blast_zones[]{ex5_obj};
constexpr Kind any_explosive[]{ex5_obj, bomb, racket_obj};

constexpr DeathEffect stall_end[]{{ex_sky_raket1}};
constexpr DeathEffect water_tank_end[]{{ex_sky_raket1, {0, 30}}};
constexpr DeathEffect tent_end[]{{part_ex, {-50, -10}}, {fire_obj, {50, 10}}};
// The pump leaves an `ex5_obj`, the kind that both lists above name, so one pump can destroy the
// props it reaches, and another pump among them carries on the chain.
constexpr DeathEffect pump_end[]{{ex5_obj, {0, 30}}};
constexpr DeathEffect wreck_end[]{{ex_sky_raket2, {0, 10}}};
constexpr DeathEffect cistern_end[]{
    {part_ex, {-10, 0}}, {part_ex, {10, 0}}, {ex_sky_raket1, {}, {-60, 0}}, {ex_sky_raket2, {}, {0, -60}}};

// clang-format off
constexpr PropRow props[]{
    {decor_1,       "market_stall"_sprite,    any_explosive, stall_end},
    {decor_11,      "village_tank"_sprite,    any_explosive, water_tank_end},
    {decor_111,     "nomad_tent"_sprite,      any_explosive, tent_end},
    {decor_13,      "petrol_pump"_sprite,     any_explosive, pump_end, 0, Fx::flare_up},
    {tank_dkor1,    "rusty_tank"_sprite,      blast_zones,   wreck_end, 1},
    {tank_dkor11,   "beheaded_tank"_sprite,   blast_zones,   wreck_end, 4},
    {tank_dkor112,  "sunken_tank"_sprite,     blast_zones,   wreck_end, 2},
    {truk_1_empty,  "rusty_truck"_sprite,     any_explosive, wreck_end, 4},
    {truk_1_empty1, "rusty_tanker"_sprite,    any_explosive, wreck_end},
    {object647,     "ancient_columns"_sprite},
    {object712,     "village_well"_sprite},
};
// clang-format on
constexpr PropRow cistern{
    .kind = decor_11_o_1, .sprite = "cistern"_sprite, .effects = cistern_end, .bursts = 4};

class Prop : public Scenery {
 public:
  Prop(const Spawn& spawn, const PropRow& prop_row) : Scenery(spawn, prop_row.sprite), row(prop_row) {
    for (const Kind family : row.destroyed_by) on_contact(family, [this](Instance&) { destroy(); });
  }

 private:
  // Runs whether a contact in `Prop` or wear in `Cistern` ended it, so both leave what their row
  // lists.
  void on_destroy() override {
    leave_effects(*this, row.effects);
    leave_effects(*this, std::span{four_bursts}.first(row.bursts));
    if (row.particles) fx_burst(game, *row.particles, position);
    leave_remains();
  }

  // Kept by reference: the row has to outlive the prop, as the constants `props` and `cistern` do.
  const PropRow& row;
};

// `decor_11_o_1`: the one prop that has to be worn down.
class Cistern final : public Prop, public Health {
 public:
  // The cistern's row has no `destroyed_by`, so the base constructor registers nothing that would
  // destroy it at the first touch; the contact below takes one `joon` a call instead.
  explicit Cistern(const Spawn& spawn) : Prop(spawn, cistern) {
    on_contact({bomb, ex5_obj}, [this](Instance&) { --joon; });
  }

 private:
  static constexpr double cracked_below = 60;

  void on_step() override {
    // The step, not the contact, acts on the wear: at 60 it still shows frame 0, at 59 frame 1,
    // and at 0 it is destroyed.
    frame = joon < cracked_below ? 1 : 0;
    if (joon < 1) destroy();
  }
};

struct FlimsyRow {
  Kind kind;
  SpriteName sprite;
  double joon;
  Spread flight;  // frames
  bool falls;     // after that flight; otherwise it is gone
};

constexpr FlimsyRow flimsy_props[]{{nardeh1, "railing"_sprite, 50, {5, 10}, false},
                                   {statar_top_obj, "road_sign"_sprite, 10, {2, 10}, true}};

// Something light that a blast zone flings into the air.
class FlimsyProp final : public Scenery, public Health {
 public:
  FlimsyProp(const Spawn& spawn, const FlimsyRow& flimsy_row)
      : Scenery(spawn, flimsy_row.sprite), Health{flimsy_row.joon}, row(flimsy_row) {
    depth = loose_prop_depth(game);
    on_contact(ex5_obj, [this](Instance&) {
      // `std::exchange` hands back the old `fire`, so only the first contact starts the timer and
      // a zone that goes on touching cannot fling it again.
      if (!std::exchange(fire, true)) take_off.start(1);
    });
    on_contact(t2_obj, [this](Instance&) {
      // Only on the way down, as y grows downwards: a sign that stands on the ground or has just
      // been flung up is left alone.
      if (speed_y() > 0) shatter();
    });
  }

 private:
  void fling() {
    flight.start(row.flight.draw(random));
    const double direction = random.pick({45, 90, 135});
    set_motion(direction, random.real(2, 5));
  }

  // A railing is gone when its 5 to 10 frames are over. A road sign gets gravity after 2 to 10,
  // comes down and ends in `shatter` when it meets a `t2_obj`.
  void end_flight() {
    if (!row.falls) return destroy();
    gravity = 1;
  }

  void shatter() {
    destroy();
    game.particles.effect(Effect::explosion, position, effect_size::small, rgb(0xFFB693));
  }

  const FlimsyRow& row;
  bool fire = false;  // a blast has reached it
  Timer take_off{*this, [this] { fling(); }};
  Timer flight{*this, [this] { end_flight(); }};
};

// `flag`: the older vehicles ask for one, and it is gone before it is seen.
class Flag final : public Instance {
 public:
  explicit Flag(const Spawn& spawn) : Instance(spawn) { destroy(); }
};

}  // namespace

void register_scenery_props(Registry& registry) {
  registry.add_rows<Prop>(props);
  // Its row is built into the constructor, so it is added by itself and not with `props`.
  registry.add<Cistern>(cistern.kind);
  registry.add_rows<FlimsyProp>(flimsy_props);
  registry.add<Flag>(flag);
}

}  // namespace parvaz
