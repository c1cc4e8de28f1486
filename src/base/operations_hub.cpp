/*
 * Shows three cards that lead to an attack, the base editor and a practice run, and takes the
 * player to the one pressed. A press starts a loading overlay and a countdown, and when that runs
 * out `lead_on` either spawns the card's loader, which changes the room itself, or goes there
 * directly. The step moves the timers and glows, and the drawing only reads them. Both take the
 * cards' places from `hub_card_boxes`, so the touch areas and the picture agree.
 */
#include "base/operations_hub.hpp"

#include <cmath>

#include "core/kinds.hpp"
#include "core/room_history.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int loading_frames = 40;
constexpr double loading_opacity = 0.88;
constexpr int entrance_gap = 6;
constexpr int entrance_frames = 22;
constexpr double card_cut = 24;
constexpr int star_count = 70;

// The hub is remembered once, so that Back from what it opens comes back to it.
void remember_room(Game& game, Room room) {
  // Only the last entry is compared, so the same room may still appear earlier in the history.
  std::vector<Room>& history = game.state<RoomHistory>().room_history;
  if (history.empty() || history.back() != room) history.push_back(room);
}

Color hue_of(const HubCard& card) {
  return card.colors.face.from;
}

}  // namespace

// The order is that of the boxes, from left to right. The first card names no object to spawn, so
// it goes straight to its room.
std::array<HubCard, hub_card_count> hub_cards() {
  return {{
      {.title = "جستجو و حمله به پایگاه",
       .subtitle = "دشمن پیدا کن، حمله کن و پایگاهش رو نابود کن",
       .cta_text = "شروع حمله",
       .icon_char = "A",
       .bg_spr = "spr_card_bg_attack"_sprite,
       .icon_spr = "spr_icon_attack"_sprite,
       .colors = {Palette::red_face, rgb(0xFFB4A8), white},
       .leads_to = Room::room_serch_online},
      {.title = "توسعه‌ی پایگاه",
       .subtitle = "ساختمان‌ها و سیستم دفاعی پایگاهت رو تقویت کن",
       .cta_text = "مدیریت پایگاه",
       .icon_char = "B",
       .bg_spr = "spr_card_bg_develop"_sprite,
       .icon_spr = "spr_icon_develop"_sprite,
       .colors = green_button,
       .leads_to = Room::desghi_room2,
       .spawn_obj = Kind::draw_ui_edet},
      {.title = "مانور روی پایگاه خودی",
       .subtitle = "بدون خطر، دفاع پایگاهت رو تست و تمرین کن",
       .cta_text = "شروع مانور",
       .icon_char = "M",
       .bg_spr = "spr_card_bg_maneuver"_sprite,
       .icon_spr = "spr_icon_maneuver"_sprite,
       .colors = blue_button,
       .leads_to = Room::desghi_room_attack2,
       .spawn_obj = Kind::draw_ui_manovr},
  }};
}

std::array<Rect, hub_card_count> hub_card_boxes(Vec2 gui) {
  const double margin = 0.04 * gui.x;
  const double gap = 0.03 * gui.x;
  const double width = (gui.x - 2 * margin - 2 * gap) / 3;
  std::array<Rect, hub_card_count> boxes;
  for (int index = 0; index < hub_card_count; ++index) {
    const double left = margin + index * (width + gap);
    boxes[static_cast<std::size_t>(index)] = {left, 0.2 * gui.y, left + width, 0.9 * gui.y};
  }
  return boxes;
}

OperationsHub::OperationsHub(const Spawn& spawn) : Instance(spawn), sections(hub_cards()) {}

