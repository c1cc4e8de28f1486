// The ammunition shop before an older-flow sortie, in `room_network1`: one more piece of four munitions per
// tap, each dearer than the last, up to a cap. What is bought waits in `SortieExtras` and joins the next
// sortie's loadout.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "battle/sortie_file.hpp"
#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"
#include "engine/world/kind.hpp"

namespace parvaz {

class Game;
class Registry;

struct AmmunitionRow {
  Kind kind;                // its buy button
  std::string_view reason;  // in the coin ledger
  std::string_view name;
  SpriteName icon;
  int SortieExtras::*counter;
  int first_price;
  int price_rise;  // with each piece bought
  int cap;
};

// In the panel's order, from left to right.
std::span<const AmmunitionRow> ammunition_rows();

// Shared state: the price of the next piece of each kind. Opening the shop sets the first prices again.
struct AmmunitionPrices {
  std::array<int, 4> next{};
};

// The boxes on the GUI.
struct AmmunitionLayout {
  explicit AmmunitionLayout(Vec2 gui) : middle(gui.x / 2) {}
  static constexpr double column_width = 330;
  double column_centre(std::size_t index) const {
    return middle + (static_cast<double>(index) - 1.5) * column_width;
  }
  Rect column(std::size_t index) const {
    return Rect::around({column_centre(index), 500}, {column_width - 30, 470});
  }
  Rect buy_button(std::size_t index) const { return Rect::around({column_centre(index), 810}, {250, 92}); }
  Rect start_button() const { return Rect::around({middle, 966}, {560, 108}); }
  double middle;
};

// What a column shows under its name: the next piece's price with its "$", and the pieces bought.
struct AmmunitionFigures {
  std::string price;
  std::string count;
};
AmmunitionFigures ammunition_figures(Game& game, const AmmunitionRow& row);

// Buys one piece of the row's kind, through the coin ledger. False when the coins are short, which raises
// the notice, or the cap is reached.
bool ammunition_buy(Game& game, const AmmunitionRow& row);

void register_ammunition_shop(Registry& registry);

}  // namespace parvaz
