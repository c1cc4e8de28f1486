#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menus/settings/settings_window.hpp"

namespace parvaz {

// The player's name, or the empty text when there is none.
std::string_view name_get(Game& game);
// What the player is told when a name is refused for that reason.
std::string_view message_for(std::string_view reason);

// Edits the display name and asks the server for it. The name changes only when the server confirms it; while
// the answer is awaited, and while success is shown, the popup cannot be closed.
class RenamePopup final : public SettingsWindow {
 public:
  explicit RenamePopup(Game& owner);

  void open();

  const std::string& name_val() const { return field.logical(); }
  // Why the name is refused, as the server spells its reasons; empty for no message.
  const std::string& name_err_code() const { return complaint; }
  bool name_pending() const { return frames_waited.has_value(); }
  bool name_ok() const { return success_frames_left > 0; }

 private:
  void on_step() override;
  void draw_content(Canvas& canvas) const override;
  std::optional<double> wanted_top() const override;

  void await_answer();
  void read_typing();
  void read_taps();
  void name_try_save();
  void name_on_success();

  void set_field(std::string_view text);
  void set_active(bool has_keyboard);
  // For `frames`, or with 0 until something else happens.
  void complain(std::string_view reason, int frames = 0);
  Color rim_color() const;

  Label field;
  bool name_active = false;    // the field has the keyboard
  std::string name_submitted;  // the name last sent, until the field changes
  std::string complaint;
  Label complaint_text;
  int complaint_frames_left = 0;
  std::optional<int> frames_waited;
  int success_frames_left = 0;
};

}  // namespace parvaz
