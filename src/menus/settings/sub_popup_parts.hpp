// What the rename, transfer-code and restore popups share.
#pragma once

#include "core/ui/text.hpp"
#include "engine/clock.hpp"

namespace parvaz {

// How long a popup shows its success before it closes by itself.
inline constexpr int success_shown_frames = frames_per_second * 3 / 2;

inline constexpr std::string_view waiting_text = "در حال بررسی...";
inline constexpr std::string_view bad_code_text = "کد نامعتبر یا منقضی‌شده است";

void draw_sub_popup_title(Canvas& canvas, const Label& title);
// One line of small text across the popup.
void draw_sub_popup_message(Canvas& canvas, const Label& message, Vec2 centre, Color color);
// The dark plate of a text field; its rim is thicker while it has the keyboard.
void draw_field_plate(Canvas& canvas, const Rect& field, Color rim, bool active);
void draw_field_placeholder(Canvas& canvas, const Rect& field, const Label& placeholder);

}  // namespace parvaz
