#pragma once

#include <string>
#include <string_view>

#include "menus/settings/settings_window.hpp"

namespace parvaz {

struct TrackedRequest;

// On the new device: takes the two codes that the old one shows and moves the account here. A confirm that is
// on its way stays so, and is applied, whether the popup is closed, or opened again, or not.
class RestorePopup final : public SettingsWindow {
 public:
  explicit RestorePopup(Game& owner);

  void open();

  const std::string& restore_account_val() const { return account_field.value.logical(); }
  const std::string& restore_code_val() const { return link_field.value.logical(); }

 private:
  struct CodeField {
    Rect box;
    Label placeholder;
    KeyboardLayout keyboard;
    std::string (*clean)(std::string_view typed);
    Label value;
  };

  void on_step() override;
  void draw_content(Canvas& canvas) const override;
  void draw_field(Canvas& canvas, const CodeField& field) const;

  void read_typing();
  void read_taps();
  // Gives the keyboard to that field, or with null puts it away.
  void activate(CodeField* field);
  void close();
  bool codes_complete() const;

  TrackedRequest& confirm;
  CodeField account_field;
  CodeField link_field;
  CodeField* active_field = nullptr;
  int success_frames = 0;
};

}  // namespace parvaz
