// Inset view 7, which follows a guided missile on its way.
#pragma once

namespace parvaz {

class Instance;
class World;

// An inset that already follows another missile stays with that one.
void show_missile_inset(Instance& missile);
// Whatever other missiles still fly.
void hide_missile_inset(World& world);

}  // namespace parvaz
