// A room is a TOML file, assets/rooms/<name>.toml:
//
//   size = [1920, 1080]       # of the room
//   view = [1920, 1080]       # optional. The height holds; the width follows the window, about its centre.
//   background = "#101820"
//   layers = [{ name = "sky", depth = 900, sprite = "menu_sky", x = 0, y = 0, repeats = true }]
//   instances = [             # created in this order
//     { kind = "o_control" },
//     { kind = "box1", x = 300, y = 900, scale = [-1, 1], angle = 0, depth = 10, own_key = "for its class" },
//   ]
//
// `template = "name"` has a registered template complete the plan; `same_as = "room"` takes another's file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/world/kind.hpp"
#include "engine/world/property.hpp"
#include "engine/world/view.hpp"

namespace parvaz {

class Registry;
class SpriteCatalog;

struct Placement {
  Kind kind;
  Vec2 at;
  double depth = 0;
  Vec2 scale{1, 1};
  double angle = 0;
  Property properties;  // its whole table, which also tells its line and whether it gave a `y`

  // For templates. Both take effect once the instance has been created.
  std::optional<Rect> mask;
  bool rests = false;  // it is lifted until its mask reaches no lower than `at`
};

// All that it takes to open a room.
struct RoomPlan {
  std::string path;
  Property file;
  Vec2 size;
  Vec2 view_size;
  Color background = black;
  std::vector<Layer> layers;
  std::array<InsetView, 8> insets;
  std::vector<Placement> placements;
  std::vector<std::string> problems;  // "path:line: what"

  void complain(const Property& about, std::string_view what);
};

// Reads `<folder>/<name>.toml`. What is wrong with it is listed in the plan's problems, and a room with
// problems does not open.
RoomPlan read_room(const std::string& folder, std::string_view name, const Registry& registry,
                   const SpriteCatalog& sprites);

bool room_file_exists(const std::string& folder, std::string_view name);

}  // namespace parvaz
