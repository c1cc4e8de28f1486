#pragma once

#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;
class LoadingSequence;

// Draws the loading screen as the sequence has it now: the logo, or the backdrop with the progress bar.
void draw_loading_picture(Canvas& canvas, const Rect& gui, const LoadingSequence& sequence,
                          SpriteName backdrop);

}  // namespace parvaz
