/*
 * Turns a family's TOML manifests into sprite recipes with their sources loaded. Each manifest is
 * parsed and checked for its two permitted tables, then every sprite's table is completed with the
 * defaults and handed to a SpriteReader of its own. The reader checks the keys, fills in the
 * settings common to all sprites and then reads either a model with poses or a list of frames.
 * Recipes from all manifests gather in one list, which is also what duplicate names are checked
 * against. Any mistake stops the reading with a BakeError that names the manifest.
 */
#include "bake/manifest.hpp"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/masks.hpp"

namespace parvaz {
namespace {

// A new key must be added here as well as read below, or read() refuses it. The check turns a
// misspelt key into an error instead of a silent default.
constexpr std::string_view known_keys[] = {"svg",  "frames", "layers",  "hide",  "values", "origin",
                                           "mask", "group",  "density", "scale", "tile",   "model",
                                           "view", "zoom",   "outline", "poses"};

// The spellings a key may have and what each means. Callers of word() must name Meaning
// themselves, as it can't be deduced from nested braces.
template <typename Meaning>
using Words = std::initializer_list<std::pair<std::string_view, Meaning>>;

using Values = std::map<std::string, std::string>;

// Turns the table of one sprite into its recipe, and objects to whatever it does not understand.
class SpriteReader {
 public:
  SpriteReader(const ArtFolders& art_folders, SpriteRecipe named, toml::table sprite_keys)
      : folders(art_folders), sprite(std::move(named)), keys(std::move(sprite_keys)) {}

  // Moves the finished recipe out, so a reader is good for one call, on a temporary.
  SpriteRecipe read() && {
    for (const auto& entry : keys) {
      if (std::ranges::count(known_keys, entry.first.str()) == 0)
        fail(entry.first.str(), "is no key of a sprite");
    }
    sprite.settings = (std::ostringstream() << keys).str();
    // Without this key the sprite keeps the group it was constructed with, which read_manifest
    // sets to the family's name.
    if (const auto* group = keys.get("group")) sprite.group = text("group", *group);
    sprite.density = positive("density");
    sprite.battle_scale = positive("scale");
    if (const auto* origin = keys.get("origin")) read_origin(*origin);
    if (const auto* mask = keys.get("mask")) read_mask(*mask);
    if (const auto* tile = keys.get("tile")) {
      std::tie(sprite.tiles_across, sprite.tiles_down) = word<std::pair<bool, bool>>(
          "tile", *tile, {{"x", {true, false}}, {"y", {false, true}}, {"xy", {true, true}}});
    }
    // A model takes the place of drawn frames: `svg`, `layers`, `values` and the like are not read
    // beside it.
    if (keys.contains("model")) {
      read_model();
    } else {
      read_frames();
    }
    return std::move(sprite);
  }

 private:
  // Being [[noreturn]] lets word() end in a call to this without returning a value.
  [[noreturn]] void fail(std::string_view key, std::string_view problem) const {
    throw BakeError(sprite.manifest, fmt::format("sprite {}: {} {}", sprite.name, key, problem));
  }

  std::string text(std::string_view key, const toml::node& node) const {
    if (!node.is_string()) fail(key, "wants text");
    return node.as_string()->get();
  }

  double number(std::string_view key, const toml::node& node) const {
    if (!node.is_number()) fail(key, "wants a number");
    // Takes integers too, so `density = 2` works like `2.0`.
    return node.value_or(0.0);
  }

  // A missing key counts as 1. The test is written as a negation so that it also refuses nan,
  // which TOML allows and which fails every comparison.
  double positive(std::string_view key) const {
    const double value = keys.contains(key) ? number(key, keys.at(key)) : 1;
    if (!(value > 0)) fail(key, "must be above 0");
    return value;
  }

  template <typename Meaning>
  Meaning word(std::string_view key, const toml::node& node, Words<Meaning> words) const {
    const std::string given = text(key, node);
    for (const auto& [spelling, meaning] : words) {
      if (spelling == given) return meaning;
    }
    fail(key, "cannot be " + given);
  }

  const toml::array& list(std::string_view key, const toml::node& node) const {
    if (!node.is_array()) fail(key, "wants a list");
    return *node.as_array();
  }

  std::vector<std::string> texts(std::string_view key, const toml::node& node) const {
    std::vector<std::string> result;
    for (const auto& item : list(key, node)) result.push_back(text(key, item));
    return result;
  }

  ArtPoint point(std::string_view key, const toml::node& node) const {
    const auto& pair = list(key, node);
    if (pair.size() != 2) fail(key, "wants [x, y]");
    return {number(key, pair[0]), number(key, pair[1])};
  }

