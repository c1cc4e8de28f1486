#pragma once

#include <optional>
#include <string_view>

#include "core/text/label.hpp"
#include "core/ui/easing.hpp"
#include "engine/world/instance.hpp"
#include "menus/modes/mode_select_layout.hpp"

namespace parvaz {

class Registry;

// How the light of a button swells and sinks.
struct Breath {
  double floor = 0.5;  // the least opacity
  double start = 1;
  int first_rest_frames = 0;
};

struct HubButtonRow {
  Kind kind;
  HubDoor door;
  SpriteName icon;
  std::string_view label;
  Room room;
  int stars_needed = 0;
  bool waits_for_tutorial = false;  // it does nothing while the guide is there
  std::optional<Breath> breath;
};

// A button of the older mode hub, in the band above the mode select's cards. It acts three frames after a
// press. Its position is its centre, which is where the tutorial's guide points.
class HubButton : public Instance {
 public:
  HubButton(const Spawn& spawn, const HubButtonRow& button);

 protected:
  void on_step() override;
  virtual void enter();
  // Whether a tap does nothing at present.
  virtual bool stopped() const;
  // Whether its icon shines; a dark one may still be open.
  virtual bool lit() const { return open; }

 private:
  void draw(Canvas& canvas) const override;
  void draw_label(Canvas& canvas, const Rect& area) const;
  Rect gui_box() const;
  void breathe();
  void act();

  const HubButtonRow& row;
  Label label;
  bool open;  // judged once
  UiPressScale press;
  double alpha_goal = 1;
  Timer rest{*this};
  Timer acting{*this, [this] { act(); }};
};

void register_hub_buttons(Registry& registry);

}  // namespace parvaz
