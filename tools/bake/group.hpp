#pragma once

#include <span>

#include "bake/manifest.hpp"

namespace parvaz {

// Draws and packs the sprites of one texture group. Writes its pages into `folder` as 0.png, 1.png...
// and lists them and the sprites in group.json, in the form of a family's index.
void bake_group(std::span<const SpriteRecipe> sprites, const FilePath& folder);

}  // namespace parvaz
