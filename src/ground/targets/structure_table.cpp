// Every kind of structure.
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/structure.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

using Hits = std::vector<HitRule>;
using Deaths = std::vector<DeathEffect>;

// The left list is taken by value, so a named one such as any_blast or close_fires stays as it is
// when rows build on it. A bare braced list can't be an operand of +, which is why the rows spell
// out Hits{...} and Deaths{...}.
template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// ---- Health ----

constexpr double open = DamageBand::open;

// The line is a template argument because StructureRow::spent is a plain function pointer, which
// has no room for a number. A joon on the line still stands: a city block of 100 under below<40>
// survives three stray missiles at 20 each, which leave 40, and falls to the fourth.
template <int Line>
bool below(double joon) {
  return joon < Line;
}

template <int Line>
bool at_most(double joon) {
  return joon <= Line;
}

// Leaves out both ends, so ranges that meet, such as 40 to 70 and 70 to 80 for the fuel tank,
// never both apply.
bool between(const Target& target, double low, double high) {
  return target.joon > low && target.joon < high;
}

// These lists are built at start-up in the order they are written, so each has to stand above the
// lists and rows that use it.
const std::vector<DamageBand> worn{std::begin(usual_wear), std::end(usual_wear)};
// For the hangar and the bullet tank, which have no spent test and can go on below 40. The added
// band starts at -open because nothing stops joon from falling under 0.
const std::vector<DamageBand> worn_to_a_wreck = worn + std::vector<DamageBand>{{-open, 40, 3}};
// Stops at 10, as both rows that use it are spent below that.
const std::vector<DamageBand> headquarters_wear{{80, open, 0}, {50, 80, 1}, {10, 50, 2}};

// ---- Smoke ----

void black_smoke(Target& at, Vec2 reach, double size, EffectLayer layer = EffectLayer::below) {
  at.game.particles.effect(Effect::smoke_up, at.somewhere_within(reach), size, black, layer);
}

void barracks_smoke(Target& barracks) {
  if (between(barracks, 40, 60))
    black_smoke(barracks, {20, 0}, barracks.game.cosmetic_random.pick({0.0, 0.1, 0.2}));
}

void fuel_tank_smoke(Target& tank) {
  if (between(tank, 70, 80)) black_smoke(tank, {35, 0}, effect_size::small);
  if (between(tank, 40, 70)) black_smoke(tank, {35, 0}, tank.game.cosmetic_random.real(3));
}

void helicopter_smoke(Target& helicopter) {
  if (helicopter.joon >= 50) return;
  black_smoke(helicopter, {}, helicopter.game.cosmetic_random.pick({0.0, 0.1, 0.0}), EffectLayer::above);
}

void derrick_smoke(Target& derrick) {
  // The derrick's row has no spent test and no fatal hit, so once under 20 it goes on smoking at
  // each step.
  if (derrick.joon >= 20) return;
  derrick.game.particles.effect(Effect::smoke_up, derrick.somewhere_within({100, 10}), effect_size::medium,
                                rgb(0x0F0F0F), EffectLayer::below);
}

// ---- Hits ----

void hangar_bombed(Target& hangar, Instance& bomb) {
  // The damage is already off when an effect runs, so a hangar that had 100 stands at 0 here, and
  // bomb_flash shows its medium orange burst. The rule is also fatal, and destroy() follows this
  // effect.
  bomb_flash(hangar, bomb);
  play_explosion_sound(hangar.game);
  hangar.world.spawn(Kind::ex_sky_raket1, hangar.position);
}

void tower_rammed(Target& tower, Instance& jet) {
  tower.world.spawn(Kind::ex_sky_raket2, tower.position);
  play_explosion_sound(tower.game);
  // The jet can still be asked for its position, as take_hit destroys the hitter after the effect
  // has run.
  tower.world.spawn(Kind::ex_sky_raket1, jet.position);
}

constexpr HitRule gunfire{Kind::ter_air, 1, Hitter::destroyed, bullet_puff};
constexpr HitRule stray_missile{Kind::zed_have_obj, 20};

