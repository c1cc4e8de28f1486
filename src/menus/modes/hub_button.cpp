/*
 * Runs the buttons of the mode hub from a table of constant rows, each naming a room, an icon, a
 * label and the conditions for opening it. A press starts a short timer, and when that ends the
 * button checks once more that it may act before it changes room. Three rows need more than the
 * table can say and have subclasses, which override `stopped`, `enter` or `lit` or do extra work
 * on creation. The opacity `alpha` swells and sinks as the button's light, and drawing applies it
 * to the icon and edge alone.
 */
#include "menus/modes/hub_button.hpp"

#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "core/records.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"
#include "online/adverts/adverts.hpp"

namespace parvaz {
namespace {

constexpr int act_delay_frames = 3;
// A swing from 0.5 to 1 therefore takes about 50 frames, and one from 0 to 1 about 100.
constexpr double breath_step = 0.01;  // opacity a frame
constexpr int shortest_rest_frames = 5;
constexpr int longest_rest_frames = 20;
constexpr int online_lit_score = 600;
constexpr int endless_lesson = 5;  // the tutorial's step
constexpr double icon_size = 54;
constexpr Color unlit_tint = rgb(0x8890A0);

// clang-format off
constexpr HubButtonRow campaign{
    .kind = Kind::next_step_ui1, .door = HubDoor::campaign, .icon = "hub_campaign"_sprite, .label = "مراحل",
    .room = Room::room_chapter_1_levels, .waits_for_tutorial = true};
// Starts at its floor of 0.5, so its first movement after the 10 frames of rest is a swell up to
// 1.
constexpr HubButtonRow endless{
    .kind = Kind::next_noend_ui, .door = HubDoor::endless, .icon = "hub_endless"_sprite, .label = "بی‌نهایت",
    .room = Room::room_network1, .breath = Breath{.start = 0.5, .first_rest_frames = 10}};
constexpr HubButtonRow operations{
    .kind = Kind::next_vision_ui1, .door = HubDoor::operations, .icon = "hub_operations"_sprite,
    .label = "عملیات‌ها", .room = Room::room_missile, .stars_needed = 240};
// With a floor of 0 the light goes out completely at the bottom of each breath. It starts at full
// light, so it sinks first.
constexpr HubButtonRow air_force{
    .kind = Kind::next_hava_neroz_ui1, .door = HubDoor::air_force, .icon = "hub_air_force"_sprite,
    .label = "هوانیروز", .room = Room::map_room_hava, .breath = Breath{.floor = 0, .first_rest_frames = 20}};
constexpr HubButtonRow convoy{
    .kind = Kind::next_noend_chalsh, .door = HubDoor::convoy, .icon = "hub_convoy"_sprite, .label = "چالش کاروان",
    .room = Room::background_loding_grap, .stars_needed = 460, .breath = Breath{.first_rest_frames = 27}};
constexpr HubButtonRow online{
    .kind = Kind::next_online_step_ui, .door = HubDoor::online, .icon = "menu_globe"_sprite, .label = "آنلاین",
    .room = Room::room_network_online1, .waits_for_tutorial = true};
constexpr HubButtonRow board{
    .kind = Kind::next_board_ui, .door = HubDoor::board, .icon = "menu_leaders"_sprite, .label = "جدول امتیازها",
    .room = Room::older_board_room};
// clang-format on

// Opening the hub readies the selected jet's stocks for the next sortie. What was bought in the ammunition
// shop and not flown yet stays bought.
class EndlessHubButton final : public HubButton {
 public:
  explicit EndlessHubButton(const Spawn& spawn) : HubButton(spawn, endless) {
    // Applying the loadout gives the selected jet, whose id then says which loadout to save; the
    // order can't be turned round.
    save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
  }

 private:
  // A tap where the guide points is the answer to him.
  bool stopped() const override {
    // Replaces the base rule. This row needs no stars and doesn't wait for the tutorial, so at any
    // other lesson a tap goes through even with the guide on screen.
    const bool pointed_at = game.state<Milestones>().tuto == endless_lesson;
    return pointed_at && world.exists(Kind::character_tutorials);
  }
};

// Has an interstitial advert fetched ahead of the battles.
class ConvoyHubButton final : public HubButton {
 public:
  explicit ConvoyHubButton(const Spawn& spawn) : HubButton(spawn, convoy) {
    game.state<Adverts>().load(second_interstitial);
  }
};

// Shows only while the device is online, and sends the player to a newer build if one is known.
class OnlineHubButton final : public HubButton {
 public:
  explicit OnlineHubButton(const Spawn& spawn) : HubButton(spawn, online) {
    // Set on each creation of the button; if it is cleared elsewhere, the button hides from its
    // next step on.
    game.state<MenuState>().cite_creat_ok = true;
    visible = game.device.online();
    animation_speed = 0.25;
  }

 private:
  void on_step() override {
    // Worked out before the base step, because `stopped` reads `visible`: a button that has just
    // gone offline must not take a press in the same frame.
    visible = game.state<MenuState>().cite_creat_ok && game.device.online();
    HubButton::on_step();
  }

  void enter() override {
    // Any value but 0 shows the message and leaves the player in the hub.
    if (game.state<MenuState>().version_gamee == 0) return HubButton::enter();
    game.dialogs.show_message("بروزرسانی جدید بازی منتشر شده است!!! لطفا نسخه فعلی را بروز رسانی کنید ");
  }

