// Room files, with every kind and template of the game.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/game_registry.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/paths.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"

// Writes each input as the room file "fuzzed" in a temporary folder, reads it back against the
// game's registry and sprites, and traps when a plan without problems still holds a size,
// position, scale or angle that breaks the checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace parvaz;
  // Static, so these are built on the first input only.
  static const Registry registry = make_registry();
  static const SpriteCatalog sprites(assets_directory());
  static const TemporaryDirectory folder;
  replace_file(folder.file("fuzzed.toml"), {reinterpret_cast<const char*>(data), size});
  const RoomPlan plan = read_room(folder.path(), "fuzzed", registry, sprites);
  // A room that would open holds no value that was refused.
  if (!plan.problems.empty()) return 0;
  const auto finite = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  // NaN already fails the comparisons with 0; an infinite size passes them and needs finite().
  if (!(plan.size.x > 0 && plan.size.y > 0 && finite(plan.size) && finite(plan.view_size))) __builtin_trap();
  for (const Placement& placement : plan.placements) {
    if (!finite(placement.at) || !finite(placement.scale) || !std::isfinite(placement.angle))
      __builtin_trap();
  }
  return 0;
}
