/*
 * Runs the pieces of a base, above all while the player drags them about in the editor. A new
 * piece takes itself out of the stock and adds its price and weight to the totals in BaseEditor;
 * on_destroy reverses this. In between, on_step turns the touch into grab, drag and release, lets
 * a released piece fall until its rest rule finds support, and finally brings the attached ledges,
 * missiles and halo to the new position. Most differences between kinds come from kind_row, the
 * rest from tests on the kind itself.
 */
#include "base/base_piece.hpp"

#include <algorithm>
#include <limits>

#include "base/editor_state.hpp"
#include "base/item_card.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double fall_gravity = 4;    // px a frame, once let go
constexpr double support_probe = -5;  // the ground is felt for this far to the left
constexpr int count_delay = 3;        // frames before a main item counts
constexpr double held_depth = -970;
constexpr double resting_depth = 100;
constexpr double front_depth = -1400;
constexpr Rect trash_area{362, 95, 439, 165};  // GUI units, not scaled
constexpr double range_smallest = 100;
constexpr double range_largest = 150;
constexpr Vec2 halo_offset{0, -40};  // round the jammer's mast
constexpr Vec2 missile_offsets[] = {{10, 0}, {-10, 0}};

// Takes GUI coordinates, not room ones, and the borders count as inside: x 439 is still in the
// trash, x 440 is not.
bool in_trash(Vec2 gui_point) {
  return gui_point.x >= trash_area.left && gui_point.x <= trash_area.right && gui_point.y >= trash_area.top &&
         gui_point.y <= trash_area.bottom;
}

// Kinds that leave no burst when they go.
bool goes_quietly(Kind kind) {
  // The range test relies on B_7 to B_13 standing together in the enum; a kind inserted between
  // them would go quietly too.
  return kind == Kind::B_3 || kind == Kind::B_4 || kind == Kind::B_5 ||
         (kind >= Kind::B_7 && kind <= Kind::B_13) || kind == Kind::T_5 || kind == Kind::T_6;
}

// Where the bursts of a piece deleted in the editor go, from its position.
std::span<const Vec2> bursts_of(const PieceKind& row) {
  // The arrays are static because the returned span only points at them.
  static constexpr Vec2 usual[] = {{0, 0}};
  static constexpr Vec2 off_centre[] = {{5, -10}};
  static constexpr Vec2 emblem[] = {{0, 0}, {15, 5}, {-15, -5}, {5, -10}};
  if (is_emblem(row)) return emblem;
  if (row.kind == Kind::M_1 || row.kind == Kind::K_2) return off_centre;
  return usual;
}

}  // namespace

// The kind must have a row, since the result of piece_kind is dereferenced at once. rest_x starts
// at the largest double, so a mirrored kind that has not rested yet is dragged with scale.x at
// -mirror.
BasePiece::BasePiece(const Spawn& spawn)
    : Instance(spawn), kind_row(*piece_kind(kind)), rest_x(std::numeric_limits<double>::max()) {
  sprite = kind_row.sprite;
  if (kind == Kind::T_11 && random.chance(0.5)) sprite = "kantener3_sp"_sprite;
  scale = kind_row.scale;
  // Must come before the ledges and missiles are spawned, because they are placed from this
  // position.
  position.y -= kind_row.raised;
  made_depth = depth;
  // A random wait keeps several rings from swelling in step. With 5, five steps pass and the sixth
  // moves the ring.
  range_wait = random.whole(5, 20);
  joon = 100;

  if (editing()) {
    BaseEditor& editor = game.state<BaseEditor>();
    // The long-range launcher stands in the editor at some point of its raising, held there.
    if (kind == Kind::B_3) frame = random.whole(0, frame_count() - 1);
    editor.selected_obj = {};
    // These bookings must match those undone in on_destroy, or the stock and totals drift as
    // pieces come and go.
    --editor.stock_of(kind_row);
    editor.save_item += kind_row.rules().price;
    editor.levelup += kind_row.rules().weight;
    if (is_emblem(kind_row)) editor.nmad_ok = true;
  } else {
    place = false;
  }
  // Only kinds marked as counted start the timer.
  if (kind_row.rules().counted) count_timer.start(count_delay);

  for (const Vec2 offset : mountain_ledges(kind))
    ledges.emplace_back(world.spawn(Kind::place_def_itm, position + offset));
  if (kind == Kind::B_9) {
    for (std::size_t side = 0; side < missiles.size(); ++side) {
      missiles[side] =
          world.spawn(Kind::pantrs_miss_ground, position + missile_offsets[side], {.depth = depth - 1});
    }
  }

  // Y grows downwards, so both changes go up. The speed builds with each call: from rest, two
  // calls leave it at -4.
  const auto lift_out = [this](Instance&) {
    position.y -= 2;
    set_speed_y(speed_y() - 2);
  };
  if (kind_row.contact_lift) on_contact(Kind::t2_obj, lift_out);
  if (kind == Kind::B_8) on_contact(Kind::place_def_itm, lift_out);
  if (kind == Kind::T_11) on_contact(Kind::t2_obj, [this](Instance&) { set_speed_y(speed_y() - 2); });
  for (const std::optional<PushOff>& off : kind_row.push_offs) {
    if (!off) continue;
    if (off->partner == Kind::ko10_obj && kind == Kind::M_1) {
      // Each contact with the mountain adds to mountain_time, and past the limit the piece is
      // destroyed. Grabbing or dragging sets the time back to zero, while merely moving clear of
      // the mountain does not.
      on_contact(Kind::ko10_obj, [this, step = off->step](Instance& mountain) {
        push_off(mountain, step);
        mountain_time += mountain_time_step;
        if (mountain_time > mountain_time_limit) destroy();
      });
    } else {
      on_contact(off->partner, [this, step = off->step](Instance& partner) { push_off(partner, step); });
    }
  }
}

