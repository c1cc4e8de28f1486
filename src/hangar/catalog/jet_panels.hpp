// The drawing of what the hangar tells about the jet on show, and of the buttons round it.
#pragma once

#include <array>

#include "core/fleet.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;
class Paragraph;
struct HangarView;

// The shares of speed, manoeuvre, durability and fuel.
using RatingBars = std::array<double, 4>;
RatingBars rating_bars(const JetStats& stats);

void draw_title_bar(Canvas& canvas, const HangarView& view);
// The brackets round the jet and the glow at its feet.
void draw_jet_frame(Canvas& canvas, const HangarView& view);
// `swap` is 1 just after another jet was browsed and falls to 0 as its texts slide in.
void draw_name_plate(Canvas& canvas, const HangarView& view, const Paragraph& description, double swap);
void draw_specs_button(Canvas& canvas, const HangarView& view, bool pressed);
void draw_arrow(Canvas& canvas, const HangarView& view, const Rect& box, bool pressed);
// `success` is 1 just after a jet was bought or selected.
void draw_action_button(Canvas& canvas, const HangarView& view, bool pressed, double success);

void draw_ratings(Canvas& canvas, const HangarView& view, const RatingBars& bars);
void draw_stocks(Canvas& canvas, const HangarView& view);

}  // namespace parvaz
