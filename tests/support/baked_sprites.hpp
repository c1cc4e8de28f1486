// Every test binary that runs the real game includes this. Without the baked sprites every unit would have an
// empty shape, nothing would touch anything, and the tests would fail far from the cause, so the binary fails
// before its first test and says why.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/paths.hpp"

namespace parvaz {

// Whether the catalog that the game would read from there holds sprites that have a size: an index that it
// cannot read, or one without sprites, counts for nothing.
inline bool has_baked_sprites(const std::filesystem::path& assets) {
  const SpriteCatalog catalog(assets.string());
  return std::ranges::any_of(catalog.all(), [](const Sprite& sprite) { return sprite.size != Vec2{}; });
}

class BakedSpritesCheck final : public testing::Environment {
 public:
  void SetUp() override {
    if (has_baked_sprites(assets_directory())) return;
    std::fprintf(
        stderr,
        "There are no baked sprites in %s/sprites: build the target parvaz_assets, which bakes them, "
        "before the tests.\n",
        assets_directory().c_str());
    std::exit(EXIT_FAILURE);
  }
};

inline testing::Environment* const baked_sprites_check =
    testing::AddGlobalTestEnvironment(new BakedSpritesCheck);

}  // namespace parvaz
