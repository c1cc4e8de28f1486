#include "flight/cockpit/cockpit_layout.hpp"

#include "flight/cockpit/button_table.hpp"

namespace parvaz {

ControlPlace button_place(CockpitButton button, Vec2 gui_size) {
  // The lower buttons keep clear of a phone's gesture bar.
  constexpr double ctl_safe_b = 20;
  const ButtonRow& row = button_row(button);
  const double lift = row.y > gui_size.y / 2 ? ctl_safe_b : 0;
  return {{gui_size.x - row.from_right, row.y - lift}, row.radius};
}

}  // namespace parvaz
