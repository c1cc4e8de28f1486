// What the offers of a second chance share: a continue after the aircraft is lost, and a repair before.
#pragma once

namespace parvaz {

class Game;

// Where either puts the jet.
inline constexpr double revive_y = 167;
inline constexpr double continue_offer_depth = -1071;

// A story operation gives no second chance.
bool in_operation(Game& game);

// Pays for a continue or a repair, or tells the player that the coins are short.
[[nodiscard]] bool pay_for_revival(Game& game, int price);

// Removes the continue offer and its companions, and the ejection, which would open another.
void close_continue_offer(Game& game);
// Closes the offer and puts a new aircraft in the air above the place of the loss, as good as new but for its
// flares.
void continue_battle(Game& game, int flares);

void play_offer_click(Game& game);

// What the older continue buttons cost, and the flares they hand out by the selected jet.
inline constexpr int older_continue_price = 500;
int older_continue_flares(Game& game);

}  // namespace parvaz
