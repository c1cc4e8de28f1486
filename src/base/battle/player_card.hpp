#pragma once

#include <string_view>

#include "base/battle/rival.hpp"
#include "core/text/label.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Canvas;
class Game;

// The 29 rank titles, by rank index; an index out of range is held to the nearest.
const Label& rank_title_label(int rank);
double rank_share(int rank);  // of the way to the top rank, from 0 to 1
int rank_badge_of(int rank);  // the frame of the rank badge that a rank index wears

// A player's name as the cards draw it, shaped; "..." while it is not known.
Label player_name_label(std::string_view name);

// One side of a face-off: its tab, the avatar with the rank badge, the name, the rank and its bar, and three
// rows of medals and level; "-" for numbers that are not known.
struct CardLook {
  const Label& tab;
  Color accent;
  double pop = 1;  // its reveal, 0 to 1
};
void draw_player_card(Canvas& canvas, const Game& game, const Rect& box, const PlayerCard& card,
                      const CardLook& look);

}  // namespace parvaz
