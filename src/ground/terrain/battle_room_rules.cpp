/*
 * Tests the settings, terrain, water, mountains and units of a battle room's file against the
 * rules of such rooms and records a complaint in the plan for each breach. `check_battle_room`
 * tests the size first and stops there if it is wrong. Otherwise the checks run one after another
 * whatever the earlier ones found, so one pass reports problems of several sorts. They share no
 * state but the plan, to whose problems they only add, and the field, which they only read.
 * `complete_battle_room` builds on the plan only if no problem was added.
 */
#include "ground/terrain/battle_room_rules.hpp"

#include <fmt/core.h>

#include "battle/view_bounds.hpp"
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "ground/terrain/battlefield.hpp"
#include "ground/terrain/landscape.hpp"
#include "ground/terrain/obstacles.hpp"

namespace parvaz {
namespace {

constexpr Vec2 smallest_room{3000, 1280};
constexpr Vec2 largest_room{100'000, 2250};  // any deeper, and the camera would sweep the sea bed away
constexpr double least_soil = 60;            // pixels between the ground's top and the room's bottom
constexpr double highest_terrain_y = 400;    // continues and air starts begin there
constexpr double steepest_slope = 1.0 / 3;   // on average; its middle is half as steep again, a 6 px step
constexpr double narrowest_water = 300;
// The two distances differ on purpose: from 1500 to 500 px west of the runway the ground may still
// slope or hold water, but no mountain may reach there and no unit may stand on it.
constexpr double clear_approach = 1500;  // west of the runway: no mountain, no unit
constexpr double level_approach = 500;   // west of the runway: no hill, no water

// What the template places, or the aircraft and the status display create.
constexpr Kind supplied_kinds[] = {Kind::load_obj,         Kind::t2_obj,           Kind::ko10_obj,
                                   Kind::water_obj,        Kind::water_obj971,     Kind::solite_air,
                                   Kind::contrul_puy,      Kind::obj_analog_stick, Kind::contrul_fast1,
                                   Kind::target_jet,       Kind::obj_airplane,     Kind::fllowe_mouse,
                                   Kind::fllowe_mouse1101, Kind::o_radar,          Kind::frod_obj,
                                   Kind::control_hud,      Kind::target_frod,      Kind::obj_fx_controller,
                                   Kind::obj_bomb_pool,    Kind::draw_background};

bool is_one_of(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::find(choices.begin(), choices.end(), text) != choices.end();
}

// Whether something that reaches east as far as `x` is within `distance` of the runway's west end, or beyond.
bool crowds_runway(const Battlefield& field, double x, double distance) {
  // There is no eastern limit, so the runway itself and all the ground beyond it count as crowded
  // too. With the runway's west end at 5000 and a distance of 500, an x of 4500 passes and 4501
  // does not. Without a runway nothing crowds it.
  return field.runway && x > field.runway->left - distance;
}

// The defaults here, a start on the runway and a runway that exists, match those that
// `place_player` relies on, so a file that names neither passes.
void check_settings(RoomPlan& plan, const Registry& registry) {
  const Property& file = plan.file;
  if (!landscape_named(file["landscape"].text())) {
    plan.complain(
        file["landscape"],
        "`landscape` is one of desert, coast, highlands, port, city and marsh, or a look of them: desert_dusk, "
        "highlands_snow, coast_dawn, city_night, storm");
  }
  const std::string_view start = file["start"].text("runway");
  if (!is_one_of(start, {"runway", "air", "loader", "none", "helicopter"})) {
    plan.complain(file["start"], "`start` is one of runway, air, loader, none and helicopter");
  }
  if (start == "helicopter" && !file["pad"].number()) {
    plan.complain(file["start"], "a start in the helicopter needs the x of its `pad`");
  }
  if (start == "runway" && !file["runway"].flag(true)) {
    plan.complain(file["runway"], "a start on the runway needs a runway");
  }
  for (const std::string_view key : {"camera", "radar", "take_off_button"}) {
    // A key that is left out is fine, since the template then takes its usual kind. Only a name
    // that the registry lacks is a problem.
    if (file[key] && !registry.kind_named(file[key].text())) {
      plan.complain(file[key], fmt::format("unknown kind \"{}\"", file[key].text()));
    }
  }
}

// Smaller y is higher up, so this catches terrain that rises too far; y 400 itself still passes.
void check_altitude(RoomPlan& plan, const Property& about, double y) {
  if (y < highest_terrain_y) {
    plan.complain(about,
                  fmt::format("no terrain may rise above y {}; this reaches {:.0f}", highest_terrain_y, y));
  }
}

void check_ground_level(RoomPlan& plan, const Property& about, double y) {
  check_altitude(plan, about, y);
  // In a room 1280 px deep the ground's top may lie at y 1220 at the lowest.
  if (y > plan.size.y - least_soil) {
    plan.complain(about, fmt::format("the ground must stay {} px above the room's bottom", least_soil));
  }
}

void check_profile(RoomPlan& plan, const Battlefield& field) {
  // The plain is checked by itself because all heights are measured from it, and a room may list
  // no terrain at all.
  check_ground_level(plan, plan.file["ground"], field.plain);
  const std::vector<Property>& items = plan.file["terrain"].items;
  std::optional<Vec2> last;
  for (const Property& item : items) {
    const std::optional<Vec2> point = item.point();
    if (!point || (last && point->x <= last->x)) {
      plan.complain(item, "`terrain` is a list of [x, height] from west to east");
      // A bad point leaves `last` alone, so the next one is measured from the last good point.
      continue;
    }
    check_ground_level(plan, item, field.plain - point->y);
    // Half a pixel of slack lets rounded heights through: 300 px farther east the height may
    // differ by up to 100.5.
    if (last && std::abs(point->y - last->y) > steepest_slope * (point->x - last->x) + 0.5) {
      plan.complain(item, "too steep for vehicles: a slope rises or falls by at most a third of its length");
    }
    // A point at height 0 still matters if the one before it was not, as the slope between them
    // ends here. After [4000, 50], the point [4600, 0] breaks the rule for a runway that begins at
    // 5000.
    const bool ends_a_hill = point->y != 0 || (last && last->y != 0);
    // A last point off the plain is taken to hold its height to the room's east edge, so that edge
    // is what gets tested against the runway.
    const bool runs_on_east = point->y != 0 && &item == &items.back();
    if (ends_a_hill && crowds_runway(field, runs_on_east ? field.size.x : point->x, level_approach)) {
      plan.complain(item,
                    fmt::format("the ground must be level from {} px west of the runway", level_approach));
    }
    last = point;
  }
}

void check_water(RoomPlan& plan, const Battlefield& field) {
  std::optional<double> last_shore;
  for (const Property& item : plan.file["water"].items) {
    // The pair is read as a point: its x is the west shore and its y the east one. Stretches that
    // merely touch are refused as well.
    const std::optional<Vec2> ends = item.point();
    if (!ends || ends->y - ends->x < narrowest_water || (last_shore && ends->x <= *last_shore)) {
      plan.complain(item, fmt::format("`water` is a list of [west, east], in order and each {} px or wider",
                                      narrowest_water));
      continue;
    }
    if (crowds_runway(field, ends->y, level_approach)) {
      plan.complain(item,
                    fmt::format("the ground must be dry from {} px west of the runway", level_approach));
    }
    last_shore = ends->y;
  }
}

void check_mountains(RoomPlan& plan, const Battlefield& field) {
  for (const Property& item : plan.file["mountains"].items) {
    const MountainForm form{item};
    if (!item["x"] || form.height <= 0 || !is_one_of(item["shape"].text("peak"), {"peak", "massif"})) {
      plan.complain(item, "a mountain has an `x`, and perhaps a `height` and the `shape` peak or massif");
      continue;
    }
    check_altitude(plan, item, form.foot(field).y - form.height);
    if (crowds_runway(field, form.x + form.half_width(), clear_approach)) {
      plan.complain(item, fmt::format("no mountain may reach within {} px of the runway", clear_approach));
    }
  }
}

// Controllers and spawners stand nowhere, and are created before the units that they look after.
void check_creation_order(RoomPlan& plan, const Registry& registry) {
  // Walks the placements in the file's order. Either coordinate makes a unit count as placed, and
  // every unplaced one after the first such unit draws a complaint.
  const Placement* first_unit = nullptr;
  for (const Placement& unit : plan.placements) {
    const bool placed = unit.properties["x"] || unit.properties["y"];
    if (placed && !first_unit) first_unit = &unit;
    if (!placed && first_unit) {
      plan.complain(unit.properties,
                    fmt::format("\"{}\" stands nowhere, so it comes before the units, such as \"{}\"",
                                registry.name(unit.kind), registry.name(first_unit->kind)));
    }
  }
}

void check_units(RoomPlan& plan, const Battlefield& field, const Registry& registry) {
  const Rect unswept = battle_area(field.size);
  for (const Placement& unit : plan.placements) {
    const auto complain = [&](std::string_view what) {
      plan.complain(unit.properties, fmt::format("\"{}\" {}", registry.name(unit.kind), what));
    };
    const bool supplied = std::find(std::begin(supplied_kinds), std::end(supplied_kinds), unit.kind) !=
                          std::end(supplied_kinds);
    // An x without a y means standing on the surface, whose height `place_units` fills in later.
    // Units with a y of their own may be near or above the runway.
    const bool on_the_ground = unit.properties["x"] && !unit.properties["y"];
    // The tests form a chain, so a unit gets one complaint at most. The supplied kinds can be
    // refused outright because the template adds its own only after these checks.
    if (supplied) {
      complain("comes with the template and must not be placed");
    } else if (!unswept.contains(unit.at)) {
      complain("is so far outside the room that the camera would sweep it away");
    } else if (on_the_ground && crowds_runway(field, unit.at.x, clear_approach)) {
      complain(fmt::format("stands within {} px of the runway", clear_approach));
    }
  }
}

}  // namespace

bool check_battle_room(RoomPlan& plan, const Battlefield& field, const Registry& registry) {
  if (!box_between(smallest_room, largest_room).contains(plan.size)) {
    plan.complain(plan.file["size"],
                  fmt::format("a battle room measures from [{}, {}] to [{}, {}]", smallest_room.x,
                              smallest_room.y, largest_room.x, largest_room.y));
    return false;
  }
  check_settings(plan, registry);
  check_profile(plan, field);
  check_water(plan, field);
  check_mountains(plan, field);
  check_units(plan, field, registry);
  check_creation_order(plan, registry);
  // True says only that the size will do; the caller must also compare the number of problems.
  return true;
}

}  // namespace parvaz