  // Numbers give the origin outright, in the source's coordinates. A word gives a share of the
  // size instead, which can only be resolved once the frames are drawn: `bottom` on a box with
  // left -20, top -60, width 40 and height 60 becomes (0, 0), since y grows downwards.
  void read_origin(const toml::node& node) {
    if (!node.is_string()) {
      sprite.origin = point("origin", node);
      return;
    }
    sprite.anchor = word<ArtPoint>("origin", node,
                                   {{"center", {0.5, 0.5}},
                                    {"top_left", {0, 0}},
                                    {"top", {0.5, 0}},
                                    {"bottom", {0.5, 1}},
                                    {"left", {0, 0.5}},
                                    {"right", {1, 0.5}},
                                    {"bottom_left", {0, 1}}});
  }

  // Takes the name of a rule, four numbers for a box, or a list of [x, y] corners.
  void read_mask(const toml::node& node) {
    if (node.is_string()) {
      sprite.mask_rule = word<MaskRule>(
          "mask", node, {{"bounds", MaskRule::bounds}, {"hull", MaskRule::hull}, {"full", MaskRule::full}});
      return;
    }
    sprite.mask_rule = MaskRule::polygon;
    const auto& items = list("mask", node);
    // Looking at the first item tells a box from a polygon that happens to have four corners. The
    // numbers are left, top, right and bottom, not a width and height as in `view`.
    if (items.size() == 4 && items[0].is_number()) {
      sprite.polygon = box_corners({number("mask", items[0]), number("mask", items[1])},
                                   {number("mask", items[2]), number("mask", items[3])});
    } else {
      for (const auto& item : items) sprite.polygon.push_back(point("mask", item));
    }
    // Also refuses an empty list and a box without width or height, as neither has an area.
    if (!is_convex(sprite.polygon)) fail("mask", "must be convex and enclose something");
  }

  // Gives one name for all frames or one for each. Without `svg` the sprite's own name is used;
  // `walk_{}.svg` with `frames = 3` gives walk_0.svg, walk_1.svg and walk_2.svg.
  std::vector<std::string> source_names() const {
    const auto* node = keys.get("svg");
    if (!node) return {sprite.name + ".svg"};
    if (node->is_array()) return texts("svg", *node);
    const std::string pattern = text("svg", *node);
    const auto counter = pattern.find("{}");
    if (counter == std::string::npos) return {pattern};
    // Needed because positive() would quietly take a missing `frames` as 1.
    if (!keys.contains("frames")) fail("svg", "with {} needs frames");
    std::vector<std::string> names;
    // A fraction gets through here but not through read_frames: 2.5 makes three names, and 3 is
    // not 2.5.
    for (int frame = 0; frame < positive("frames"); ++frame) {
      names.push_back(std::string(pattern).replace(counter, 2, std::to_string(frame)));
    }
    return names;
  }

  // For each row of `layers`, the ids that it hides.
  std::vector<std::vector<std::string>> hidden_ids() const {
    const auto always = keys.contains("hide") ? texts("hide", keys.at("hide")) : std::vector<std::string>{};
    // A single row, which read_frames applies to every frame.
    if (!keys.contains("layers")) return {always};
    const auto& rows = list("layers", keys.at("layers"));
    // Only ids that some row names are switched. With rows [a] and [a, b] and `hide = [c]`, the
    // first frame hides c and b, the second only c. Ids named nowhere stay as the drawing has
    // them.
    std::set<std::string> switched;
    for (const auto& row : rows) {
      for (const std::string& id : texts("layers", row)) switched.insert(id);
    }
    std::vector<std::vector<std::string>> hidden;
    for (const auto& row : rows) {
      const auto shown = texts("layers", row);
      // The new row starts as a copy of the ids that are always hidden, and those this frame
      // doesn't show are appended to it.
      std::ranges::copy_if(switched, std::back_inserter(hidden.emplace_back(always)),
                           [&](const std::string& id) { return std::ranges::count(shown, id) == 0; });
    }
    return hidden;
  }

  Values values_of(const toml::node& node) const {
    if (!node.is_table()) fail("values", "wants a table or a list of tables");
    Values values;
    for (const auto& [key, value] : *node.as_table()) {
      values[std::string(key.str())] =
          value.is_number() ? fmt::to_string(number("values", value)) : text("values", value);
    }
    return values;
  }

  // Without `values` there is still one row, an empty one, so that the count of frames in
  // read_frames works out.
  std::vector<Values> value_rows() const {
    const auto* node = keys.get("values");
    if (!node) return {Values{}};
    if (!node->is_array()) return {values_of(*node)};
    std::vector<Values> rows;
    for (const auto& row : *node->as_array()) rows.push_back(values_of(row));
    return rows;
  }

