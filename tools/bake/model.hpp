#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bake/svg.hpp"

namespace parvaz {

// A place or direction in a model (x to the right, y towards the viewer, z up), or a colour.
struct Triple {
  float x = 0, y = 0, z = 0;

  friend Triple operator+(Triple a, Triple b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Triple operator-(Triple a, Triple b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Triple operator*(Triple a, float scale) { return {a.x * scale, a.y * scale, a.z * scale}; }
  friend float dot(Triple a, Triple b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  friend Triple cross(Triple a, Triple b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  friend Triple unit(Triple a) { return a * (1 / std::sqrt(dot(a, a) + 1e-20F)); }
  friend Triple blend(Triple a, Triple b, float share) { return a + (b - a) * share; }
};

struct ModelMaterial {
  Triple color;
  std::vector<Triple> ramp;  // from facing away from the light to facing it; mid grey changes nothing
  float gloss = 0;
  float opacity = 1;
};

// An SVG projected onto the model from above, as (x, |y|), or from the side, as (x, -z).
struct ModelPaint {
  ArtPicture picture;
  float density = 1;  // pixels per model unit
  bool from_above = false;
};

struct ModelPart {
  std::string id;    // by which a pose hides it
  std::string seam;  // no line is drawn where parts of one seam meet
  ModelMaterial material;
  std::vector<int> paints;
};

struct ModelFace {
  std::array<int, 3> corners;
  int part = 0;
};

// A solid thing that is drawn from many sides: smooth patches with paint on them. lib/model.py writes
// the file that this is read from.
struct SolidModel {
  SolidModel(const ArtSource& source, double paint_density);

  std::vector<ModelPaint> paints;
  std::vector<ModelPart> parts;
  std::vector<Triple> points, normals;
  std::vector<ModelFace> faces;
  float radius = 0;  // of the sphere round the origin that holds it
};

}  // namespace parvaz
