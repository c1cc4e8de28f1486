#pragma once

#include "base/piece_kinds.hpp"
#include "core/text/label.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class BasePiece;

// One card of the item bar, for one kind of piece; the editor's room holds one of each. A press on it, while
// its tab is shown, the stock lasts and the coins left cover its price, makes a piece under the finger.
class ItemCard final : public Instance {
 public:
  explicit ItemCard(const Spawn& spawn);

  const PieceKind& row() const { return kind_row; }
  bool enabled() const;
  bool held() const { return select; }
  Vec2 centre() const;
  // A piece of its kind has gone: the card is no longer held.
  void let_go_of_piece() { select = false; }

 private:
  void on_end_step() override;
  void draw_gui(Canvas& canvas) const override;
  bool shown() const;

  const PieceKind& kind_row;
  Label text;
  bool select = false;
  Handle<BasePiece> item;
};

}  // namespace parvaz
