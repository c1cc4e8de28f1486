/*
 * Builds a solid model from its JSON source: paints are drawn first, then each part adds its
 * material, points and triangles, a mirrored one twice. Faces refer to points and parts by index,
 * so the order of these lists matters. Normals are summed up while faces are added and brought to
 * unit length at the end, together with the measuring of the radius.
 */
#include "bake/model.hpp"

#include <nlohmann/json.hpp>

namespace parvaz {
namespace {

using nlohmann::json;

Triple read_color(const json& text) {
  // Skips the leading sign: `#ff8000` is read as ff8000, giving 255, 128 and 0, or about (1, 0.5,
  // 0). Text that can't be read throws a logic_error, which the constructor reports.
  const unsigned long rgb = std::stoul(text.get<std::string>().substr(1), nullptr, 16);
  return Triple{1.F * (rgb >> 16 & 255), 1.F * (rgb >> 8 & 255), 1.F * (rgb & 255)} * (1.F / 255);
}

ModelMaterial read_material(const json& entry) {
  ModelMaterial material{read_color(entry.at("color")), {}, entry.at("gloss"), entry.at("opacity")};
  for (const json& stop : entry.at("ramp")) material.ramp.push_back(read_color(stop));
  if (material.ramp.size() < 2) throw std::invalid_argument("a ramp needs two colours");
  return material;
}

// Belongs to the part added last, so the part must be in the list before its faces.
void add_face(SolidModel& model, int a, int b, int c) {
  const Triple normal = cross(model.points[b] - model.points[a], model.points[c] - model.points[a]);
  // Triangles without area, as where a ring shrinks to a point, have no direction to add and are
  // left out.
  if (dot(normal, normal) < 1e-12F) return;
  model.faces.push_back({{a, b, c}, static_cast<int>(model.parts.size()) - 1});
  // Each face counts equally, whatever its size.
  for (const int corner : {a, b, c}) model.normals[corner] = model.normals[corner] + unit(normal);
}

// A patch is a stack of rings with equally many points, shaded smoothly from one to the next.
void add_patch(SolidModel& model, const json& rings, float side) {
  // The first ring sets the size for all; a shorter one makes at() throw.
  const int ring_size = static_cast<int>(rings.at(0).size());
  const int first = static_cast<int>(model.points.size());
  for (const json& ring : rings) {
    for (int i = 0; i < ring_size; ++i) {
      const json& point = ring.at(i);
      model.points.push_back({point.at(0), side * point.at(1).get<float>(), point.at(2)});
    }
  }
  // New points start with a zero normal, which add_face needs in place to add to.
  model.normals.resize(model.points.size());
  for (int ring = first; ring + ring_size < std::ssize(model.points); ring += ring_size) {
    for (int i = 0; i < ring_size; ++i) {
      // The remainder closes the ring. With four points from 0 on, i = 3 joins 3 to 0 by the
      // triangles (3, 0, 4) and (3, 4, 7).
      const int here = ring + i, next = ring + (i + 1) % ring_size;
      add_face(model, here, next, next + ring_size);
      add_face(model, here, next + ring_size, here + ring_size);
    }
  }
}

void add_part(SolidModel& model, const json& entry, float side) {
  model.parts.push_back(
      {entry.at("id"), entry.at("seam"), read_material(entry.at("material")), entry.at("paints")});
  for (const int paint : model.parts.back().paints) {
    // Works only because the constructor loads all paints before the first part.
    if (paint < 0 || paint >= std::ssize(model.paints))
      throw std::invalid_argument("a part's paint is missing");
  }
  add_patch(model, entry.at("rings"), side);
}

}  // namespace

SolidModel::SolidModel(const ArtSource& source, double paint_density) try {
  const json document = json::parse(source.text);
  for (const json& paint : document.at("paints")) {
    paints.push_back({draw_svg({source.file, paint.at("svg")}, paint_density),
                      static_cast<float>(paint_density), paint.at("from_above")});
  }
  for (const json& part : document.at("parts")) {
    add_part(*this, part, 1);
    // The mirrored copy flips y and is a part of its own with the same id, so a pose hides both
    // halves together.
    if (part.at("mirrored")) add_part(*this, part, -1);
  }
  if (faces.empty()) throw std::invalid_argument("has no surface");
  for (Triple& normal : normals) normal = unit(normal);
  for (const Triple point : points) radius = std::max(radius, std::sqrt(dot(point, point)));
} catch (const json::exception& error) {
  // JSON errors are no logic_error, so they need a handler of their own. A BakeError, being a
  // runtime_error, passes both unchanged.
  throw BakeError(source.file, error.what());
} catch (const std::logic_error& error) {
  throw BakeError(source.file, error.what());
}

}  // namespace parvaz
