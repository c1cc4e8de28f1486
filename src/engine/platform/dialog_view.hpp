// Layout and drawing of the engine's dialogs.
#pragma once

#include "engine/geometry.hpp"
#include "engine/platform/dialogs.hpp"

namespace parvaz {

// In GUI units. A message box has no field and no cancel button.
struct DialogLayout {
  DialogLayout(Vec2 gui_size, bool has_field);

  Rect screen;
  Rect panel;
  Rect text;
  Rect ok;
  std::optional<Rect> cancel;
  std::optional<Rect> field;
};

// What changes while a dialog is shown.
struct DialogLook {
  int frames_shown = 0;
  std::string entered;
  std::optional<Vec2> pointer;  // hovering or pressing
  bool pointer_down = false;
};

void draw_dialog(Canvas& canvas, const DialogLayout& layout, const TextQuestion& texts,
                 const DialogLook& look, const Dialogs::Shaper& shaper);

}  // namespace parvaz