// Has no rule for Kind::bomb, so rows add their own; the cranes add none and lose nothing to the
// bomb itself. zone_damage sets how hard a blast zone bites, from 0.1 for the barracks to 10 for
// the command bunker.
Hits standard_hits(double zone_damage) {
  return {gunfire,
          {Kind::obj_airplane, 50, Hitter::destroyed, crash_fireball},
          stray_missile,
          {Kind::ex5_obj, zone_damage}};
}

Hits flashing_bomb(double damage, Hitter bomb = Hitter::passes) {
  return {{Kind::bomb, damage, bomb, bomb_flash}};
}

// A store goes up at the first touch, and its own blast zone sets off the next.
Hits first_touch(Hitter rocket = Hitter::passes, decltype(HitRule::effect) bombed = nullptr) {
  // All three rules are fatal, so joon plays no part and the rows need no spent test. bombed may
  // be null, since take_hit tests the effect before it calls it.
  return {{.by = Kind::bomb, .effect = bombed, .fatal = true},
          {.by = Kind::ex5_obj, .fatal = true},
          {.by = Kind::racket_obj, .hitter = rocket, .fatal = true}};
}

// These are the two kinds for which take_hits can add a numbered twin, so a row with bound_to 4
// answers ex5_obj, ex5_obj4, moj_obj and moj_obj4.
const Hits any_blast{{.by = Kind::ex5_obj, .fatal = true}, {.by = Kind::moj_obj, .fatal = true}};

// ---- Deaths ----

void bang(Target& target) {
  play_explosion_sound(target.game);
}

void clear_effects(Target& target) {
  target.game.particles.clear_effects();
}

void splinter(Target& crate) {
  // Has to come first: it clears the game's effects and not just this crate's, so it would take
  // the new smoke with it.
  clear_effects(crate);
  crate.game.particles.effect(Effect::smoke, crate.position, crate.game.cosmetic_random.real(3),
                              rgb(0xFFBC79));
}

void oil_smoke(Target& tank) {
  black_smoke(tank, {35, 0}, tank.game.cosmetic_random.real(6));
  for (int plume = 0; plume < 2; ++plume) black_smoke(tank, {}, effect_size::large, EffectLayer::above);
  tank.game.particles.effect(Effect::smoke, tank.position, effect_size::large, rgb(0x242424));
}

const Deaths four_fires{std::begin(four_bursts), std::end(four_bursts)};
const Deaths fires_abreast{{Kind::part_ex, {-10, 0}}, {Kind::part_ex, {10, 0}}};
const Deaths close_fires{{Kind::part_ex, {-2, 5}}, {Kind::part_ex, {3, -5}}};
const Deaths two_rings{{Kind::moj_obj}, {Kind::moj_obj}};
// The ex5_obj carries an explosion on, because first_touch rules take it as fatal. The moj_obj
// does the same for crates through any_blast.
const Deaths store_blast = close_fires + Deaths{{Kind::moj_obj}, {Kind::ex_sky_raket1}, {Kind::ex5_obj}};

// ---- The tables ----