void OperationsHub::on_step() {
  // Asked first, so Back works even while the loading overlay is up, and nothing else runs in a
  // step that leaves.
  if (back_button_check(game, Room::room_network)) return;
  const Touch& touch = game.input.touch();
  ++bg_pulse_timer;
  const auto boxes = hub_card_boxes(game.screen.gui_size());
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    // The press flash loses 18 percent of its strength each frame.
    select_pulse[index] = mix(select_pulse[index], 0, 0.18);
    const std::optional<Vec2> hover = game.input.hover();
    // A held finger or a hovering pointer lights the card, and the light fades in and out
    // gradually.
    const bool over =
        (touch.held && boxes[index].contains(touch.position)) || (hover && boxes[index].contains(*hover));
    hover_glow[index] = mix(hover_glow[index], over ? 1 : 0, 0.15);
  }
  // Further presses are ignored from here on, while the glows above go on moving. The timer
  // reaches 0 once, so each accepted press leads on a single time.
  if (loading_active) {
    if (loading_timer > 0 && --loading_timer == 0) lead_on();
    return;
  }
  if (!touch.pressed) return;
  const std::optional<int> under = box_at(boxes, touch.position);
  if (!under) return;
  play_click_sfx(game);
  selected = chosen = *under;
  select_pulse[static_cast<std::size_t>(chosen)] = 1;
  loading_active = true;
  // The wait lets the overlay be seen before the room changes.
  loading_timer = loading_frames;
}

// Takes the loader's way when the card names an object that the registry can build, and goes to
// the room directly otherwise.
void OperationsHub::lead_on() {
  const HubCard& card = sections[static_cast<std::size_t>(chosen)];
  if (card.spawn_obj && world.registry.is_built(*card.spawn_obj)) {
    if (!loader_made) {
      // The room is remembered before the spawn, while it is still the current one.
      remember_room(game, world.room());
      loader_made = world.spawn(*card.spawn_obj, position) != nullptr;
    }
    return;  // the spinner stays until the loader changes the room
  }
  loading_active = false;
  // Only a card that names no object adds the hub to the history on this path; one whose object
  // cannot be built changes the room without it.
  if (!card.spawn_obj) remember_room(game, world.room());
  ui_go_to_room_safe(game, card.leads_to);
}

