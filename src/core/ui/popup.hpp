// Windows that open over a screen and keep every touch to themselves.
#pragma once

#include <optional>

#include "core/ui/icons.hpp"
#include "core/ui/text.hpp"
#include "engine/input/input.hpp"
#include "engine/input/modal_input.hpp"

namespace parvaz {

// Whether a popup is open, and its fade. While it is open everyone else finds the input idle, and the touch
// that opens or closes it is seen by nobody afterwards, so its release never reaches a button beneath.
//
//   popup.step();
//   if (popup.is_open() && (pressed_in(popup.touch(), close_box) || popup.back_pressed())) popup.close();
class Popup {
 public:
  // `rate` is the share of the remaining way that the fade covers in a frame.
  explicit Popup(Input& source, double rate = 0.28) : input(source), fade_rate(rate) {}

  void open();
  void close() { modal.reset(); }
  void step();

  bool is_open() const { return modal.has_value(); }
  // Also true while it fades out.
  bool visible() const { return is_open() || fade > 0; }
  double opacity() const { return fade; }

  // Idle unless this is the popup in front.
  Touch touch() const;
  bool back_pressed() const;
  // For everything else: until the end of the scope the input answers as usual. It must be open.
  ModalInput::Reading read() const { return modal->read(); }

 private:
  Input& input;
  double fade_rate;
  double fade = 0;
  std::optional<ModalInput> modal;
};

struct PopupStyle {
  Color accent = Palette::gold;
  double dim = 0.72;  // of the screen behind
  double rise = 0;    // units from below that it comes up as it fades in
  double start_scale = 0.92;
};

// Dims the screen and draws the popup's panel. What is drawn while the scope lasts fades and moves with it.
class [[nodiscard]] PopupFrame {
 public:
  PopupFrame(Canvas& canvas, const Rect& panel, double opacity, const PopupStyle& style = {});

 private:
  DrawScope<Shapes::Pen> fade;
  DrawScope<Shapes::Pen> motion;
};

struct PopupMessage {
  Label title;
  Label text;
  Symbol symbol = Symbol::none;  // above the title
  bool coin = false;             // a large coin in its place
  SpriteName picture;            // or a picture, which takes more room
  // With a button, any press closes the popup; without, a press on its close box or outside it.
  Label button;
  Vec2 size{660, 380};
  Color accent = Palette::gold;
  Align align = Align::centre;
  double dim = PopupStyle{}.dim;
  double rule_share = 1;  // of the text's width, that the line under the title takes
};

// A message in its panel, centred on the GUI: the look of a `MessagePopup`, for a notice that opens and
// closes by rules of its own.
class MessageWindow {
 public:
  explicit MessageWindow(PopupMessage content = {}) : shown(std::move(content)), body(shown.text) {}

  // Whether a press there means "close".
  bool is_exit(const Rect& gui, Vec2 point) const;
  void draw(Canvas& canvas, const Rect& gui, const Popup& popup) const;
  const PopupMessage& message() const { return shown; }

 private:
  PopupMessage shown;
  Paragraph body;
};

// A popup that tells the player something. The Back key closes it too.
class MessagePopup {
 public:
  explicit MessagePopup(Input& input) : popup(input) {}

  void show(PopupMessage content);
  // True in the step in which the player closes it.
  bool step(const Rect& gui);
  void draw(Canvas& canvas, const Rect& gui) const { window.draw(canvas, gui, popup); }

  bool is_open() const { return popup.is_open(); }
  // See Popup::read.
  ModalInput::Reading read() const { return popup.read(); }
  const PopupMessage& message() const { return window.message(); }

 private:
  Popup popup;
  MessageWindow window;
};

}  // namespace parvaz