// clang-format off
const StructureRow buildings[]{
    {.kind = Kind::build_green_obj1, .sprite = "barracks"_sprite, .wreck = "barracks_wreck"_sprite,
     .hits = standard_hits(0.1) + flashing_bomb(30, Hitter::destroyed),
     .bands = {{80, open, 0}, {70, 80, 1}, {40, 70, 2}, {-open, 40, 2}}, .smoke = barracks_smoke, .spent = below<1>},
    {.kind = Kind::build1_obj, .sprite = "town_house"_sprite, .wreck = "town_house_wreck"_sprite, .looks = 3,
     .hits = town_house_hits(), .check = town_house_check,
     .smoke = house_smoke, .spent = at_most<1>, .on_death = clear_effects,
     .death = {{Kind::part_ex}, {Kind::part_ex, {-30, 5}}, {Kind::part_ex, {-15, -5}}, {Kind::part_ex, {30, -10}},
               {Kind::ex_sky_raket1}, {Kind::ex5_obj}}},
    {.kind = Kind::build3_obj, .sprite = "city_block"_sprite, .wreck = "city_block_wreck"_sprite,
     .hits = standard_hits(1) + flashing_bomb(100), .bands = worn, .spent = below<40>},
    {.kind = Kind::build9_obj, .sprite = "hangar"_sprite, .wreck = "hangar_wreck"_sprite,
     .hits = standard_hits(1) + Hits{{Kind::bomb, 100, Hitter::passes, hangar_bombed, true}},
     .bands = worn_to_a_wreck, .death = four_fires},
    {.kind = Kind::magar1_obj, .sprite = "command_bunker"_sprite, .wreck = "command_bunker_wreck"_sprite,
     .counted_after = 2, .hits = standard_hits(10) + Hits{{Kind::bomb, 50}},
     .bands = headquarters_wear, .burns_below = 50, .spent = below<10>,
     .death = fires_abreast + Deaths{{Kind::ex_sky_raket1, {}, {60, 30}}}},
    {.kind = Kind::magar1_obj1, .sprite = "headquarters"_sprite, .wreck = "headquarters_wreck"_sprite,
     .counted_after = 2, .hits = standard_hits(1) + Hits{{Kind::bomb, 50}},
     .bands = headquarters_wear, .burns_below = 50, .spent = below<10>,
     .on_death = [](Target& target) { target.stop_counting_as_burning(); },
     .death = fires_abreast + Deaths{{Kind::ex_sky_raket1, {}, {-60, 0}}, {Kind::ex_sky_raket2, {}, {0, -60}}} + four_fires},
    {.kind = Kind::dakall_obj, .sprite = "radio_tower"_sprite, .wreck = "radio_tower_wreck"_sprite,
     .hits = {{Kind::bomb, 50}, {Kind::ex5_obj, 1}, {Kind::ter_air, 0, Hitter::destroyed},
              {Kind::obj_airplane, 50, Hitter::destroyed, tower_rammed}, stray_missile},
     .check = StructureRow::after_damaging_hits,
     .bands = {{90, open, 0}, {60, 90, 1}, {40, 60, 3}, {19, 40, 2}}, .spent = below<19>,
     .death = {{Kind::part_ex, {-50, -10}}, {Kind::fire_obj, {50, 10}}}},
};

// The bullet tank has neither a wreck nor a spent test: two bombs at 50 bring it from 100 to 0,
// and it stays standing in frame 3. The cranes have no bands, so they look whole until joon drops
// below 40.
const StructureRow industry[]{
    {.kind = Kind::boshk_2_obj, .sprite = "bullet_tank"_sprite,
     .hits = standard_hits(1) + flashing_bomb(50), .bands = worn_to_a_wreck},
    {.kind = Kind::palaeshgah_tanker_1, .sprite = "fuel_tank"_sprite, .wreck = "fuel_tank_wreck"_sprite,
     .counted_after = 0, .hits = standard_hits(1) + flashing_bomb(100),
     .bands = worn, .smoke = fuel_tank_smoke, .spent = below<40>, .on_death = oil_smoke,
     .death = {{Kind::ex_sky_raket1, {-20, 20}}, {Kind::part_ex, {-10, -5}}, {Kind::ex_sky_raket2, {5, -10}},
               {Kind::smok_khoramshar, {0, 50}}}},
    {.kind = Kind::jarsaghel_obj, .sprite = "harbour_crane"_sprite, .wreck = "harbour_crane_wreck"_sprite,
     .hits = standard_hits(1), .spent = below<40>, .death = {{Kind::ex_sky_raket_i, {0, 30}}}},
    {.kind = Kind::jarsaghel_obj1, .sprite = "gantry_crane"_sprite, .wreck = "gantry_crane_wreck"_sprite,
     .hits = standard_hits(1), .spent = below<40>, .death = {{Kind::ex_sky_raket_i}}},
};

