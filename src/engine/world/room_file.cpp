/*
 * Turns a TOML room file into a `RoomPlan`. The parsed tree is first copied into `Property`
 * values, and the later steps take the file's values from there, so a missing or mistyped key ends
 * in a fallback or a complaint. A parse error, a non-finite number or a bad size ends the reading
 * early. Past that point, problems with the background, layers, instances and template gather in
 * the plan, so one reading can report several.
 */
#include "engine/world/room_file.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {
namespace {

std::string room_path(const std::string& folder, std::string_view name) {
  return fmt::format("{}/{}.toml", folder, name);
}

// Recurses through tables and lists. A TOML date or time matches no branch and stays absent,
// though it keeps its line.
Property to_property(const toml::node& node) {
  Property property;
  if (const auto* table = node.as_table()) {
    property.type = Property::Type::table;
    for (const auto& [key, member] : *table) property.items.emplace_back(to_property(member)).key = key.str();
  } else if (const auto* array = node.as_array()) {
    property.type = Property::Type::list;
    for (const toml::node& item : *array) property.items.push_back(to_property(item));
  } else if (node.is_number()) {
    property = {.type = Property::Type::number, .value = node.value_or(0.0)};
  } else if (node.is_boolean()) {
    property = {.type = Property::Type::flag, .value = node.value_or(false) ? 1.0 : 0.0};
  } else if (node.is_string()) {
    property = {.type = Property::Type::text, .words = node.value_or(std::string{})};
  }
  // Comes last because the scalar branches replace the whole property, which would reset the line
  // to 0.
  property.line = static_cast<int>(node.source().begin.line);
  return property;
}

RoomPlan parse(const std::string& path) {
  RoomPlan plan{.path = path};
  try {
    plan.file = to_property(toml::parse_file(path));
  } catch (const toml::parse_error& error) {
    // `file` stays absent here, which is how `read_room` knows to stop.
    plan.complain({.line = static_cast<int>(error.source().begin.line)}, error.description());
  }
  return plan;
}

// NaN or an infinity would reach positions, sizes and indices.
void check_numbers(RoomPlan& plan, const Property& property) {
  if (property.type == Property::Type::number && !std::isfinite(property.value)) {
    plan.complain(property, "numbers in a room are finite");
  }
  for (const Property& item : property.items) check_numbers(plan, item);
}

bool is_size(std::optional<Vec2> size) {
  return size && size->x > 0 && size->y > 0;
}

void read_background(RoomPlan& plan) {
  const Property& background = plan.file["background"];
  if (!background) return;
  const std::string_view text = background.text();
  std::uint32_t hex = 0;
  // The length alone would let `#12G456` through: `from_chars` stops at the G, short of the end,
  // and the colour is refused.
  if (text.size() == 7 && text[0] == '#' &&
      std::from_chars(&text[1], text.end(), hex, 16).ptr == text.end()) {
    plan.background = rgb(hex);
  } else {
    plan.complain(background, "a colour is written \"#RRGGBB\"");
  }
}

Vec2 position_of(const Property& table) {
  return {table["x"].number(), table["y"].number()};
}

void read_layers(RoomPlan& plan, const SpriteCatalog& sprites) {
  for (const Property& table : plan.file["layers"].items) {
    const std::string_view sprite_name = table["sprite"].text();
    const Sprite* sprite = sprites.find(SpriteName{sprite_name});
    // A layer without a `sprite` key passes without complaint; a key that finds nothing is a
    // problem, yet the layer is still added.
    if (!sprite && table["sprite"]) plan.complain(table, fmt::format("missing sprite \"{}\"", sprite_name));
    plan.layers.push_back({.name = std::string{table["name"].text()},
                           .depth = table["depth"].number(),
                           .sprite = sprite ? sprite->name : SpriteName{},
                           .offset = position_of(table),
                           .repeats = table["repeats"].flag()});
  }
}

void read_placements(RoomPlan& plan, const Registry& registry) {
  for (const Property& table : plan.file["instances"].items) {
    const std::string_view name = table["kind"].text();
    const std::optional<Kind> kind = registry.kind_named(name);
    // A listed name is not enough: without a factory the kind cannot be created, so its placement
    // is left out too.
    if (!kind || !registry.is_built(*kind)) {
      plan.complain(table, fmt::format("{} kind \"{}\"", kind ? "no class for the" : "unknown", name));
      continue;
    }
    // `scale = 2` gives (2, 2) and `scale = [-1, 1]` is taken as it stands; other forms fall back
    // to (1, 1).
    const double uniform_scale = table["scale"].number(1);
    plan.placements.push_back({.kind = *kind,
                               .at = position_of(table),
                               .depth = table["depth"].number(),
                               .scale = table["scale"].point().value_or(Vec2{uniform_scale, uniform_scale}),
                               .angle = table["angle"].number(),
                               .properties = table});
  }
}

void apply_template(RoomPlan& plan, const Registry& registry, const SpriteCatalog& sprites) {
  const Property& name = plan.file["template"];
  if (!name) return;
  if (const Registry::RoomTemplate* complete = registry.room_template(name.text())) {
    (*complete)(plan, registry, sprites);
  } else {
    plan.complain(name, fmt::format("unknown template \"{}\"", name.text()));
  }
}

}  // namespace

void RoomPlan::complain(const Property& about, std::string_view what) {
  problems.push_back(fmt::format("{}:{}: {}", path, std::max(1, about.line), what));
}

bool room_file_exists(const std::string& folder, std::string_view name) {
  std::error_code ignored;
  return std::filesystem::exists(room_path(folder, name), ignored);
}

RoomPlan read_room(const std::string& folder, std::string_view name, const Registry& registry,
                   const SpriteCatalog& sprites) {
  RoomPlan plan = parse(room_path(folder, name));
  // The new plan replaces the first whole, path included, so complaints name the other file. Its
  // own `same_as` is not followed.
  if (const Property& other = plan.file["same_as"]) plan = parse(room_path(folder, other.text()));
  if (!plan.file) return plan;
  // A value that is refused is never used: what follows would build on it.
  check_numbers(plan, plan.file);
  if (!plan.problems.empty()) return plan;

  const std::optional<Vec2> size = plan.file["size"].point();
  // A view left out equals the size, but one that is present and malformed stays empty and is
  // refused below.
  const std::optional<Vec2> view = plan.file["view"] ? plan.file["view"].point() : size;
  if (!is_size(size) || !is_size(view)) {
    plan.complain(plan.file[is_size(size) ? "view" : "size"], "a room needs `size = [width, height]`");
    return plan;
  }
  plan.size = *size;
  plan.view_size = *view;
  read_background(plan);
  read_layers(plan, sprites);
  read_placements(plan, registry);
  // Runs last so that the template finds the size, layers and placements filled in.
  apply_template(plan, registry, sprites);
  return plan;
}

}  // namespace parvaz
