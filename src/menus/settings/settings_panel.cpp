/*
 * Runs the main settings window: a press either closes it, changes room, opens one of the three
 * popups or works a volume or switch row. The rows are tables that pair a layout and a label with
 * a pointer to a member of Settings, so the same code handles and draws every row of a kind.
 * Changes are written straight into the shared Settings state and then saved, and drawing reads
 * the values back from there. A slider drag lasts over many steps, with the dragged pointer naming
 * the row that holds the finger.
 */
#include "menus/settings/settings_panel.hpp"

#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/settings.hpp"
#include "core/text/strings.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "menus/settings/settings_layout.hpp"

namespace parvaz {

struct VolumeRow {
  VolumeRowLayout layout;
  Label label;
  // Names the member, not an object; it is applied to the panel's settings as
  // settings.*row.volume.
  double Settings::*volume;
};

struct SwitchRow {
  SwitchRowLayout layout;
  Label label;
  bool Settings::*on;
};

namespace {

using Layout = SettingsLayout;

constexpr double volume_steps = 10;

const VolumeRow volume_rows[]{
    {Layout::music, "صدای موزیک", &Settings::music_vulom},
    {Layout::effects, "صدای افکت‌ها", &Settings::sound_vulom},
};
const SwitchRow switch_rows[]{
    {Layout::zoom, "فعال‌سازی زوم", &Settings::zoom_on_off},
    {Layout::aiming_mark, "نمایش نشان هدف‌گیری", &Settings::target_visible},
};

const Label text_title{"تنظیمات"};
const Label text_profile{"تصویر پروفایل"};
const Label text_choose_avatar{"انتخاب تصویر"};
const Label text_rename{"تغییر نام"};
const Label text_recovery_title{"کد بازیابی اکانت"};
const Label text_recovery{"برای بازیابی حساب کاربری خود از این کد استفاده کنید."};
const Label text_get_code{"دریافت کد انتقال"};
const Label text_restore{"بازیابی اکانت روی این دستگاه"};
constexpr std::string_view no_name = "بدون نام";

// One step up or down, to the nearest whole step.
double stepped(double volume, int direction) {
  // From 0.37, up gives round(4.7) / 10 = 0.5 and down gives round(2.7) / 10 = 0.3. At the ends it
  // leaves the range, as 1 goes up to 1.1, and set_volume() clamps that.
  return std::round(volume * volume_steps + direction) / volume_steps;
}

void draw_row_plate(Canvas& canvas, const Rect& box, const Label& label, Vec2 label_place, Color brackets) {
  ui_block(canvas, box);
  ui_brackets(canvas, box, 12, 18, 2.5, brackets);
  ui_text(canvas, label, label_place, {.size = settings_label_text, .align = Align::right});
}

}  // namespace

SettingsPanel::SettingsPanel(Game& owner)
    : SettingsWindow(owner, {.size = Layout::size, .fade_rate = 0.22, .dim = 0.68, .rise = 26}),
      rename(owner),
      transfer_code(owner),
      restore(owner),
      settings(game.state<Settings>()),
      recovery_text(text_recovery) {
  // Fills the name line before the first draw, which may come before any step.
  name_refresh();
  popup.open();
}

void SettingsPanel::on_step() {
  // Compares the name in every step, so a change from anywhere shows without a notice to this
  // panel.
  name_refresh();
  if (dismissed(Layout::close)) {
    popup.close();
  } else if (tapped(Layout::choose_avatar)) {
    ui_go_to_room_safe(game, Room::select_profile_room);
  } else if (tapped(Layout::rename)) {
    rename.open();
  } else if (tapped(Layout::get_code)) {
    transfer_code.open();
  } else if (tapped(Layout::restore)) {
    restore.open();
  } else {
    // Reached whenever no button above was pressed, also while a finger is merely held or lifted.
    // The sliders need this to follow a drag and to notice its end.
    for (const VolumeRow& row : volume_rows) work(row);
    for (const SwitchRow& row : switch_rows) work(row);
  }
}

// A rename changes the name, but so do a restore and a sync.
void SettingsPanel::name_refresh() {
  const std::string_view name = name_get(game).empty() ? no_name : name_get(game);
  // Builds a new label only when the text differs, not in every step.
  if (name_line.logical() != name) name_line = Label::single_line(name);
}

void SettingsPanel::work(const VolumeRow& row) {
  if (tapped(row.layout.minus())) set_volume(row, stepped(settings.*row.volume, -1));
  if (tapped(row.layout.plus())) set_volume(row, stepped(settings.*row.volume, 1));

  const Touch finger = touch();
  // The address is kept and compared below, so rows must be passed by reference from the static
  // table; a copy would never match.
  if (pressed_in(finger, row.layout.grip())) dragged = &row;
  // Clears the drag whichever row is being worked, since there is one finger for all of them.
  if (!finger.held) dragged = nullptr;
  const Rect track = row.layout.track();
  // Only the start must lie in the grip; after that the finger may wander and just its x counts.
  // On the music track, from 610 and 476 wide, x = 848 gives 0.5, and x = 590 gives about -0.04,
  // which becomes 0.
  if (dragged == &row) set_volume(row, (finger.position.x - track.left) / track.width());
}

void SettingsPanel::set_volume(const VolumeRow& row, double volume) {
  // The clamped value is compared, so a finger at rest, or a press on plus at full volume, causes
  // no save.
  if (clamp01(volume) == settings.*row.volume) return;
  settings.*row.volume = clamp01(volume);
  save_settings(game);
}

void SettingsPanel::work(const SwitchRow& row) {
  if (!tapped(row.layout.reach())) return;
  settings.*row.on = !(settings.*row.on);
  save_settings(game);
}

void SettingsPanel::draw_content(Canvas& canvas) const {
  ui_title(canvas, text_title, Layout::title, font_sample_3, 300);
  draw_close_button(canvas, Layout::close);
  draw_profile_block(canvas);
  draw_recovery_block(canvas);
  for (const VolumeRow& row : volume_rows) draw_row(canvas, row);
  for (const SwitchRow& row : switch_rows) draw_row(canvas, row);
}

void SettingsPanel::draw_profile_block(Canvas& canvas) const {
  ui_block(canvas, Layout::profile_block);
  ui_text(canvas, text_profile, Layout::profile_label,
          {.size = settings_small_text, .color = Palette::text_dim});
  // The picture is looked up in the profile at each draw, so a new choice needs no refresh here.
  ui_avatar(canvas, "small_avatar"_sprite, Layout::avatar, Layout::avatar_radius,
            {.frame = game.state<Profile>().profile_avatar});
  ui_text(canvas, name_line, Layout::name,
          {.size = settings_label_text, .color = white, .max_width = Layout::profile_block.width() - 60});
  draw_button(canvas, Layout::choose_avatar, text_choose_avatar, steel_button);
  draw_button(canvas, Layout::rename, text_rename, gold_rim_button);
}

void SettingsPanel::draw_recovery_block(Canvas& canvas) const {
  ui_block(canvas, Layout::recovery_block);
  ui_text(canvas, text_recovery_title, Layout::recovery_title,
          {.size = settings_label_text, .color = Palette::gold});
  recovery_text.draw(canvas, Layout::recovery_text,
                     {.size = settings_small_text, .color = Palette::text_dim});
  draw_main_button(canvas, Layout::get_code, text_get_code);
  draw_button(canvas, Layout::restore, text_restore, steel_button);
}

void SettingsPanel::draw_row(Canvas& canvas, const VolumeRow& row) const {
  const VolumeRowLayout& layout = row.layout;
  const double volume = settings.*row.volume;
  draw_row_plate(canvas, layout.box, row.label, layout.label(), Palette::gold);
  ui_plate(canvas, layout.badge(), {.cut = 10, .edge = Palette::gold_dark, .edge_width = 1.5});
  ui_text(canvas, percent_text(volume), layout.badge().centre(),
          {.size = settings_button_text, .color = Palette::gold});
  draw_button(canvas, layout.minus(), {}, steel_button, Symbol::minus);
  draw_button(canvas, layout.plus(), {}, steel_button, Symbol::plus);
  // The last argument marks only the row being dragged, not the other one.
  ui_slider(canvas, layout.track(), volume, dragged == &row);
}

void SettingsPanel::draw_row(Canvas& canvas, const SwitchRow& row) const {
  const bool on = settings.*row.on;
  draw_row_plate(canvas, row.layout.box, row.label, row.layout.label(), on ? Palette::gold : Palette::steel);
  ui_toggle(canvas, row.layout.toggle(), on);
}

}  // namespace parvaz