// Kept out of the tables because it needs a class of its own. Its hits leave out Kind::bomb, which
// the OilDerrick constructor handles itself.
const StructureRow oil_derrick{
    .kind = Kind::oil_dakal_obj, .sprite = "oil_derrick"_sprite, .hits = {gunfire, stray_missile, {Kind::ex5_obj, 0.5}},
    .bands = {{80, open, 0}, {70, 80, 1}, {40, 70, 1}, {-open, 40, 2}}, .smoke = derrick_smoke};

// An empty depth asks for a random loose prop depth, while a row that leaves depth out gets
// building_depth. The transport helicopter wears down, two rockets at 50 taking it to 0; the
// others go at the first touch.
const StructureRow parked_aircraft[]{
    {.kind = Kind::mil8_obj, .sprite = "transport_helicopter"_sprite, .wreck = "transport_helicopter_wreck"_sprite,
     .counted_after = 0, .depth = ground_unit_depth, .animation_speeds = {0, 0.2, 0.5, 1},
     .hits = {{Kind::ex5_obj, 1}, {Kind::racket_obj, 50}},
     .check = 5, .smoke = helicopter_smoke, .spent = at_most<0>, .on_death = bang,
     .death = close_fires + two_rings + Deaths{{Kind::ex_sky_raket2, {16, 10}}, {Kind::ex_sky_raket1, {-10, 40}}},
     .tallied_as = KillCounter::a_helecop_des},
    {.kind = Kind::bell_obj_idl, .sprite = "light_helicopter"_sprite, .wreck = "light_helicopter_wreck"_sprite,
     .depth = ground_unit_depth, .hits = first_touch(),
     .on_death = [](Target& target) { sky_explosion(target.game, target.position); },
     .tallied_as = KillCounter::a_helecop_des},
    {.kind = Kind::shinlok_idl_obj, .sprite = "tandem_helicopter"_sprite, .wreck = "tandem_helicopter_wreck"_sprite,
     .depth = ground_unit_depth, .hits = first_touch(),
     .death = {{Kind::ex_sky_raket2, {0, 10}}, {Kind::part_ex, {-10, -5}}}, .tallied_as = KillCounter::a_helecop_des},
    {.kind = Kind::eroshin, .sprite = "parked_fighter"_sprite, .wreck = "parked_fighter_wreck"_sprite,
     .counted_after = 0, .depth = {}, .hits = first_touch(Hitter::passes, hit_with_a_bang),
     .death = Deaths{{Kind::part_ex, {-2, 5}}, {Kind::ex5_obj, {-8, 10}}, {Kind::ex_sky_raket1, {16, 10}}} + two_rings,
     .tallied_as = KillCounter::a_air_des},
};

const StructureRow stores[]{
    {.kind = Kind::object185, .sprite = "ammunition_dump"_sprite, .wreck = "ammunition_dump_wreck"_sprite,
     .counted_after = 0, .depth = {}, .hits = first_touch(Hitter::explodes), .on_death = bang,
     .death = close_fires + Deaths{{Kind::ex5_obj, {-8, 10}}, {Kind::moj_obj}, {Kind::ex_sky_raket1, {-10, 40}}}},
    {.kind = Kind::eroshin1, .sprite = "fuel_bowser"_sprite, .wreck = "fuel_bowser_wreck"_sprite, .depth = {},
     .hits = first_touch(Hitter::passes, hit_with_a_bang), .on_death = bang, .death = store_blast},
    {.kind = Kind::eroshin111, .sprite = "supply_tent"_sprite, .wreck = "supply_tent_wreck"_sprite, .depth = {},
     .hits = first_touch(), .on_death = bang, .death = store_blast},
    {.kind = Kind::box_missile_obj, .sprite = "missile_rack"_sprite, .wreck = "missile_rack_wreck"_sprite,
     .depth = ground_unit_depth, .hits = first_touch(),
     .death = {{Kind::part_ex}, {Kind::part_ex, {6, -5}}, {Kind::part_ex, {-5, 5}}}},
};

