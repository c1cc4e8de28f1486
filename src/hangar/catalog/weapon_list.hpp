#pragma once

#include <optional>

#include "core/ui/scroller.hpp"
#include "hangar/catalog/weapon_row.hpp"

namespace parvaz {

class Game;

// The panel at the right of the hangar: a scrolling row for each weapon of the jet on show.
class WeaponList {
 public:
  // What a tap asks for. Only a button with something to sell counts as one.
  enum class Wish { nothing, purchase, description };
  struct Touched {
    WeaponKey key;
    Wish wish;
  };

  WeaponList();

  // Gives the row that was tapped in this step.
  std::optional<Touched> step(Game& game, const HangarView& view);
  void scroll_to_top() { scroller.scroll_to(0); }
  double offset() const { return scroller.offset(); }

  // The gold wash over a row after a purchase.
  void flash(WeaponKey key);
  void fade_flash();

  void draw(Canvas& canvas, const HangarView& view) const;

 private:
  void draw_rows(Canvas& canvas, const HangarView& view) const;

  Scroller scroller;
  PerWeapon<Label> names;
  WeaponKey flashed{};
  double row_flash = 0;
};

}  // namespace parvaz
