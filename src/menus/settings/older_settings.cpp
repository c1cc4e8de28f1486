/*
 * Shows the older settings as a panel with separate instances for its switches, sliders and doors,
 * which edit the shared `Settings` in place and save after each change. The panel creates the
 * parts by kind from its second step on, and each volume bar creates its own knob. A switch or
 * door first waits a few frames on a `Timer`, then acts; knobs and the close button act at once.
 * Parts of a similar sort share a class and differ by a row of constants. The close button takes
 * everything down again by kind, the panel included.
 */
#include "menus/settings/older_settings.hpp"

#include <algorithm>

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/overlays.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"

namespace parvaz {

// Only the height sets the scale: a GUI 1080 high gives 1080 / 480 = 2.25. A wider GUI just leaves
// more room at both sides of the centred panel.
OlderSettingsLayout::OlderSettingsLayout(Vec2 gui) : scale(gui.y / view.y), centre(gui / 2) {}

namespace {

using Layout = OlderSettingsLayout;

constexpr int wait_frames = 5;
constexpr double blink_step = 0.01;  // opacity a frame
// A volume at or below this counts as off. A slider left at 0.08 therefore shows its switch as
// off, and a press on the switch raises the volume to 1.
constexpr double silent_volume = 0.1;
constexpr double switched_on_knob = 248;  // from the bar
constexpr Vec2 no_coins_notice_at{201, 480};
constexpr double panel_depth = -1000;

const Label title{"تنظیمات"};
const Label sound_label{"صدای جلوه‌ها"};
const Label music_label{"موسیقی"};
const Label target_label{"نشانگر هدف"};
const Label zoom_label{"زوم خودکار دوربین"};
const Label avatar_label{"تغییر چهره"};
const Label rename_label{"تغییر نام"};

Layout layout_of(const Game& game) {
  return Layout{game.screen.gui_size()};
}

// Every part stands in front of the panel; the knobs in front of their bars.
class OlderSettingsPart : public Instance {
 public:
  // A smaller depth is nearer to the viewer: switches stand at -1001, bars at -1002 and knobs at
  // -1003.
  OlderSettingsPart(const Spawn& spawn, double in_front) : Instance(spawn) { depth = panel_depth - in_front; }

 protected:
  Layout layout() const { return layout_of(game); }
  // A reference and no copy, so a switch and the knob of the same row see each other's changes at
  // once.
  Settings& settings = game.state<Settings>();
};

// A light that fades out and in without end, from some frames after its creation.
class Blink {
 public:
  // The light begins at 1 and the goal at the low end, so the first move after the delay is a fade
  // out.
  Blink(int delay, double low) : wait(delay), floor(low), goal(low) {}
  void step() {
    if (wait > 0) return void(--wait);
    light = approach(light, goal, blink_step);
    // The exact comparison relies on `approach` landing on the goal and not stepping past it. With
    // a floor of 0.6 each way takes about 40 frames.
    if (light == goal) goal = goal == 1 ? floor : 1;
  }
  double light = 1;

 private:
  int wait;
  double floor;
  double goal;
};

// Pointers to members name the settings that a row works on, so one class serves both sound and
// music. `knob_x` is kept in view units, independent of the GUI's size.
struct VolumeRow {
  double Settings::*volume;
  double Settings::*knob_x;
  double row_y;
  const Label* label;
  bool music;
};
// The parts keep a reference to their row, so the rows have to outlive them; at namespace scope
// they do.
const VolumeRow sound_row{&Settings::sound_vulom, &Settings::sound_vulom_x, Layout::sound_row_y, &sound_label,
                          false};
const VolumeRow music_row{&Settings::music_vulom, &Settings::music_vulom_x, Layout::music_row_y, &music_label,
                          true};

// Only a music change is applied to the audio here; a change of the sound volume is just saved.
void volume_changed(Game& game, const VolumeRow& row) {
  if (row.music) apply_audio_settings(game);
  save_settings(game);
}

// `sound_off_obj1` and `music_on_off_obj`: a press, and after a moment the volume is all or nothing.
class VolumeSwitch final : public OlderSettingsPart {
 public:
  VolumeSwitch(const Spawn& spawn, const VolumeRow& volume) : OlderSettingsPart(spawn, 1), row(volume) {}

  static constexpr Vec2 size{74, 36};
  Rect box() const { return layout().box({-236, row.row_y}, size); }

 private:
  bool on() const { return settings.*row.volume > silent_volume; }

