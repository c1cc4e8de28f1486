#include "ground/terrain/battle_template.hpp"

#include <utility>

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "ground/terrain/battle_room_rules.hpp"
#include "ground/terrain/battlefield.hpp"
#include "ground/terrain/depths.hpp"
#include "ground/terrain/obstacles.hpp"

namespace parvaz {
namespace {

constexpr Vec2 default_view{1387, 780};

// A tile is as wide as the slope allows, so that its box hugs the ground and vehicles can take its step.
constexpr double widest_tile = 48;
constexpr double narrowest_tile = 6;
constexpr double highest_step = 3;
constexpr double tiles_below_room = 160;

constexpr double wheels_below_jet = 20;  // near enough for the gate, whatever the jet
constexpr Vec2 gate_size{60, 300};
constexpr Vec2 gate_from_runway{-350, -150 - wheels_below_jet};
constexpr double parking_from_runway_west = 720;
constexpr Vec2 aim_from_jet{-100, 0};
constexpr double air_start_from_east = 700;
constexpr double air_start_y = 400;

// A start in the helicopter: its pad with the truck's turn marker west and the depot east of it, and the jet
// parked out of sight above the room, for what needs one.
constexpr double marker_from_pad = -260;
constexpr double depot_from_pad = 330;
constexpr double depot_above_ground = 25;  // its origin, from which the truck sets out on the ground
constexpr double helicopter_above_pad = 60;
constexpr Vec2 hidden_jet_at{200, -1200};

// Between the radar and the landing button: the missile's eye, then the two launcher alerts.
constexpr std::pair<std::size_t, Vec2> inset_corners[] = {{7, {300, 170}}, {4, {572, 170}}, {5, {572, 306}}};
constexpr Vec2 inset_size{260, 124};
constexpr double inset_zoom = 2;  // room pixels for each GUI unit

void place(RoomPlan& plan, Kind kind, Vec2 at = {}) {
  plan.placements.push_back({.kind = kind, .at = at});
}

void place_zone(RoomPlan& plan, Kind kind, const Rect& box) {
  plan.placements.push_back({.kind = kind, .at = box.centre(), .mask = box.moved(-box.centre())});
}

void lay_tiles(RoomPlan& plan, const Battlefield& field) {
  for (double west = -Battlefield::margin; west < field.size.x + Battlefield::margin;) {
    const auto rise_to = [&](double x) { return std::abs(field.ground_at(x) - field.ground_at(west)); };
    double width = widest_tile;
    while (width > narrowest_tile && rise_to(west + width) > highest_step) width /= 2;
    const Vec2 top{west + width / 2, std::round(field.ground_at(west + width / 2))};
    plan.placements.push_back(
        {.kind = Kind::t2_obj, .at = top, .scale = {width, field.size.y + tiles_below_room - top.y}});
    west += width;
  }
}

void place_terrain(RoomPlan& plan, const Battlefield& field) {
  lay_tiles(plan, field);
  for (const Property& mountain : plan.file["mountains"].items) {
    const Vec2 foot = MountainForm{mountain}.foot(field);
    plan.placements.push_back({.kind = Kind::ko10_obj, .at = foot, .properties = mountain});
  }
  for (const Battlefield::Stretch& water : field.waters) {
    const Rect body{water.west, field.water_level(), water.east, field.size.y + tiles_below_room};
    place_zone(plan, Kind::water_obj, body);
    place_zone(plan, Kind::water_obj971, body);
  }
  for (const Kind view : {Kind::ground_view, Kind::water_view, Kind::airfield_view}) place(plan, view);
  if (field.runway) {
    place_zone(plan, Kind::solite_air, *field.runway);
    place_zone(plan, Kind::frod_obj, Rect::around(field.runway->top_left() + gate_from_runway, gate_size));
  }
}

// The jet comes first, so that the pad sees the stocks that it gives.
void place_helicopter(RoomPlan& plan, const Battlefield& field, const Registry& registry) {
  const double pad = plan.file["pad"].number();
  const auto on_ground = [&](double x) { return Vec2{x, std::round(field.ground_at(x))}; };
  const auto chosen = [&](std::string_view key, Kind usual) {
    return registry.kind_named(plan.file[key].text()).value_or(usual);
  };
  place(plan, Kind::contrul_puy);
  place(plan, Kind::obj_analog_stick);
  place(plan, Kind::target_jet, hidden_jet_at);
  plan.placements.push_back({.kind = Kind::obj_airplane, .at = hidden_jet_at});
  place(plan, Kind::hommm, on_ground(pad + marker_from_pad));
  plan.placements.push_back({.kind = Kind::frod_hil, .at = on_ground(pad), .depth = ground_unit_depth + 2});
  plan.placements.push_back({.kind = Kind::ammunitions,
                             .at = on_ground(pad + depot_from_pad) - Vec2{0, depot_above_ground},
                             .depth = ground_unit_depth + 1});
  const Vec2 helicopter = on_ground(pad) - Vec2{0, helicopter_above_pad};
  place(plan, Kind::hilecopter_obj, helicopter);
  place(plan, chosen("camera", Kind::fllowe_mouse), helicopter);
  place(plan, chosen("radar", Kind::o_radar));
}

// The order is that of their steps: stick, aim point, jet. In any other the jet turns at half its rate.
void place_player(RoomPlan& plan, const Battlefield& field, const Registry& registry) {
  const std::string_view start = plan.file["start"].text("runway");
  if (start == "none") return;
  const bool parked = start == "runway" && field.runway;
  const Vec2 jet =
      parked ? field.runway->top_left() + Vec2{parking_from_runway_west, 0}
             : plan.file["start_at"].point().value_or(Vec2{field.size.x - air_start_from_east, air_start_y});
  const auto chosen = [&](std::string_view key, Kind usual) {
    return registry.kind_named(plan.file[key].text()).value_or(usual);
  };

  if (start == "helicopter") return place_helicopter(plan, field, registry);
  place(plan, Kind::contrul_puy);
  place(plan, Kind::obj_analog_stick);
  if (parked) place(plan, chosen("take_off_button", Kind::contrul_fast1));
  place(plan, Kind::target_jet, jet + aim_from_jet - Vec2{0, parked ? wheels_below_jet : 0});
  if (start != "loader") plan.placements.push_back({.kind = Kind::obj_airplane, .at = jet, .rests = parked});
  place(plan, chosen("camera", Kind::fllowe_mouse), jet);
  place(plan, chosen("radar", Kind::o_radar));
}

void place_units(RoomPlan& plan, const Battlefield& field, std::vector<Placement> units) {
  for (Placement& unit : units) {
    if (unit.properties["x"] && !unit.properties["y"]) {
      unit.at.y = std::round(field.surface_at(unit.at.x));
      unit.rests = !field.is_water(unit.at.x);
      unit.depth = unit.properties["depth"].number(ground_unit_depth);
    }
    plan.placements.push_back(std::move(unit));
  }
}

void define_insets(RoomPlan& plan) {
  for (const auto& [index, corner] : inset_corners)
    plan.insets[index] = {.area = Rect::at({}, inset_size * inset_zoom),
                          .port = Rect::at(corner, inset_size)};
}

}  // namespace

void complete_battle_room(RoomPlan& plan, const Registry& registry, const SpriteCatalog&) {
  const std::size_t known_problems = plan.problems.size();
  const Battlefield field{plan};
  // A room that breaks a rule is not built on: its values could put the template's pieces anywhere.
  if (!check_battle_room(plan, field, registry) || plan.problems.size() > known_problems) return;
  plan.view_size = plan.file["view"].point().value_or(default_view);
  define_insets(plan);

  std::vector<Placement> units = std::exchange(plan.placements, {});
  place(plan, Kind::load_obj);
  place_terrain(plan, field);
  place_player(plan, field, registry);
  place_units(plan, field, std::move(units));
}

}  // namespace parvaz
