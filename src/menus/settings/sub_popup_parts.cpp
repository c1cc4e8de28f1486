/*
 * Draws the title, message and text field pieces of the small popups, with sizes and widths taken
 * from their common layout.
 */
#include "menus/settings/sub_popup_parts.hpp"

#include "core/ui/plates.hpp"
#include "menus/settings/settings_layout.hpp"

namespace parvaz {

void draw_sub_popup_title(Canvas& canvas, const Label& title) {
  using Layout = SubPopupLayout;
  // The title is centred, so the room up to the close button is counted twice: 2 * (564 - 320 -
  // 28) = 432, which keeps it 28 clear of the button.
  ui_text(canvas, title, Layout::title,
          {.size = font_sample_3,
           .color = Palette::gold,
           .max_width = 2 * (Layout::close.left - Layout::middle - settings_inset)});
}

void draw_sub_popup_message(Canvas& canvas, const Label& message, Vec2 centre, Color color) {
  ui_text(canvas, message, centre,
          {.size = settings_small_text, .color = color, .max_width = SubPopupLayout::content_width});
}

void draw_field_plate(Canvas& canvas, const Rect& field, Color rim, bool active) {
  ui_plate(
      canvas, field,
      {.cut = 12, .face = Palette::block_face, .edge = rim, .edge_width = active ? 3 : 1.5, .highlight = 0});
}

void draw_field_placeholder(Canvas& canvas, const Rect& field, const Label& placeholder) {
  ui_text(canvas, placeholder, field.centre(), {.size = settings_small_text, .color = Palette::text_dim});
}

}  // namespace parvaz