  // Replaces the base rule, so a score below 600 darkens the icon but doesn't stop a tap from
  // opening the room.
  bool lit() const override { return game.state<Records>().rec1 >= online_lit_score; }
};

}  // namespace

// The row is kept by reference, so it must outlive the button; the constant rows above do. The
// label and `open` are initialised from it, which relies on `row` being declared before them in
// the class. Stars gained while the button exists don't open it.
HubButton::HubButton(const Spawn& spawn, const HubButtonRow& button)
    : Instance(spawn),
      row(button),
      label(row.label),
      open(game.state<Progress>().sub_score >= row.stars_needed) {
  sprite = row.icon;
  position = world.gui_to_room(gui_box().centre());
  // Closed buttons, and rows without a breath, start no rest timer and keep the alpha they were
  // created with.
  if (!open || !row.breath) return;
  alpha = row.breath->start;
  // A light that starts below 1 rises first; one that starts at 1 sinks to the floor first.
  alpha_goal = alpha < 1 ? 1 : row.breath->floor;
  rest.start(row.breath->first_rest_frames);
}

Rect HubButton::gui_box() const {
  // Worked out from the present screen size at each call, so the touch area and the drawn plate
  // follow a change of size.
  return hub_button_box(row.door, game.screen.gui_size());
}

bool HubButton::stopped() const {
  return !open || !visible || (row.waits_for_tutorial && world.exists(Kind::character_tutorials));
}

void HubButton::on_step() {
  position = world.gui_to_room(gui_box().centre());
  // Judged at the press as well: the tap that dismisses the guide must not go on to open a room.
  const Touch touch = stopped() ? Touch{} : game.input.touch();
  // While the button is stopped the touch is an empty one, so neither the press nor the hold below
  // can come from the player's finger.
  if (pressed_in(touch, gui_box())) acting.start(act_delay_frames);
  // The running timer counts as a hold, so that a tap shorter than the three frames still shows
  // the button pressed until it acts.
  press.step(held_in(touch, gui_box()) || acting.running());
  if (open && row.breath && !rest.running()) breathe();
}

// Moves alpha one step toward the goal, and on arrival turns round and rests for 5 to 20 frames.
// The exact comparison needs `approach` to land on the goal itself and not step past it.
void HubButton::breathe() {
  alpha = approach(alpha, alpha_goal, breath_step);
  if (alpha != alpha_goal) return;
  alpha_goal = alpha < 1 ? 1 : row.breath->floor;
  rest.start(game.cosmetic_random.whole(shortest_rest_frames, longest_rest_frames));
}

// Conditions can change in the three frames since the press, for instance when the guide appears
// or the connection drops, so they are tested again here.
void HubButton::act() {
  if (!stopped()) enter();
}

void HubButton::enter() {
  play_older_click(game);
  ui_go_to_room_safe(game, row.room);
}

// Only the light breathes: the plate and the label stay readable.
void HubButton::draw(Canvas& canvas) const {
  const Rect plate = Rect::around(position, gui_box().size());
  const auto pressed = canvas.transformed(scaled_about(position, press.scale()));
  // An unlit button draws with no light at all, though its alpha goes on breathing underneath. At
  // full light the edge is 80% of the way from steel to gold.
  const double light = lit() ? alpha : 0;
  ui_plate(canvas, plate,
           {.cut = 14,
            .face = open ? Palette::raised_face : Palette::block_face,
            .edge = open ? mix(Palette::steel, Palette::gold, light * 0.8) : Palette::border,
            .shadow = 0.4});

  const Rect icon = Rect::around({plate.right - 14 - icon_size / 2, position.y}, {icon_size, icon_size});
  canvas.glow(icon.centre(), 40, Palette::gold.faded(0.3 * light));
  ui_picture_fit(canvas, sprite, icon, {.frame = frame, .color = mix(unlit_tint, white, light)});
  // The label gets what the icon leaves free, 14 units in from the left edge and 8 short of the
  // icon.
  draw_label(canvas, {plate.left + 14, plate.top, icon.left - 8, plate.bottom});
}

void HubButton::draw_label(Canvas& canvas, const Rect& area) const {
  const Vec2 middle = area.centre();
  // A closed button has two lines: the label 15 units above the middle, and 17 below it the stars
  // needed, between a lock and a star 42 units to either side.
  if (open) return ui_text(canvas, label, middle, {.max_width = area.width()});

  const TextStyle dim{.size = font_sample * 1.1, .color = Palette::text_dim, .max_width = area.width()};
  ui_text(canvas, label, middle - Vec2{0, 15}, dim);
  ui_symbol(canvas, Symbol::lock, middle + Vec2{-42, 17}, 20, Palette::text_dim);
  ui_text(canvas, row.stars_needed, middle + Vec2{0, 17}, dim);
  ui_medal_star(canvas, middle + Vec2{42, 17}, 12);
}

void register_hub_buttons(Registry& registry) {
  // These rows need no subclass. `std::cref` hands on a reference, so each button refers to the
  // constant row itself and not to a copy that might be gone by the time it is created.
  for (const HubButtonRow* row : {&campaign, &operations, &air_force, &board}) {
    registry.add<HubButton>(row->kind, std::cref(*row));
  }
  registry.add<EndlessHubButton>(endless.kind);
  registry.add<ConvoyHubButton>(convoy.kind);
  registry.add<OnlineHubButton>(online.kind);
}

}  // namespace parvaz
