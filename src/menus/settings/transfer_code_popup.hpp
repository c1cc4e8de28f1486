#pragma once

#include "menus/settings/settings_window.hpp"

namespace parvaz {

struct DeviceLink;

// On the old device: shows the account's code and a fresh one-time link code, with the time that it has left.
class TransferCodePopup final : public SettingsWindow {
 public:
  explicit TransferCodePopup(Game& owner);

  void open();

 private:
  void on_step() override;
  void draw_content(Canvas& canvas) const override;
  void draw_codes(Canvas& canvas) const;

  const DeviceLink& link;
};

}  // namespace parvaz
