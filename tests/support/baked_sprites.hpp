// Every test binary that runs the real game includes this. Without the baked sprites every unit would have an
// empty shape, nothing would touch anything, and the tests would fail far from the cause, so the binary fails
// before its first test and says why.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/paths.hpp"

namespace parvaz {

inline bool has_baked_sprites(const std::filesystem::path& assets) {
  std::error_code absent;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "sprites", absent)) {
    if (entry.path().extension() == ".json") return true;
  }
  return false;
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