// number serves both zone and ring and must lie in 2 to 6, the range of the numbered kinds that
// take_hits looks up. The row has no spent test, so a fatal blast is what destroys the crate.
StructureRow crate(Kind kind, SpriteName sprite, int number) {
  return {.kind = kind, .sprite = sprite, .wreck = "crate_wreck"_sprite, .depth = ground_unit_depth,
          .hits = any_blast, .bound_to = number, .on_death = splinter};
}

const StructureRow crates[]{
    {.kind = Kind::box1, .sprite = "crate"_sprite, .wreck = "crate_wreck"_sprite, .joon = 30, .depth = ground_unit_depth,
     .hits = any_blast + Hits{{.by = Kind::ter_air, .fatal = true}}, .spent = below<1>, .on_death = splinter},
    crate(Kind::box1_2, "crate_pair"_sprite, 2),
    crate(Kind::box1_3, "crate_pile"_sprite, 3),
    crate(Kind::box1_4, "ammunition_boxes"_sprite, 4),
    crate(Kind::box1_5, "covered_pallet"_sprite, 5),
    crate(Kind::box1_6, "long_crates"_sprite, 6),
};

// Nothing destroys these. The last five carry containers.
const StructureRow fixtures[]{
    {.kind = Kind::build2_obj, .sprite = "mud_house"_sprite, .joon = 30},
    {.kind = Kind::build7_obj, .sprite = "factory"_sprite, .joon = 50},
    {.kind = Kind::radar_obj, .sprite = "radar_station"_sprite, .joon = 50, .animation_speeds = {1}},
    {.kind = Kind::dakal_oil, .sprite = "pumpjack"_sprite, .animation_speeds = {1}},
    {.kind = Kind::dakal2, .sprite = "watchtower"_sprite, .joon = 40},
    {.kind = Kind::dakall_barg1, .sprite = "pylon"_sprite, .joon = 50},
    {.kind = Kind::sangar2, .sprite = "pillbox"_sprite, .joon = 50},
    {.kind = Kind::sangar2_2, .sprite = "sandbag_wall"_sprite},
    {.kind = Kind::kantenr1, .sprite = "green_container"_sprite},
    {.kind = Kind::wall_sp1_obj, .sprite = "blast_wall"_sprite},
    {.kind = Kind::wall_sp_obj2, .sprite = "brick_wall"_sprite},
    {.kind = Kind::t4_obj, .sprite = "loading_dock"_sprite},
    {.kind = Kind::t5_obj, .sprite = "steel_platform"_sprite},
};
// clang-format on

}  // namespace

// Returns a new list on each call, and take_hits keeps references to its elements, so a caller
// must store it somewhere lasting, as the town house row and reactor_hits do. It reads no global
// list, so it can run while those are still being built.
std::vector<HitRule> town_house_hits() {
  return {{Kind::bomb, 0.1},
          {Kind::ex5_obj, 1},
          {Kind::racket_obj, 0.1, Hitter::explodes},
          {Kind::obj_airplane, 100, Hitter::destroyed},
          {Kind::mig23_obj, 100, Hitter::destroyed}};
}

// The size is drawn once, so both plumes match. At a joon of 50 there is one plume below the
// house, at 30 one below and one above, and at 1 none, which is where the house is spent.
void house_smoke(Target& house) {
  const double size = house.game.cosmetic_random.pick({0.0, 0.5, 0.8});
  if (between(house, 1, 60)) black_smoke(house, {40, 5}, size);
  if (between(house, 1, 40)) black_smoke(house, {40, 5}, size, EffectLayer::above);
}

void register_structures(Registry& registry) {
  using Table = std::span<const StructureRow>;
  for (const Table table :
       std::initializer_list<Table>{buildings, industry, parked_aircraft, stores, crates, fixtures}) {
    registry.add_rows<Structure>(table);
  }
  // std::cref passes on the row itself and not a copy, because Structure keeps a reference to it.
  registry.add<OilDerrick>(oil_derrick.kind, std::cref(oil_derrick));
}

}  // namespace parvaz
