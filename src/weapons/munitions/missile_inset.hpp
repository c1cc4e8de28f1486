// Inset view 7, which follows a guided missile on its way.
#pragma once

namespace parvaz {

class Canvas;
class Game;
class Instance;
class World;
struct Rect;

// The glass and bezel over the port of any inset view.
void draw_inset_monitor(Canvas& canvas, const Game& game, const Rect& port);

// An inset that already follows another missile stays with that one.
void show_missile_inset(Instance& missile);
// Whatever other missiles still fly.
void hide_missile_inset(World& world);

}  // namespace parvaz