// Called just after the spawn, to replace the scale from the row. Clearing place matters because a
// piece with place set follows a held touch.
void BasePiece::settle_as_stored(double horizontal_scale) {
  scale.x = horizontal_scale;
  place = false;
}

bool BasePiece::editing() const {
  return game.state<BaseEditor>().open && world.exists(Kind::ui_draq_obj_plan);
}

// Moves away from the partner: at x 100 with a step of 3, a partner at 120 sends the piece to 97.
// With equal x it goes right, to 103.
void BasePiece::push_off(const Instance& partner, double step) {
  position.x += partner.position.x > position.x ? -step : step;
}

void BasePiece::on_step() {
  if (kind == Kind::M_1 && (position.x < 0 || position.x > world.room_size().x)) {
    destroy();
    return;
  }
  if (editing()) {
    const Touch& touch = game.input.touch();
    const Vec2 point = world.gui_to_room(touch.position);
    BaseEditor& editor = game.state<BaseEditor>();
    if (touch.pressed && shape().contains(position, point)) {
      set_speed_y(0);
      gravity = 0;
      place = true;
      editor.selected_obj = *this;
      editor.dragging = true;
      mountain_time = 0;
    } else if (touch.held && place) {
      follow_pointer();
    } else if (touch.released) {
      // A release reaches every piece that is stepping in the editor, not just the dragged one, so
      // let_go also runs for pieces already at rest; settle then stops those again.
      let_go(touch.position);
      if (!alive()) return;
    }
    if (!place) {
      settle();
      // Remembers where the piece last stood, which follow_pointer compares with the finger to
      // choose the facing.
      if (kind_row.mirror != 0 || kind == Kind::T_11) rest_x = position.x;
    }
    switch (kind_row.depth) {
      case DepthRule::usual: depth = place ? held_depth : resting_depth; break;
      case DepthRule::in_front: depth = front_depth; break;
      case DepthRule::kept: depth = made_depth; break;
      case DepthRule::kept_while_held:
        if (!place) depth = resting_depth;
        break;
    }
  }
  // Comes last so that the attached objects get this step's final position and depth.
  keep_extras();
}

void BasePiece::follow_pointer() {
  BaseEditor& editor = game.state<BaseEditor>();
  const Vec2 point = world.gui_to_room(game.input.touch().position);
  position = point;
  set_speed_y(0);
  gravity = 0;
  editor.selected_obj = *this;
  editor.dragging = true;
  mountain_time = 0;
  // With rest_x 300 and mirror 1, a finger at 250 gives a scale of -1 and one at 350 gives 1.
  if (kind_row.mirror != 0) scale.x = rest_x > point.x ? -kind_row.mirror : kind_row.mirror;
}

void BasePiece::let_go(Vec2 gui_point) {
  BaseEditor& editor = game.state<BaseEditor>();
  editor.dragging = false;
  if (in_trash(gui_point)) {
    Instance* chosen = editor.selected_obj.get();
    // Only a piece listed in placed can be thrown away; another selected piece is simply let go.
    const auto entry = std::find(editor.placed.begin(), editor.placed.end(), editor.selected_obj);
    if (chosen && entry != editor.placed.end()) {
      // The entry and the selection are cleared before destroy. Other pieces handling the same
      // release then find nothing selected and delete nothing more.
      editor.placed.erase(entry);
      editor.selected_obj = {};
      play_sfx(game, "piece_trash_sfx"_sound, 3);
      chosen->destroy();
      // The chosen piece may be this one, and then nothing below may set it falling again.
      if (!alive()) return;
    }
  }
  place = false;
  // Nothing that fires is let go in the lane where an attack's jet comes in.
  position = kept_to_base_rules(kind, position);
  if (kind_row.rest == RestRule::never_falls) return;
  gravity = fall_gravity;
  if (kind == Kind::T_11) set_speed_y(fall_gravity);
}

// The probe tests the piece as if it stood 5 px further left: at x 200 it feels for ground at 195.
// Ledge and own_ground kinds are tested where they are.
bool BasePiece::supported() const {
  switch (kind_row.rest) {
    case RestRule::ground_lift:
    case RestRule::ground_stop: return world.touching(*this, position + Vec2{support_probe, 0}, Kind::t2_obj);
    case RestRule::ground_or_mount:
      return world.touching(*this, position + Vec2{support_probe, 0}, Kind::t2_obj) ||
             world.touching(*this, position, Kind::ko10_obj);
    case RestRule::ground_or_ledge:
      return world.touching(*this, position, Kind::t2_obj) ||
             world.touching(*this, position, Kind::place_def_itm);
    case RestRule::own_ground: return world.touching(*this, position, Kind::t2_obj);
    case RestRule::never_falls: return true;
  }
  return true;
}

