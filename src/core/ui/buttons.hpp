// Plate buttons: how they look, and the rules by which a touch works them.
#pragma once

#include <optional>
#include <span>

#include "core/ui/icons.hpp"
#include "core/ui/text.hpp"

namespace parvaz {

struct Touch;

struct ButtonColors {
  Paint face;
  Color edge;
  Color label;
  Color symbol = label;
};

inline constexpr ButtonColors gold_button{Palette::gold_face, Palette::gold_light, Palette::text_on_gold};
inline constexpr ButtonColors orange_button{Palette::orange_face, rgb(0xFFCE8C), rgb(0x321A00)};
inline constexpr ButtonColors green_button{Palette::green_face, rgb(0xA0F0BE), rgb(0x062814)};
inline constexpr ButtonColors blue_button{Palette::blue_face, rgb(0xA0D0FF), white};
inline constexpr ButtonColors steel_button{Palette::steel_face, Palette::steel, Palette::text};
inline constexpr ButtonColors dark_button{Palette::panel_face, Palette::steel, Palette::text, Palette::amber};
inline constexpr ButtonColors gold_rim_button{Palette::block_face, Palette::gold, Palette::gold};
inline constexpr ButtonColors disabled_button{Palette::grey_face, Palette::border, rgb(0x7D879B)};

struct ButtonStyle {
  ButtonColors colors = gold_button;
  Symbol symbol = Symbol::none;  // at the left end, or in the middle when there is no label
  double symbol_angle = 0;
  double text_size = 0;  // 0 suits the button's height; a long label is shrunk to fit
  double cut = 14;
  double glow = 0;  // opacity of a halo in the face's colour
  bool pressed = false;
  double flash = 0;  // 1 just after a tap, falling to 0
};

//   ui_btn(canvas, box, retry, {.symbol = Symbol::retry, .glow = 0.25 + 0.35 * pulse, .pressed = down});
void ui_btn(Canvas& canvas, const Rect& box, const Label& label, const ButtonStyle& style = {});
// A steel plate with a cross.
void ui_close_btn(Canvas& canvas, const Rect& box, double flash = 0);

// For buttons that act at once.
bool pressed_in(const Touch& touch, const Rect& box);
bool held_in(const Touch& touch, const Rect& box);
// The index of the first box that holds the point when grown by `margin`.
std::optional<int> box_at(std::span<const Rect> boxes, Vec2 point, double margin = 0);

// The rule for buttons that act on release: the touch must begin and end on the same one.
//
//   if (const auto chosen = press.step(touch, box_at(boxes, touch.position, 8))) act(*chosen);
class ButtonPress {
 public:
  // `under` is the button beneath the touch. Gives the button that acts in this step.
  std::optional<int> step(const Touch& touch, std::optional<int> under);
  // Whether the touch under way began on this button.
  bool is_down(int button) const { return down == button; }

 private:
  std::optional<int> down;
};

// The white flash of the button last tapped.
class ButtonFlash {
 public:
  void start(int button) {
    lit = button;
    frames_left = frames;
  }
  void step() { frames_left = std::max(0, frames_left - 1); }
  // For `ButtonStyle::flash`.
  double of(int button) const { return button == lit ? static_cast<double>(frames_left) / frames : 0; }

 private:
  static constexpr int frames = 10;

  int lit = 0;
  int frames_left = 0;
};

}  // namespace parvaz
