#pragma once

#include "menus/settings/rename_popup.hpp"
#include "menus/settings/restore_popup.hpp"
#include "menus/settings/transfer_code_popup.hpp"

namespace parvaz {

struct Settings;
struct SwitchRow;
struct VolumeRow;

// The large window of the settings: the profile, account recovery, two volumes and two switches. Every change
// takes effect and is saved at once. It is open from its creation, and opens the three popups.
class SettingsPanel final : public SettingsWindow {
 public:
  explicit SettingsPanel(Game& owner);

  const Label& name_disp() const { return name_line; }

  RenamePopup rename;
  TransferCodePopup transfer_code;
  RestorePopup restore;

 private:
  void on_step() override;
  void name_refresh();
  void work(const VolumeRow& row);
  void work(const SwitchRow& row);
  void set_volume(const VolumeRow& row, double volume);

  void draw_content(Canvas& canvas) const override;
  void draw_profile_block(Canvas& canvas) const;
  void draw_recovery_block(Canvas& canvas) const;
  void draw_row(Canvas& canvas, const VolumeRow& row) const;
  void draw_row(Canvas& canvas, const SwitchRow& row) const;

  Settings& settings;
  Label name_line;
  Paragraph recovery_text;
  const VolumeRow* dragged = nullptr;
};

}  // namespace parvaz
