// What sets those who take part in a battle apart from its scenery: a heavier line of ink round them, and a
// pointer over each that has to be destroyed.
#pragma once

#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;
class Instance;
struct SpriteOptions;

// Each copy of the picture costs as much as the picture, so an actor has no more than it needs.
enum class Inking {
  standing,  // above and at the sides
  flying,    // all round
  player,    // and a pale rim outside that, by which it is found against a dark sky
};

void draw_inked(Canvas& canvas, SpriteName sprite, Vec2 at, const SpriteOptions& look, Inking inking);
// In place of `draw_self`.
void draw_inked(Canvas& canvas, const Instance& actor, Inking inking = Inking::flying);

// Hovers over the middle of its mask.
void draw_target_pointer(Canvas& canvas, const Instance& target);

}  // namespace parvaz
