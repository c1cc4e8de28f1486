#pragma once

#include <optional>

#include "core/ui/buttons.hpp"
#include "core/ui/popup.hpp"

namespace parvaz {

class Game;

// What the settings panel and its popups have in common: a modal plate that rises into the middle of the
// screen, with buttons that act on the press, click and flash. Whoever derives from it reads touches and
// draws in the units of settings_layout.hpp.
class SettingsWindow {
 public:
  struct Look {
    Vec2 size;
    double fade_rate = 0.28;
    double dim = 0.72;
    double rise = 22;
  };

  SettingsWindow(const SettingsWindow&) = delete;
  SettingsWindow& operator=(const SettingsWindow&) = delete;
  virtual ~SettingsWindow() = default;

  void step();
  void draw(Canvas& canvas) const;

  bool is_open() const { return popup.is_open(); }
  // A point of its layout as a point of the GUI.
  Vec2 on_gui(Vec2 point) const { return point + resting_box.top_left() + Vec2{0, lift}; }

 protected:
  SettingsWindow(Game& owner, const Look& window_look);

  // Runs in every step while it is open.
  virtual void on_step() = 0;
  virtual void draw_content(Canvas& canvas) const = 0;
  // Where on the GUI its top edge should be, if not where it rests; it slides there.
  virtual std::optional<double> wanted_top() const { return std::nullopt; }

  // Idle while another window is in front.
  Touch touch() const;
  // Whether the touch has just gone down on this button, which then clicks and flashes.
  bool tapped(const Rect& button);
  // The same for a close button, for which the Back key stands in.
  bool dismissed(const Rect& button);

  void draw_button(Canvas& canvas, const Rect& button, const Label& label, const ButtonColors& colors,
                   Symbol symbol = Symbol::none) const;
  // The call to action: glowing gold, or dim while it cannot be used.
  void draw_main_button(Canvas& canvas, const Rect& button, const Label& label, bool usable = true) const;
  void draw_close_button(Canvas& canvas, const Rect& button) const;

  Game& game;
  Popup popup;
  int anim_time = 0;  // frames since creation

 private:
  void acknowledge(const Rect& button);
  double flash_of(const Rect& button) const { return button == last_tapped ? flash.of(0) : 0; }

  Rect resting_box;  // on the GUI as it was at creation
  double lift = 0;   // from there; negative is up
  Look look;
  ButtonFlash flash;
  Rect last_tapped;
};

}  // namespace parvaz