void OperationsHub::draw_gui(Canvas& canvas) const {
  const Vec2 gui = game.screen.gui_size();
  const double t = bg_pulse_timer;
  canvas.rect(Rect::at({}, gui), Paint::vertical(rgb(0x0C1220), rgb(0x04060A)));
  canvas.glow({gui.x * 0.5, gui.y * 0.55}, gui.x * 0.45, rgb(0x1E3A5A).faded(0.45));
  // The stars keep no state: each one's place follows from its index and the frame count, so the
  // sky is the same whenever it is drawn at the same count.
  for (int star = 0; star < star_count; ++star) {
    const double seed = star * 12.9898;
    // The fraction of a large sine scatters the stars evenly enough across the width, and gives a
    // star the same column in each frame.
    const double x = std::fmod(std::abs(std::sin(seed) * 43758.5453), 1.0) * gui.x;
    // From 0.3 to just under 1 unit a frame; star 3 gets 0.3 + 0.11 * 0.7 = 0.377.
    const double speed = 0.3 + std::fmod(star * 0.37, 1.0) * 0.7;
    // Stars rise and wrap around a height 40 more than the GUI's, so each is well past the top
    // edge before it returns at the bottom.
    const double y = gui.y - std::fmod(t * speed + star * 97.0, gui.y + 40);
    const double twinkle = 0.35 + 0.65 * ui_pulse(t + star * 11, 0.05 + 0.01 * (star % 5));
    canvas.disc({x, y}, 1.5 + (star % 3), (star % 2 ? Palette::gold : Palette::blue).faded(0.35 * twinkle));
  }

  ui_title(canvas, "عملیات آنلاین", {gui.x / 2, 0.075 * gui.y});

  const auto boxes = hub_card_boxes(gui);
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    const HubCard& card = sections[index];
    // Each card starts 6 frames after the one before: the third begins at frame 12 and has arrived
    // at 34.
    const double enter = ui_ease_in_place(t, static_cast<double>(entrance_gap) * index, entrance_frames);
    // At most 1.045, for a card both just pressed and fully lit.
    const double grow = 1 + 0.03 * select_pulse[index] + 0.015 * hover_glow[index];
    const auto fade = canvas.faded(enter);
    // A card enters from 60 units below its place and lifts by 8 when lit. This moves the drawing
    // alone: touches are tested against the box at rest. The guards end with each turn of the
    // loop, so one card's fade and movement do not reach the next.
    const auto rise = canvas.transformed({.at = {0, 60 * (1 - enter) - 8 * hover_glow[index]}});
    const auto pop = canvas.transformed(scaled_about(boxes[index].centre(), grow));
    const Rect plate = boxes[index];
    const bool chosen_card = static_cast<int>(index) == selected;
    const Color hue = hue_of(card);

    ui_oct_glow(canvas, plate, card_cut, 26,
                hue.faded(0.18 + 0.3 * hover_glow[index] + (chosen_card ? 0.15 : 0)));
    ui_oct(canvas, plate, card_cut, Paint::vertical(card.colors.face.to, Palette::night));
    const Rect inner = plate.grown(-8);
    {
      // The block ends the clipping before the frame and brackets, which lie outside the inner
      // area.
      const auto clip = canvas.clipped(inner.grown(-4));
      // Without a size for the picture, the card's own colours fill its place.
      if (ui_sprite_size(canvas, card.bg_spr)) {
        ui_picture_cover(canvas, card.bg_spr, inner);
      } else {
        canvas.rect(inner, Paint::vertical(card.colors.face.to, Palette::night));
      }
    }
    // The text panel covers the lower 42 percent: on a card 756 high it is about 318 high. The
    // title and subtitle hang from its top edge, while the button is measured from the card's
    // bottom.
    const double panel_top = plate.bottom - 0.42 * plate.height();
    ui_fade_v(canvas, {inner.left, panel_top - 120, inner.right, panel_top}, Palette::night, 0, 0.7);
    canvas.rect({inner.left, panel_top, inner.right, inner.bottom}, Palette::night.faded(0.72));
    ui_oct_line(canvas, plate.grown(-5), card_cut - 3, 8, rgb(0x1A2230));
    ui_oct_line(canvas, plate, card_cut, chosen_card ? 3.5 : 2,
                chosen_card ? hue : Palette::steel.faded(0.8));
    ui_brackets(canvas, plate, card_cut, 36, 4, chosen_card ? hue : Palette::steel);
    // After a press an outline spreads from the card's edge to 30 units outside it, fading as it
    // goes.
    if (select_pulse[index] > 0.01) {
      ui_oct_line(canvas, plate.grown(30 * (1 - select_pulse[index])), card_cut, 3,
                  hue.faded(select_pulse[index]));
    }

    const Vec2 badge{plate.centre().x, plate.top + 0.2 * plate.height()};
    canvas.glow(badge, 110, hue.faded(0.35));
    canvas.disc(badge, 62, Paint::radial(rgb(0x202A3C), rgb(0x0A0E16)));
    canvas.ring(badge, 62, 4, hue);
    ui_draw_icon(canvas, card.icon_spr, badge, 96, card.icon_char, hue);

    const double width = plate.width() - 60;
    ui_text(canvas, card.title, {plate.centre().x, panel_top + 50},
            {.size = font_sample_3, .color = white, .max_width = width});
    ui_text(canvas, card.subtitle, {plate.centre().x, panel_top + 108},
            {.size = font_sample * 1.05, .color = card.colors.edge, .bold = false, .max_width = width});
    // The button is 360 wide, or as wide as the text on a narrow card. It is only a picture, as
    // the whole card takes the press.
    const Rect button = Rect::around({plate.centre().x, plate.bottom - 70}, {std::min(360.0, width), 78});
    ui_btn(canvas, button, card.cta_text, {.colors = card.colors, .glow = 0.2 + 0.3 * ui_pulse(t)});
  }

  back_button_draw(game, canvas);
  // Drawn last, so that it covers the cards and the back button.
  if (loading_active) ui_loading_overlay(canvas, t, loading_opacity);
}

}  // namespace parvaz
