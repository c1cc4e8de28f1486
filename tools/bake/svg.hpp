#pragma once

#include <string>
#include <vector>

#include "bake/raster.hpp"
#include "bake/sources.hpp"

namespace parvaz {

// A source drawn at some density, and the part of its plane that the pixels cover.
struct ArtPicture {
  ArtBox box;
  Raster raster;
};

// A transparent picture of `box`. Blames `file` when that would be empty or larger than a texture.
ArtPicture blank_picture(const FilePath& file, ArtBox box, double density);

// Draws a source without the elements whose ids are `hidden`. A reference to a gradient, clip or part
// that does not exist is an error here, though SVG would quietly draw nothing.
ArtPicture draw_svg(const ArtSource& source, double density, const std::vector<std::string>& hidden = {});

}  // namespace parvaz
