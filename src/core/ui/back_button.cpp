/*
 * Works the Back button and draws it. Both public checks end in one helper, which records in the
 * game's shared state whether the button is held and how far it has shrunk; the drawing only reads
 * that. A screen therefore has to run the check in each step for the look to follow the finger.
 */
#include "core/ui/back_button.hpp"

#include "core/room_history.hpp"
#include "core/sounds.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"

namespace parvaz {
namespace {

// Reaches from the screen's corner to 70 units right of the default box and 60 below it, so a
// loose tap still counts.
constexpr Rect corner_hit_box{0, 0, 340, 172};
constexpr double custom_hit_margin = 40;
constexpr double pressed_scale = 0.93;
constexpr double cut = 14;

const Label back_label{"بازگشت"};

// Shared state: one press scale serves every screen.
struct BackButtonLook {
  bool held = false;
  double scale = 1;
};

// Acts as soon as the touch lands, not on release. The Back key works wherever the finger is. The
// look is updated before the early return, so that the button also grows back after the finger has
// left.
bool check(Game& game, const Rect& hit_box, std::optional<Room> target) {
  auto& look = game.state<BackButtonLook>();
  look.held = held_in(game.input.touch(), hit_box);
  // Each step covers 0.4 of the remaining way: a press takes the scale from 1 to 0.972, then to
  // 0.9552.
  look.scale = mix(look.scale, look.held ? pressed_scale : 1, 0.4);
  if (!pressed_in(game.input.touch(), hit_box) && !game.input.pressed(Key::back)) return false;

  // The finger is lifted in the next room, where it must not work a button.
  game.input.take_all();
  play_click_sfx(game);
  if (target) {
    go_back_to(game, *target);
  } else {
    go_back_room(game);
  }
  return true;
}

}  // namespace

bool back_button_check(Game& game, std::optional<Room> target) {
  return check(game, corner_hit_box, target);
}

bool back_button_check(Game& game, const Rect& box) {
  return check(game, box.grown(custom_hit_margin), std::nullopt);
}

void back_button_draw(Game& game, Canvas& canvas, const Rect& box) {
  const auto& look = game.state<BackButtonLook>();
  const double pulse = ui_pulse(game.clock.seconds(), 4);
  const auto pressed = canvas.transformed(scaled_about(box.centre(), look.scale));

  ui_oct(canvas, box.moved({2, 4}), cut, black.faded(0.45));
  ui_oct(canvas, box.grown(4), cut + 2, Palette::gold.faded(look.held ? 0.28 : 0.07 + 0.05 * pulse));
  ui_plate(canvas, box,
           {.cut = cut,
            .face = Palette::raised_face,
            .edge = look.held ? Palette::text_soft : Palette::steel,
            .edge_width = 2.5});
  ui_brackets(canvas, box, cut, 22, 3.5, Palette::gold, BracketCorners::top_left_and_bottom_right);

  const Vec2 arrows{box.left + 46, box.centre().y};
  ui_chevron(canvas, arrows - Vec2{15, 0}, 13, 180, 5, Palette::gold);
  ui_chevron(canvas, arrows + Vec2{1, 0}, 13, 180, 5, Palette::gold.faded(0.5));
  // The shift and the narrower limit leave room for the arrows: in the default box, 30 to 300
  // across, the text has 144 units centred on 174.
  ui_text(canvas, back_label, box.centre() + Vec2{24, 0}, {.max_width = box.width() - 96});
  if (look.held) ui_oct(canvas, box, cut, black.faded(0.18));
}

}  // namespace parvaz