  void on_step() override {
    if (!pressed_in(game.input.touch(), box())) return;
    play_older_click(game);
    waiting.start(wait_frames);
  }

  void flip() {
    // Has to be read before the volume is written, because `on()` derives its answer from the
    // volume.
    const bool was_on = on();
    settings.*row.volume = was_on ? 0 : 1;
    // The knob's place is stored separately from the volume and must be moved along. The sums are
    // 400 - 89 = 311 for off and 311 + 248 = 559 for on.
    settings.*row.knob_x = Layout::centre_x + Layout::bar_offset + (was_on ? 0 : switched_on_knob);
    volume_changed(game, row);
  }

  void draw_gui(Canvas& canvas) const override { ui_toggle(canvas, box(), on()); }

  const VolumeRow& row;
  Timer waiting{*this, [this] { flip(); }};
};

// `sound_center1` and `music_center11`: follow a finger along the travel, and set the volume by it.
class VolumeKnob final : public OlderSettingsPart {
 public:
  VolumeKnob(const Spawn& spawn, const VolumeRow& volume, double travel_origin)
      : OlderSettingsPart(spawn, 3), origin(travel_origin), row(volume) {}

  const double origin;  // in view units

 private:
  Vec2 centre() const {
    return {layout().view_x_to_gui(settings.*row.knob_x), layout().at({0, row.row_y}).y};
  }

  void on_step() override {
    if (world.room() != Room::room4) return;
    const Touch& touch = game.input.touch();
    const double radius = Layout::knob_radius * layout().scale;
    // A drag can begin only with a press near the knob, so a finger sliding in from elsewhere does
    // not catch it. The reach is 1.4 times the drawn radius: at scale 2.25, 38.25 becomes 53.55
    // GUI units.
    if (touch.pressed) dragging = distance(touch.position, centre()) <= radius * 1.4;
    if (!touch.held) dragging = false;
    if (!dragging) return;
    const double x = layout().gui_x_to_view(touch.position.x);
    // A finger beyond the travel leaves the knob at its last place inside it. The test for an
    // unchanged place avoids saving on every step while the finger rests.
    if (x <= origin || x >= origin + Layout::knob_travel || x == settings.*row.knob_x) return;
    settings.*row.knob_x = x;
    // With the origin at 298 and a travel of 250, a knob at 423 gives (423 - 298) / 250 = 0.5.
    settings.*row.volume = (x - origin) / Layout::knob_travel;
    volume_changed(game, row);
  }

  void draw_gui(Canvas& canvas) const override {
    const double radius = Layout::knob_radius * layout().scale;
    canvas.glow(centre(), radius * 2, Palette::gold.faded(dragging ? 0.4 : 0.18));
    canvas.disc(centre(), radius, Palette::gold_face);
    canvas.ring(centre(), radius, 3, Palette::gold_light);
    canvas.disc(centre(), radius * 0.35, Palette::gold_dark);
  }

  const VolumeRow& row;
  bool dragging = false;
};

// `on_off_sound` and `on_off_music`: the bar grows to the right with the volume.
class VolumeBar final : public OlderSettingsPart {
 public:
  // The knob's travel begins where the bar is made, before it moves to its place: 13 left of the bar.
  VolumeBar(const Spawn& spawn, const VolumeRow& volume, Kind knob)
      : OlderSettingsPart(spawn, 2), row(volume) {
    // The knob comes with its bar and is therefore not listed in `panel_parts`.
    world.spawn(knob);
  }

 private:
  void draw_gui(Canvas& canvas) const override {
    const Layout at = layout();
    // Runs from -89 to 161 about the panel's centre, and 8 units above and below the row's line.
    const Rect track{at.at({Layout::bar_offset, row.row_y - 8}).x, at.at({0, row.row_y - 8}).y,
                     at.at({Layout::bar_offset + Layout::knob_travel, 0}).x, at.at({0, row.row_y + 8}).y};
    ui_bar(canvas, track, settings.*row.volume, {.fill = Palette::gold_face, .cut = 4});
    ui_text(canvas, *row.label, at.at({270, row.row_y}), {.align = Align::right, .max_width = 90 * at.scale});
  }

  const VolumeRow& row;
};

struct FlagRow {
  Kind kind;
  bool Settings::*flag;
  double row_y;
  const Label* label;
};
const FlagRow flag_rows[]{{Kind::on_off_target, &Settings::target_visible, 48, &target_label},
                          {Kind::zoom_target_vis, &Settings::zoom_on_off, 104, &zoom_label}};

// `on_off_target` and `zoom_target_vis`: a press, and after a moment the setting flips.
class FlagSwitch final : public OlderSettingsPart {
 public:
  FlagSwitch(const Spawn& spawn, const FlagRow& flag) : OlderSettingsPart(spawn, 1), row(flag) {}

