/*
 * Turns a press on a card into a new piece and drags that piece until the finger lifts. The card
 * holds the piece by handle and adds it to the editor's `placed` list; price, stock and tab are
 * read afresh from the shared state.
 */
#include "base/item_card.hpp"

#include "base/base_piece.hpp"
#include "base/editor_state.hpp"
#include "base/item_bar_drawing.hpp"
#include "base/item_bar_layout.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double new_piece_depth = -970;

bool is_base_room(Room room) {
  return room == Room::desghi_room2 || room == Room::desghi_room_attack || room == Room::desghi_room_attack2;
}

}  // namespace

// The kind must have a row in the piece table, since the result of the lookup is dereferenced
// unchecked.
ItemCard::ItemCard(const Spawn& spawn)
    : Instance(spawn), kind_row(*piece_of_card(kind)), text(kind_row.label) {
  // This flag's card belongs to the base's own rooms alone.
  if (kind == Kind::item_oth5 && !is_base_room(world.room())) destroy();
}

bool ItemCard::shown() const {
  return game.state<BaseEditor>().tab == kind_row.tab;
}

bool ItemCard::enabled() const {
  BaseEditor& editor = game.state<BaseEditor>();
  return shown() && kind_row.rules().price <= editor_coins_left(game) &&
         editor.stock[piece_index(kind_row)] > 0;
}

Vec2 ItemCard::centre() const {
  const ItemBarLayout& bar = item_bar_layout(game);
  return {bar.slot_x(kind_row.slot), bar.cy};
}

void ItemCard::on_end_step() {
  if (!enabled()) return;
  const Touch& touch = game.input.touch();
  // Pieces lie in the room but the card in the GUI, so the finger is needed in both.
  const Vec2 at = world.gui_to_room(touch.position);
  if (touch.pressed && !select && item_bar_layout(game).item_hit(touch.position, centre())) {
    BaseEditor& editor = game.state<BaseEditor>();
    // One emblem to a base: the press ends here, before the card is marked as held or a piece is
    // made.
    if (is_emblem(kind_row) && editor.nmad_ok) {
      game.dialogs.show_message("فقط مجاز به انتخاب يک نماد هستيد");
      return;
    }
    select = true;
    item = world.spawn<BasePiece>(kind_row.kind, at, {.depth = new_piece_depth});
    // A spawn that gives nothing adds nothing to the list.
    if (item) editor.placed.emplace_back(item.get());
    play_sfx(game, "piece_pick_sfx"_sound, 3);
  }
  // The handle may be empty, as when no piece was made yet.
  BasePiece* piece = item.get();
  if (!piece) return;
  // The card moves the piece only while `place` is set. The release below clears it, so later
  // touches do not pull a piece already put down.
  if (touch.held && piece->place) piece->position = at;
  if (touch.released) {
    select = false;
    piece->place = false;
  }
}

void ItemCard::draw_gui(Canvas& canvas) const {
  if (!shown()) return;
  BaseEditor& editor = game.state<BaseEditor>();
  draw_item_card(canvas, item_bar_layout(game),
                 {.sprite = kind_row.sprite,
                  .label = text,
                  .stock = editor.stock[piece_index(kind_row)],
                  .price = kind_row.rules().price,
                  .coins_left = editor_coins_left(game),
                  .selected = select},
                 centre());
}

}  // namespace parvaz
