/*
 * Puts the editor's shared state back to full stocks, and works out the coins left without
 * changing the wallet.
 */
#include "base/editor_state.hpp"

#include "core/wallet.hpp"
#include "engine/game.hpp"

namespace parvaz {

void BaseEditor::reset() {
  *this = {};
  // Set after the wipe, which clears it.
  open = true;
  for (const PieceKind& row : piece_kinds()) stock_of(row) = row.rules().stock;
}

int editor_coins_left(Game& game) {
  return game.state<Wallet>().coin1 - game.state<BaseEditor>().save_item;
}

}  // namespace parvaz
