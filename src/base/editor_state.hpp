// What the base editor shares between its bar, its cards and the pieces on its board, for as long as its
// room is open. The room's panel resets it when the room starts.
#pragma once

#include <array>
#include <vector>

#include "base/piece_kinds.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class Game;

struct BaseEditor {
  bool open = false;     // the editor's panel stands: pieces behave as editor items, not as battle units
  bool loaded = false;   // the stored base has been rebuilt; until then the save does nothing
  int save_item = 0;     // coins committed by the pieces now placed
  int levelup = 0;       // the base's level: the weights of the pieces now placed
  bool nmad_ok = false;  // an emblem stands in the base
  BarTab tab = BarTab::main;
  std::vector<Handle<>> placed;  // `mpObjects`: what the save writes
  Handle<> selected_obj;         // the piece last pressed or dragged, which the trash takes
  std::array<int, 59> stock{};   // left, per row of the piece table; below 0 when a stored base held more
  bool dragging = false;         // a piece is pressed or dragged: the trash shows itself

  void reset();
  int& stock_of(const PieceKind& row) { return stock[piece_index(row)]; }
};

// Coins left: the balance, less what the pieces placed have committed.
int editor_coins_left(Game& game);

}  // namespace parvaz