void BasePiece::settle() {
  if (kind_row.rest == RestRule::never_falls) return;
  if (!supported()) {
    // Zeroing the speed on each unsupported step keeps the fall from gathering pace; only what
    // gravity adds between steps moves the piece.
    set_speed_y(0);
    return;
  }
  // Gravity is still on only at the first supported step after a release, and a piece that was
  // already resting has not moved down, so the sound marks a real landing.
  if (gravity > 0 && previous_position.y < position.y) play_sfx(game, "piece_drop_sfx"_sound, 2, 0.6);
  gravity = 0;
  if (kind_row.rest == RestRule::ground_lift || kind_row.rest == RestRule::ground_or_mount) {
    // The piece creeps up while the probe finds ground. Once it finds none, the speed is zeroed
    // above, and as gravity is already off the piece stays there instead of falling back.
    set_speed_y(-kind_row.lift);
  } else if (kind_row.rest == RestRule::ground_stop && !kind_row.contact_lift) {
    // With nothing to lift it out, the speed of its fall would carry it down through the ground.
    set_speed_y(0);
  }
}

void BasePiece::keep_extras() {
  const std::span<const Vec2> offsets = mountain_ledges(kind);
  for (std::size_t index = 0; index < ledges.size(); ++index) {
    if (Instance* ledge = ledges[index].get()) {
      // The ledges were spawned in the order of the offsets, so one index serves both.
      ledge->position = position + offsets[index];
      ledge->depth = depth + 1;
    }
  }
  for (std::size_t side = 0; side < missiles.size(); ++side) {
    Instance* missile = missiles[side].get();
    // The missiles are tied to the piece only in the editor; elsewhere their position and depth
    // are left alone.
    if (missile && editing()) {
      missile->position = position + missile_offsets[side];
      missile->depth = depth - 1;
    }
  }
  if (kind == Kind::B_6) {
    // The halo shows only round a piece that is let go in the editor. Picking the piece up removes
    // it, and the next rest makes a new one.
    if (editing() && !place) {
      if (!halo) halo = world.spawn(Kind::haleh_jangal, position, {.depth = depth + 1});
    } else if (Instance* found = halo.get()) {
      found->destroy();
    }
    if (Instance* found = halo.get()) {
      found->position = position + halo_offset;
      found->depth = depth + 1;
    }
  }
  if (kind == Kind::B_5 && range_wait-- <= 0) {
    // The radius swings between 100 and 150: on reaching 150 the step turns to -1, so the next
    // radius is 149.
    range_radius += range_step;
    if (range_radius >= range_largest) range_step = -1;
    if (range_radius <= range_smallest) range_step = 1;
  }
}

void BasePiece::on_destroy() {
  for (const Handle<>& extra : ledges) {
    if (Instance* found = extra.get()) found->destroy();
  }
  for (const Handle<>& extra : missiles) {
    if (Instance* found = extra.get()) found->destroy();
  }
  if (Instance* found = halo.get()) found->destroy();
  // The attached objects go in any case, but stock, totals, card and bursts concern only an open
  // editor.
  if (!game.state<BaseEditor>().open) return;
  BaseEditor& editor = game.state<BaseEditor>();
  place = false;
  gravity = 0;
  ++editor.stock_of(kind_row);
  editor.save_item -= kind_row.rules().price;
  editor.levelup -= kind_row.rules().weight;
  if (is_emblem(kind_row)) editor.nmad_ok = false;
  if (ItemCard* card = world.first<ItemCard>(kind_row.card)) card->let_go_of_piece();
  if (kind == Kind::B_5) game.particles.clear_effects();
  // Must stay below the bookings, which quiet kinds need as well.
  if (goes_quietly(kind)) return;
  for (const Vec2 offset : bursts_of(kind_row)) world.spawn(Kind::part_ex, position + offset);
  game.particles.clear_effects();
}

void BasePiece::draw(Canvas& canvas) const {
  const bool editor = game.state<BaseEditor>().open;
  draw_self(canvas);
  if (editor && kind == Kind::B_5) canvas.ring(box().centre(), range_radius, 2.5, white.faded(0.4));
}

MountainLedge::MountainLedge(const Spawn& spawn) : Instance(spawn) {
  // The mask is 44 px wide and the drawn slab 52, so the outer 4 px at either end are picture
  // only.
  set_mask(Rect{-22, -6, 22, 6});
}

void MountainLedge::draw(Canvas& canvas) const {
  canvas.rounded_rect(Rect{-26, -6, 26, 8}.moved(position), 4, Paint::vertical(rgb(0x8C8478), rgb(0x4E4840)));
  // Drawn second so that the light strip lies over the slab's top edge.
  canvas.rect(Rect{-26, -7, 26, -4}.moved(position), rgb(0xB8AE9C));
}

}  // namespace parvaz
