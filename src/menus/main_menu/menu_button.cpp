/*
 * Describes the menu's buttons as constant rows and gives them one shared behaviour. A row names
 * the picture, place, action and rules; MenuButton reads it when tapped to decide on the click
 * sound, the tutorial step and the action, in that order. Several buttons also have a plain
 * variant, derived from the same row under another kind. Registration ties the rows to their
 * classes: the start rows to StartButton, the two page links to SocialButton, the others to
 * MenuButton.
 */
#include "menus/main_menu/menu_button.hpp"

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/milestones.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/entrance.hpp"
#include "core/ui/intro.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/main_menu/menu_decor.hpp"
#include "menus/main_menu/start_button.hpp"
#include "menus/maker_links.hpp"
#include "menus/older_click.hpp"

namespace parvaz {
namespace {

using Layout = MainMenuLayout;

constexpr double intro_rise = 90;
constexpr Vec2 label_offset{0, 80};
constexpr double label_width = 176;
constexpr Vec2 older_settings_place{400, 240};

// A row's action is a bare function pointer that receives only the game, so the room is fixed as a
// template argument. The kind and the link address below are passed in the same way.
template <Room room>
void enter(Game& game) {
  ui_go_to_room_safe(game, room, Layout::door_toast_height);
}

template <Kind kind>
void open_once(Game& game) {
  game.world.ensure(kind);
}

template <std::string MakerLinks::*address>
void browse(Game& game) {
  game.device.open_address(game.state<MakerLinks>().*address);
}

void enter_hub_of_selected_aircraft(Game& game) {
  // The older hangar's choice of aircraft, not the catalog's jet, tells whether it is a helicopter.
  const bool helicopter = older_id_is_helicopter(game.state<Fleet>().older_select);
  ui_go_to_room_safe(game, helicopter ? Room::room_network_hava : Room::room_network,
                     Layout::door_toast_height);
}

void toggle_older_settings(Game& game) {
  if (game.world.exists(Kind::stting_panel)) {
    game.world.destroy_all(Kind::stting_panel);
  } else {
    game.world.spawn(Kind::stting_panel, older_settings_place);
  }
}

// clang-format off
constexpr MenuButtonRow start{
    .kind = Kind::play_obj_min_1, .sprite = "menu_start"_sprite, .label = "شروع عملیات", .place = Layout::start,
    .action = enter<Room::room_network>, .intro_delay = 14, .trigger = ButtonTrigger::tap,
    .feedback = ButtonFeedback::shrink, .click = ButtonClick::always, .tutorial_step = 3};
constexpr MenuButtonRow hangar{
    .kind = Kind::shell_obj_min_1, .sprite = "menu_hangar"_sprite, .label = "آشیانه", .place = Layout::hangar,
    .action = enter<Room::buy_jet_room>, .intro_delay = 12, .tutorial_step = 1};
constexpr MenuButtonRow leaderboard{
    .kind = Kind::best_score_obj_1, .sprite = "menu_leaders"_sprite, .label = "برترین‌ها",
    .place = Layout::leaderboard, .action = enter<Room::scor_oline1>, .intro_delay = 14, .tutorial_step = 2};
// Shares tutorial step 2 with the leaderboard, which opens the same room; whichever is tapped
// first ends the step.
constexpr MenuButtonRow squadron{
    .kind = Kind::Squadron_button, .sprite = "menu_squadron"_sprite, .label = "اسکادران", .place = squadron_place,
    .action = enter<Room::scor_oline1>, .tutorial_step = 2};
constexpr MenuButtonRow settings{
    .kind = Kind::stting_obj_1, .sprite = "menu_settings"_sprite, .label = "تنظیمات", .place = Layout::settings,
    .action = open_once<Kind::obj_settings_popup>, .intro_delay = 14, .click = ButtonClick::never, .guarded = false};
constexpr MenuButtonRow about{
    .kind = Kind::abuit_obj_min_1, .sprite = "menu_about"_sprite, .label = "درباره", .place = Layout::about,
    .action = open_once<Kind::abut_panl>, .intro_delay = 10, .click = ButtonClick::always};
constexpr MenuButtonRow photo_page{
    .kind = Kind::object825, .sprite = "menu_photo_page"_sprite, .place = photo_page_place,
    .action = browse<&MakerLinks::photo_page>, .click = ButtonClick::never, .guarded = false};
constexpr MenuButtonRow channel{
    .kind = Kind::object8251, .sprite = "menu_channel"_sprite, .place = channel_place,
    .action = browse<&MakerLinks::channel>, .click = ButtonClick::never, .guarded = false};
// clang-format on

// The plain variant of a button, which the tutorial's guide switches on and off, does not slide in.
constexpr MenuButtonRow plain(MenuButtonRow row, Kind kind, void (*action)(Game&)) {
  row.kind = kind;
  row.action = action;
  row.guarded = true;
  row.intro_delay = std::optional<int>{};
  return row;
}

constexpr MenuButtonRow start_rows[]{start, plain(start, Kind::play_obj_min, enter_hub_of_selected_aircraft)};
constexpr MenuButtonRow button_rows[]{
    hangar,      plain(hangar, Kind::shell_obj_min, enter<Room::room11buyyy>),
    leaderboard, plain(leaderboard, Kind::best_score_obj, leaderboard.action),
    settings,    plain(settings, Kind::stting_obj, toggle_older_settings),
    about,       plain(about, Kind::abuit_obj_min, about.action),
    squadron,
};

// `object825` and `object8251`: one of the maker's pages.
class SocialButton final : public MenuButton {
 public:
  SocialButton(const Spawn& spawn, const MenuButtonRow& button, std::string MakerLinks::*address)
      : MenuButton(spawn, button) {
    // A page without an address has nothing to open, so its button removes itself.
    if ((game.state<MakerLinks>().*address).empty()) discard();
  }
};

}  // namespace

// The button keeps a reference to its row, not a copy, so the row must outlive it; a temporary
// would leave the reference dangling.
MenuButton::MenuButton(const Spawn& spawn, const MenuButtonRow& button)
    : SpriteButton(spawn, {button.sprite, button.trigger, button.feedback}),
      label(button.label),
      row(button) {
  // A position of exactly (0, 0) counts as not placed, so a room cannot put a button there.
  if (position == Vec2{}) position = row.place;
}

// With the settings flag set, a tap on the hangar button makes no sound and opens nothing, yet it
// stops the fog and, if teaches_while_blocked allows, can still end tutorial step 1.
void MenuButton::on_activated() {
  const bool acts = !row.guarded || !game.state<MenuState>().stting_open;
  if (row.click == ButtonClick::always || (row.click == ButtonClick::when_acting && acts)) {
    play_older_click(game);
  }
  if (row.tutorial_step) {
    if (acts || teaches_while_blocked()) advance_tutorial();
    for (MenuFog& fog : world.each<MenuFog>(Kind::cloud_part_main)) fog.stop();
  }
  // Last, because the action may leave the room; by then the tutorial step is already saved.
  if (acts) row.action(game);
}

void MenuButton::advance_tutorial() {
  int& tuto = game.state<Milestones>().tuto;
  // Only the step now due can advance. At tuto 2 the leaderboard button raises it to 3, and a
  // second tap no longer matches; the hangar button, with step 1, changes nothing.
  if (!world.exists(Kind::character_tutorials) || tuto != row.tutorial_step) return;
  ++tuto;
  save_milestone(game, &Milestones::tuto);
}

void MenuButton::draw(Canvas& canvas) const {
  // Without a delay the progress is 1, which draws the button in its final place.
  const double intro = row.intro_delay ? ui_intro_progress(game, *row.intro_delay) : 1;
  const Entrance entrance{canvas, intro, {0, intro_rise}};
  SpriteButton::draw(canvas);
}

void MenuButton::draw_caption(Canvas& canvas) const {
  // The hangar and about buttons stand 180 units apart, so labels held to 176 cannot run into each
  // other.
  ui_text(canvas, label, position + label_offset,
          {.color = white, .max_width = label_width, .outline = 2, .outline_color = Palette::ink});
}

void register_menu_buttons(Registry& registry) {
  registry.add_rows<StartButton>(start_rows);
  registry.add_rows<MenuButton>(button_rows);
  // Passed by std::cref so that the button refers to the constant row itself and not to a copy
  // held by the registry.
  registry.add<SocialButton>(photo_page.kind, std::cref(photo_page), &MakerLinks::photo_page);
  registry.add<SocialButton>(channel.kind, std::cref(channel), &MakerLinks::channel);
}

}  // namespace parvaz