  // Sources, layers and values each give one thing for all frames or one for each.
  void read_frames() {
    const auto names = source_names();
    const auto hidden = hidden_ids();
    const auto values = value_rows();
    // The longest list sets the number of frames. One svg with four rows of layers makes four
    // frames, while three svgs with four rows are refused.
    const std::size_t count = std::max({names.size(), hidden.size(), values.size()});
    for (const std::size_t size : {names.size(), hidden.size(), values.size()}) {
      // An empty list beside a filled one fails here too, so the remainder taken in row() never
      // divides by zero.
      if (size != 1 && size != count) fail("svg, layers and values", "disagree on the number of frames");
    }
    // Where the names don't come from a pattern, `frames` serves only as a check on the count.
    if (keys.contains("frames") && positive("frames") != count)
      fail("frames", "is not the number of frames given");
    for (std::size_t frame = 0; frame < count; ++frame) {
      // Each list has one entry or `count` of them, so the remainder is either 0 or the frame's
      // own number.
      const auto row = [frame](const auto& rows) { return rows[frame % rows.size()]; };
      sprite.frames.push_back({folders.load(row(names), sprite.manifest, row(values)), row(hidden)});
    }
  }

  // Angles left out stay 0 and nothing is hidden. Poses that come out equal are drawn once by the
  // bake.
  ModelPose pose_of(const toml::node& node) const {
    if (!node.is_table()) fail("poses", "wants a list of tables");
    ModelPose pose;
    for (const auto& [key, value] : *node.as_table()) {
      if (key == "roll") {
        pose.roll = number(key, value);
      } else if (key == "yaw") {
        pose.yaw = number(key, value);
      } else if (key == "hide") {
        pose.hidden = texts(key, value);
      } else {
        fail(key, "is no key of a pose");
      }
    }
    return pose;
  }

  void read_model() {
    // Only these two are required beside `model`; `zoom` and `outline` fall back to 1.
    if (!keys.contains("view") || !keys.contains("poses")) fail("model", "needs view and poses");
    const auto& view = list("view", keys.at("view"));
    if (view.size() != 4) fail("view", "wants [left, top, width, height]");
    const auto figure = [&](int index) { return number("view", view[index]); };
    sprite.model = {folders.load(text("model", keys.at("model")), sprite.manifest),
                    {figure(0), figure(1), figure(2), figure(3)},
                    positive("zoom"),
                    positive("outline")};
    for (const auto& pose : list("poses", keys.at("poses"))) sprite.model->poses.push_back(pose_of(pose));
    // The bake takes a sprite's size from its first frame, so there must be one.
    if (sprite.model->poses.empty()) fail("poses", "is empty");
  }

  // Held by reference: the folders must outlive the reader.
  const ArtFolders& folders;
  SpriteRecipe sprite;
  toml::table keys;
};

toml::table parse(const FilePath& manifest) {
  try {
    return toml::parse(read_whole_file(manifest));
  } catch (const toml::parse_error& error) {
    // Adds the line of the mistake to the message, which the parser's description alone doesn't
    // give.
    throw BakeError(manifest, fmt::format("line {}: {}", error.source().begin.line, error.description()));
  }
}

void read_manifest(const ArtFolders& folders, const FilePath& manifest, std::vector<SpriteRecipe>& sprites) {
  const toml::table document = parse(manifest);
  // Runs before anything is read, and also ensures that `sprites` is a table, which the loop below
  // relies on when it dereferences as_table().
  for (const auto& [title, table] : document) {
    if ((title != "defaults" && title != "sprites") || !table.is_table()) {
      throw BakeError(manifest, fmt::format("{} is neither [defaults] nor [sprites.NAME]", title.str()));
    }
  }
  if (!document.contains("sprites")) return;
  // Taken from the first folder whichever manifest is being read, so hand-written and generated
  // sprites share a default group.
  const std::string family = folders.family.front().filename();
  for (const auto& [title, own_keys] : *document["sprites"].as_table()) {
    const std::string name(title.str());
    if (!own_keys.is_table()) throw BakeError(manifest, "sprite " + name + " must be a table");
    // The list holds sprites of earlier manifests too, so a generated sprite can't reuse the name
    // of a hand-written one.
    if (std::ranges::count(sprites, name, &SpriteRecipe::name) > 0) {
      throw BakeError(manifest, "sprite " + name + " is declared twice");
    }
    toml::table keys = *own_keys.as_table();
    // Inserting leaves keys that are already there alone, so the sprite's own win: with a default
    // density of 2, a sprite that says 4 keeps 4.
    if (const auto* defaults = document["defaults"].as_table())
      keys.insert(defaults->begin(), defaults->end());
    sprites.push_back(
        SpriteReader(folders, {.name = name, .group = family, .manifest = manifest}, std::move(keys)).read());
  }
}

}  // namespace

// A folder without a manifest is passed over, but the family as a whole must declare at least one
// sprite.
std::vector<SpriteRecipe> read_manifests(const ArtFolders& folders) {
  std::vector<SpriteRecipe> sprites;
  for (const FilePath& folder : folders.family) {
    if (exists(folder / "manifest.toml")) read_manifest(folders, folder / "manifest.toml", sprites);
  }
  if (sprites.empty()) throw BakeError(folders.family.front() / "manifest.toml", "declares no sprite");
  return sprites;
}

}  // namespace parvaz
