// The older settings panel over the main menu, `stting_panel`, and its parts: two volume rows, each a switch
// and a slider, the switches of the aiming mark and the camera's zoom, the close button, the door to the
// avatar picker and the door to the name entry. Everything is laid out in units of an 800 x 480 view, with
// the panel at its centre, and magnified onto the GUI.
#pragma once

#include "engine/geometry.hpp"

namespace parvaz {

class Game;
class Registry;

struct OlderSettingsLayout {
  static constexpr Vec2 view{800, 480};
  static constexpr Vec2 panel_size{580, 380};
  static constexpr double centre_x = 400;  // the panel's x in the view, from which the knobs' places count
  static constexpr double knob_travel = 250;
  // The bars stand here, right of the panel's centre; the knobs' travel begins 13 further left.
  static constexpr double bar_offset = -89;
  static constexpr double knob_origin_offset = -102;
  static constexpr double knob_radius = 17;
  static constexpr double sound_row_y = -92;
  static constexpr double music_row_y = -28;

  explicit OlderSettingsLayout(Vec2 gui);

  double scale;  // GUI units for one unit of the view
  Vec2 centre;   // of the panel, on the GUI

  // From the panel's units, about its centre, to the GUI.
  Vec2 at(Vec2 offset) const { return centre + offset * scale; }
  Rect box(Vec2 offset, Vec2 size) const { return Rect::around(at(offset), size * scale); }
  // A view x, such as a knob's stored place, and back.
  double view_x_to_gui(double x) const { return at({x - centre_x, 0}).x; }
  double gui_x_to_view(double x) const { return (x - centre.x) / scale + centre_x; }
};

// The rename's price, paid once the server has taken the new name.
inline constexpr int older_rename_price = 500;

void register_older_settings(Registry& registry);

}  // namespace parvaz
