#pragma once

#include <vector>

#include "core/ui/overlays.hpp"
#include "core/ui/scroller.hpp"
#include "engine/world/instance.hpp"
#include "hangar/avatars/avatar_layout.hpp"
#include "hangar/avatars/avatar_rules.hpp"

namespace parvaz {

// `obj_avatar_button`: the whole screen of `select_profile_room`, a scrolling grid of every avatar under
// four filter tabs. One tap selects, buys or claims.
class AvatarPicker final : public Instance {
 public:
  explicit AvatarPicker(const Spawn& spawn);

  Toast toast;

 private:
  void on_step() override;
  void open_tab(int index);
  void tap(const AvatarInfo& avatar);
  std::optional<int> card_at(std::optional<Vec2> point) const;

  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;
  void draw_tabs(Canvas& canvas) const;
  void draw_cards(Canvas& canvas) const;

  const int avatar_count;
  AvatarLayout layout;
  Scroller scroller;
  int tab = 0;
  std::vector<AvatarInfo> filtered;
  int age = 0;
  int tab_opened_at = 0;    // an age
  double select_pulse = 0;  // the flash of the card just selected
};

}  // namespace parvaz
