// The pictures at the head of the overlays, each drawn round (0, 0). `age` is in frames.
#pragma once

namespace parvaz {

class Canvas;

// One of the three stars of a victory. `lit_for` is negative while it is dark.
void draw_victory_star(Canvas& canvas, int lit_for);
// A green jet and a red one, nose to nose across a star.
void draw_duel_emblem(Canvas& canvas, int age);
// A light that runs round a figure of eight.
void draw_endless_emblem(Canvas& canvas, int age);
// A jet going down.
void draw_defeat_emblem(Canvas& canvas, int age);
// The seconds left, which turn red and throb toward the end.
void draw_countdown_ring(Canvas& canvas, int frames_left, int total_frames, int age);

}  // namespace parvaz
