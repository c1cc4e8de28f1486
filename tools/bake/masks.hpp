#pragma once

#include <span>
#include <vector>

#include "bake/manifest.hpp"
#include "bake/svg.hpp"

namespace parvaz {

std::vector<ArtPoint> box_corners(ArtPoint top_left, ArtPoint bottom_right);

// True for a convex polygon of either winding that has an area.
bool is_convex(std::span<const ArtPoint> polygon);

// The sprite's one collision mask, in the coordinates of its source.
std::vector<ArtPoint> mask_of(const SpriteRecipe& sprite, std::span<const ArtPicture> frames);

}  // namespace parvaz
