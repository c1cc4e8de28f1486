/*
 * Makes the cards of the special operations and the markers that start them. A card spawns its own
 * marker, stays locked for a few frames, and then judges once from the saved progress and the
 * selected jet whether it is open and what reward is left. From then on the card drives the
 * marker: it shows or hides it, carries it along and watches it for a release. The marker itself
 * does no more than blink. Being open is stored in the card's frame, 0 for open and 1 for locked.
 */
#include "menus/modes/operation_cards.hpp"

#include <string>

#include "core/fleet.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/text/label.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/drag_list.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/sprite_button.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/timer.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"

namespace parvaz {
namespace {

constexpr int evaluation_delay = 5;
constexpr double marker_depth = -410;
constexpr double marker_radius = 30;
constexpr int operation_jet = 1;  // the F-5M: the operations are flown in it alone

struct OperationCardRow {
  Kind kind;
  SpecialOperation operation;
  int unlock_level;
  Room briefing;
  SpriteName picture;
  std::string_view title;
  bool ignores_strip_drag;  // a drag of the strip that ends over its marker is no choice of it
};

// The cards keep a reference to their row, so the table has to outlive them.
constexpr OperationCardRow operation_card_rows[]{
    {Kind::ui_amaleat_arvand_1, SpecialOperation::arvand, 25, Room::story_room_alvand, "arvand_sp"_sprite,
     "عملیات اروند", true},
    {Kind::ui_amaleat_baqdad_2, SpecialOperation::bagdad, 50, Room::story_room_baqdad, "bagdad_sp"_sprite,
     "عملیات بغداد", false},
    {Kind::ui_amaleat_oserak_3, SpecialOperation::oserak, 66, Room::story_room_oserak, "oserak_sp"_sprite,
     "عملیات اوسیراک", true},
};

// Gives "۲۵" for 25. The digits are strings because each takes two bytes in UTF-8 and does not fit
// in a char. The value must not be negative: a minus sign has no place in the table.
std::string persian_digits(int value) {
  static constexpr std::string_view digits[]{"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
  const std::string latin = std::to_string(value);
  std::string out;
  for (const char digit : latin) out += digits[digit - '0'];
  return out;
}

// `play_missile_obj`: blinks slowly, from full to none and back, after a short random rest.
class PlayMarker final : public Instance {
 public:
  explicit PlayMarker(const Spawn& spawn) : Instance(spawn) {
    set_mask(Rect::around({}, {2 * marker_radius, 2 * marker_radius}));
    // The random length puts markers that were spawned together out of step with one another.
    rest.start(random.whole(5, 20));
  }

 private:
  void on_step() override {
    if (!blinking) return;
    // A hundred frames from one end to the other, so about 200 for a whole blink. The ends are
    // clamped, which keeps rounding errors from adding up.
    alpha += fading ? -0.01 : 0.01;
    if (alpha <= 0) {
      alpha = 0;
      fading = false;
    } else if (alpha >= 1) {
      alpha = 1;
      fading = true;
    }
  }

  void draw(Canvas& canvas) const override {
    // Alpha runs down to 0, but the drawn ring does not: its opacity goes from 0.35 to 1, and the
    // symbol's from 0.4 to 1, so the marker stays readable at its faintest.
    const Color face = Palette::green.faded(0.35 + 0.65 * alpha);
    ui_control_plate(canvas, position, marker_radius, {.accent = Palette::green});
    canvas.ring(position, marker_radius + 3, 2, face);
    ui_symbol(canvas, Symbol::play, position + Vec2{3, 0}, marker_radius,
              Palette::text.faded(0.4 + 0.6 * alpha));
  }

  bool blinking = false;
  bool fading = true;
  Timer rest{*this, [this] { blinking = true; }};
};

// An operation's card: open with the F-5M once the level that unlocks it has been played; its marker then
// leads to the briefing. A locked card says what it waits for.
class OperationCard final : public Instance {
 public:
  OperationCard(const Spawn& spawn, const OperationCardRow& card)
      : Instance(spawn),
        row(card),
        title(row.title),
        amount("$0"),
        requirement("با F-5M، پس از مرحله‌ی " + persian_digits(row.unlock_level)) {
    // Locked until evaluate() has run; before that the marker is hidden by the first step and
    // cannot be chosen.
    frame = 1;
    set_mask(Rect::at({}, operation_card_size));
    marker = world.spawn(Kind::play_missile_obj, position + operation_marker_offset, {.depth = marker_depth});
    evaluation.start(evaluation_delay);
  }

  bool open() const { return frame == 0; }
  int gold = 0;

 private:
  // Runs once for a card, so a jet selected later counts when the card is next made. Both
  // conditions are needed: with level 25 played but another jet selected, the first card stays
  // locked. The reward does not depend on the lock: an operation not yet won gives 3000 and the
  // text "$3000", a won one "$0".
  void evaluate() {
    const Progress& progress = game.state<Progress>();
    const bool unlocked = progress.level(row.unlock_level).sub_score0 == level_unlock_code(row.unlock_level);
    frame = game.state<Fleet>().air_select == operation_jet && unlocked ? 0 : 1;
    gold = progress.operation(row.operation).win == 0 ? operation_reward : 0;
    amount = Label{"$" + std::to_string(gold)};
  }

  void on_step() override {
    // The marker is an instance of its own and may be gone before the card; then there is nothing
    // to drive.
    Instance* shown = marker.get();
    if (!shown) return;
    shown->visible = open();
    if (!open()) return;
    // The strip moves the card, so the marker is put back in its place before the release is
    // tested against it.
    shown->position = position + operation_marker_offset;
    shown->depth = marker_depth;
    if (released_on(*shown) && !(row.ignores_strip_drag && game.state<DragListState>().tekan)) {
      play_older_click(game);
      ui_go_to_room_safe(game, row.briefing);
    }
  }

  void draw(Canvas& canvas) const override {
    const Rect card = Rect::at(position, operation_card_size);
    ui_picture_cover(canvas, row.picture, card.grown(-3), {.color = open() ? white : rgb(0x707070)});
    ui_oct_line(canvas, card.grown(-2), 8, 5, Palette::ink);
    ui_oct_line(canvas, card, 10, 1.5, open() ? Palette::gold_dark : Palette::steel);
    ui_brackets(canvas, card, 10, 18, 2, open() ? Palette::gold : Palette::steel);
    sc_print(canvas, title, position + Vec2{180, 30}, {.size = 30, .color = white});
    if (open()) {
      ui_coin(canvas, position + Vec2{194, 161}, 11);
      sc_print(canvas, amount, position + Vec2{211, 161},
               {.size = 26, .color = Palette::gold_light, .align = Align::left});
      const JetConfig& jet = jet_config_or_starter(operation_jet);
      ui_picture_fit(canvas, jet.preview_sprite, Rect::around(position + Vec2{271, 92}, {150, 72}));
      return;
    }
    ui_round_badge(canvas, Symbol::lock, position + Vec2{75, 158}, 26, Palette::steel);
    // Spans 126 to 346 across the card, clear of the badge, which ends at 101. The text's limit of
    // 206 leaves 7 on either side.
    const Rect plate = Rect::around(position + Vec2{236, 161}, {220, 40});
    ui_plate(canvas, plate, {.cut = 6, .edge_width = 1});
    ui_text(canvas, requirement, plate.centre(), {.size = 19, .color = Palette::text_soft, .max_width = 206});
  }

  const OperationCardRow& row;
  Label title;
  Label amount;
  Label requirement;
  Handle<> marker;
  Timer evaluation{*this, [this] { evaluate(); }};
};

}  // namespace

// Callers know a card just as an Instance, since its class is private to this code. Anything else
// gives 0, and so does a card that has not been evaluated yet.
int operation_card_gold(const Instance& card) {
  const auto* shown = dynamic_cast<const OperationCard*>(&card);
  return shown ? shown->gold : 0;
}

// The marker's kind has to be registered as well, because each card spawns one in its constructor.
void register_operation_cards(Registry& registry) {
  registry.add<PlayMarker>(Kind::play_missile_obj);
  registry.add_rows<OperationCard>(operation_card_rows);
}

}  // namespace parvaz