 private:
  // Same column and size as the volume switches, so all four line up.
  Rect box() const { return layout().box({-236, row.row_y}, VolumeSwitch::size); }

  void on_step() override {
    if (!pressed_in(game.input.touch(), box())) return;
    play_older_click(game);
    waiting.start(wait_frames);
  }

  void flip() {
    settings.*row.flag = !(settings.*row.flag);
    save_settings(game);
  }

  void draw_gui(Canvas& canvas) const override {
    ui_toggle(canvas, box(), settings.*row.flag);
    const Layout at = layout();
    ui_text(canvas, *row.label, at.at({-186, row.row_y}),
            {.align = Align::left, .max_width = 190 * at.scale});
  }

  const FlagRow& row;
  Timer waiting{*this, [this] { flip(); }};
};

// `exit_obj`: closes the panel at once.
class CloseButton final : public OlderSettingsPart {
 public:
  explicit CloseButton(const Spawn& spawn) : OlderSettingsPart(spawn, 1) {}

 private:
  Rect box() const {
    return layout().box({Layout::panel_size.x / 2 - 34, -Layout::panel_size.y / 2 + 34}, {44, 44});
  }

  void on_step() override {
    blink.step();
    if (!pressed_in(game.input.touch(), box())) return;
    play_older_click(game);
    // The panel's constructor sets this flag; closing is where it is taken back.
    game.state<MenuState>().stting_open = false;
    // This list is not `panel_parts`: it adds the panel and the two knobs and omits this button,
    // which goes last. The panel has to go as well, or its next step would bring the parts back. A
    // new part belongs in both lists.
    for (const Kind part :
         {Kind::stting_panel, Kind::sound_off_obj1, Kind::on_off_sound, Kind::sound_center1,
          Kind::music_on_off_obj, Kind::on_off_music, Kind::music_center11, Kind::on_off_target,
          Kind::zoom_target_vis, Kind::bout_go_profile_image, Kind::bout_go_rename_}) {
      world.destroy_all(part);
    }
    destroy();
  }

  void draw_gui(Canvas& canvas) const override {
    canvas.glow(box().centre(), box().width(), Palette::red.faded(0.25 * blink.light));
    ui_close_btn(canvas, box());
  }

  Blink blink{10, 0};
};

// `dimmest` is the low end of the button's blink: 0 lets the glow vanish, 0.6 keeps it always
// visible.
struct DoorRow {
  Kind kind;
  const Label* label;
  Vec2 place;
  Symbol symbol;
  double dimmest;
};
const DoorRow door_rows[]{{Kind::bout_go_profile_image, &avatar_label, {150, 58}, Symbol::person, 0},
                          {Kind::bout_go_rename_, &rename_label, {150, 126}, Symbol::upgrade, 0.6}};

// `bout_go_profile_image` and `bout_go_rename_`: a release, and after a moment a room opens.
class DoorButton final : public OlderSettingsPart {
 public:
  DoorButton(const Spawn& spawn, const DoorRow& door) : OlderSettingsPart(spawn, 1), row(door) {}

 private:
  Rect box() const { return layout().box(row.place, {230, 50}); }

  void on_step() override {
    blink.step();
    const Touch& touch = game.input.touch();
    // The box has the single index 0, and no index means the finger is outside it. `draw_gui` asks
    // `press` about the same index.
    if (!press.step(touch, box().contains(touch.position) ? std::optional{0} : std::nullopt)) return;
    play_older_click(game);
    waiting.start(wait_frames);
  }

  // The name entry asks the server for the name, and takes the coins only once it is taken.
  void open() {
    if (row.kind == Kind::bout_go_profile_image) return void(world.go_to(Room::select_profile_room));
    // This only decides who gets in; no coins are taken here. 500 coins are enough, while 499
    // bring the notice.
    if (game.state<Wallet>().coin1 < older_rename_price) {
      // `ensure` in place of `spawn` keeps repeated taps from piling up notices.
      world.ensure(Kind::masage_coin, no_coins_notice_at);
      return;
    }
    world.go_to(Room::room_rej_keybord);
  }

  void draw_gui(Canvas& canvas) const override {
    const bool rename = row.kind == Kind::bout_go_rename_;
    const Rect at = box();
    ui_btn(canvas, at, {},
           {.colors = rename ? gold_button : blue_button,
            .glow = 0.45 * blink.light,
            .pressed = press.is_down(0)});
    const TextStyle style{
        .size = at.height() * 0.42, .color = rename ? Palette::text_on_gold : white, .shadow = 0};
    // The avatar door has a symbol at the left and its label shifted right of the centre. The
    // rename door has its label at the right edge and the price at the left, held to 45% of the
    // width so that the two stay apart.
    if (!rename) {
      ui_symbol(canvas, row.symbol, {at.left + at.height() * 0.6, at.centre().y}, at.height() * 0.5, white);
      return ui_text(canvas, *row.label, {at.centre().x + at.height() * 0.3, at.centre().y}, style);
    }
    TextStyle right = style;
    right.align = Align::right;
    ui_text(canvas, *row.label, {at.right - at.height() * 0.4, at.centre().y}, right);
    TextStyle left = style;
    left.align = Align::left;
    left.max_width = at.width() * 0.45;
    ui_price(canvas, older_rename_price, {at.left + at.height() * 0.3, at.centre().y}, left);
  }

  const DoorRow& row;
  Blink blink{5, row.dimmest};
  ButtonPress press;
  Timer waiting{*this, [this] { open(); }};
};

constexpr Kind panel_parts[]{Kind::sound_off_obj1, Kind::on_off_sound,          Kind::music_on_off_obj,
                             Kind::on_off_music,   Kind::on_off_target,         Kind::zoom_target_vis,
                             Kind::exit_obj,       Kind::bout_go_profile_image, Kind::bout_go_rename_};

// `stting_panel`: it grows in, and its parts come with its second frame.
class OlderSettingsPanel final : public Instance {
 public:
  explicit OlderSettingsPanel(const Spawn& spawn) : Instance(spawn) {
    depth = panel_depth;
    game.state<MenuState>().stting_open = true;
    // Grows by 0.5 a step, so the panel is at half size after the first step and full size after
    // the second.
    scale = {0, 0};
  }

 private:
  void on_step() override {
    ++age;
    if (scale.x < 1) scale = Vec2{1, 1} * std::min(1.0, scale.x + 0.5);
    if (age >= 2) {
      // Runs on every step from the second on, so a part that disappears while the panel stands is
      // made again.
      for (const Kind part : panel_parts) world.ensure(part);
    }
    const Touch& touch = game.input.touch();
    if (touch.released && panel_box().contains(touch.position)) play_older_click(game);
  }

  Rect panel_box() const { return layout_of(game).box({}, Layout::panel_size); }

  void draw_gui(Canvas& canvas) const override {
    const Layout at = layout_of(game);
    // Drawn before the transform, so the shade covers the screen at full size while only its
    // strength follows the growth: 0.25, then 0.5.
    ui_dim(canvas, 0.5 * scale.x);
    // Named so that the scaling lasts for the rest of the function.
    const auto growing = canvas.transformed(scaled_about(at.centre, scale.x));
    ui_panel(canvas, panel_box());
    ui_title(canvas, title, at.at({0, -Layout::panel_size.y / 2 + 40}), font_sample_3 * 1.1, 260);
    ui_rule(canvas, at.at({0, 14}), (Layout::panel_size.x - 60) * at.scale, Palette::steel.faded(0.6));
  }

  int age = 0;
};

}  // namespace

void register_older_settings(Registry& registry) {
  registry.add<OlderSettingsPanel>(Kind::stting_panel);
  registry.add<VolumeSwitch>(Kind::sound_off_obj1, std::cref(sound_row));
  registry.add<VolumeSwitch>(Kind::music_on_off_obj, std::cref(music_row));
  // 400 - 102 = 298 in view units, the same for both knobs.
  constexpr double knob_origin = Layout::centre_x + Layout::knob_origin_offset;
  // `std::cref` passes the row itself; a copied argument could be gone while the part still refers
  // to it.
  registry.add<VolumeKnob>(Kind::sound_center1, std::cref(sound_row), knob_origin);
  registry.add<VolumeKnob>(Kind::music_center11, std::cref(music_row), knob_origin);
  registry.add<VolumeBar>(Kind::on_off_sound, std::cref(sound_row), Kind::sound_center1);
  registry.add<VolumeBar>(Kind::on_off_music, std::cref(music_row), Kind::music_center11);
  registry.add_rows<FlagSwitch>(flag_rows);
  registry.add<CloseButton>(Kind::exit_obj);
  registry.add_rows<DoorButton>(door_rows);
}

}  // namespace parvaz
