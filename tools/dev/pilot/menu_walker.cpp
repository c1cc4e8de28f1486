/*
 * Works the game's screens by taps alone, reading the world afresh before each one. Starting a
 * level, buying a weapon level and choosing a jet all begin with go_to, which waits, clears
 * whatever lies on top, then taps the one door that door_toward names for the present room. No
 * route is remembered, so a tap that goes astray is made good on a later pass. The loops are
 * bounded, and false is the answer when the count runs out.
 */
#include "dev/pilot/menu_walker.hpp"

#include "campaign/chapters/chapter_layout.hpp"
#include "campaign/map/level_map.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/ui/back_button.hpp"
#include "dev/driver.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_layout.hpp"
#include "hangar/catalog/hangar_screen.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "menus/modes/mode_select_layout.hpp"
#include "mission/overlay/overlay.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int glance = 30;  // between two taps
constexpr int patience = 10 * frames_per_second;

// Each loop counts afresh, so start_level may spend 80 passes in go_to and 80 more in
// select_level. A pass that only waits or dismisses something counts too.
constexpr int most_taps = 80;  // for one errand

constexpr Room level_map = Room::room_chapter_1_levels;
constexpr Room hangar = Room::buy_jet_room;

}  // namespace

MenuWalker::MenuWalker(Driver& game_driver) : driver(game_driver), game(driver.game()) {}

bool MenuWalker::go_to(Room destination) {
  for (int taps = 0; taps < most_taps; ++taps) {
    // The wait comes first, so that the last tap has taken effect before the room is read. While
    // the splash is up, nothing is tapped.
    driver.step(glance);
    if (game.world.exists(Kind::load_obj_splash) || dismiss_popup()) continue;
    if (game.world.room() == destination) return true;
    driver.tap(door_toward(destination));
  }
  return false;
}

// Tells whether there was one.
bool MenuWalker::dismiss_popup() {
  const World& world = game.world;
  const Vec2 gui = game.screen.gui_size();
  if (world.exists(Kind::advert_card)) return true;  // it ends by itself
  for (const Kind kind : {Kind::obj_rank_up_popup, Kind::obj_banner_popup, Kind::character_tutorials}) {
    if (!world.exists(kind) || world.exists(Kind::obj_analog_stick)) continue;
    driver.tap(gui - Vec2{4, 4});
    return true;
  }
  for (const Kind kind : {Kind::win_obj1, Kind::game_over_plan, Kind::viseo_obj, Kind::puse_kadr}) {
    const auto* overlay = world.first<Overlay>(kind);
    if (!overlay) continue;
    // The pause offers no way to the map: a player who leaves a battle there goes by the main menu.
    for (const OverlayAction way_out :
         {OverlayAction::skip, OverlayAction::levels, OverlayAction::menu, OverlayAction::hangar}) {
      const std::optional<Vec2> button = overlay->layout().place_of(way_out, gui);
      if (!button) continue;
      driver.tap(*button);
      break;
    }
    // True even if no button was found: the caller then waits and looks again instead of tapping
    // the screen beneath.
    return true;
  }
  return false;
}

// The screens form a tree: the hangar and the way to the map both start from the main menu.
Vec2 MenuWalker::door_toward(Room destination) const {
  const Vec2 gui = game.screen.gui_size();
  const Room here = game.world.room();
  // This test precedes those on the room, since a battle has to be paused before it can be left.
  if (game.world.exists(Kind::obj_analog_stick)) return StatusLayout{gui}.pause.centre();
  if (here == hangar) return HangarLayout{gui}.back_button.centre();
  if (here == Room::room4) {
    return MainMenuLayout::on_gui(destination == hangar ? MainMenuLayout::hangar : MainMenuLayout::start,
                                  gui);
  }
  if (destination == level_map && here == Room::room_network)
    return mode_card_box(ModeCardId::campaign, gui).centre();
  if (destination == level_map && here == Room::chapter_choose_room)
    return chapter_card_boxes(gui).front().centre();
  // Any other room is left by the back button, pass after pass, until one of the cases above
  // applies.
  return back_button_box.centre();
}

bool MenuWalker::start_level(int level, int difficulty) {
  // Levels and difficulties count from 1, map nodes and rows from 0: level 3 is node 2.
  // select_level needs the map on screen, hence the order.
  if (!go_to(level_map) || !select_level(level - 1)) return false;
  const MapLayout layout{game.screen.gui_size()};
  driver.tap(layout.difficulty_row(difficulty - 1).centre());
  driver.tap(layout.start_button().centre());
  return driver.step_until([&] { return game.world.room() == level_room(level); }, patience);
}

bool MenuWalker::select_level(int index) {
  const LevelMap& map = *game.world.first<LevelMap>(Kind::obj_level_select_map);
  const MapLayout layout{game.screen.gui_size()};
  for (int taps = 0; taps < most_taps; ++taps) {
    driver.step_until([&] { return !map.camera().moving(); }, patience);
    driver.step(glance);
    if (dismiss_popup()) continue;
    if (map.selected() == index) return true;
    // In a view 400 high, a node within 100 of the focus is tapped directly. A farther one is
    // brought up through the minimap, and its position read again for the second tap.
    const bool within_reach = distance(map.node_position(index), layout.focus()) < layout.gui.y / 4;
    driver.tap(within_reach ? map.node_position(index) : map.minimap_position(index));
    if (!within_reach) driver.tap(map.node_position(index));
  }
  return false;
}

bool MenuWalker::buy(WeaponKey weapon) {
  if (!go_to(hangar)) return false;
  const auto& screen = *game.world.first<HangarScreen>(Kind::obj_hangar_controller);
  const Fleet& fleet = game.state<Fleet>();
  // A reference, so the loop sees the purchase arrive, while `wanted` stays fixed: from 2 it waits
  // for 3.
  const int& level = fleet[fleet.jet_get_selected_config()].levels[weapon];
  const int wanted = level + 1;
  const HangarLayout layout{game.screen.gui_size()};
  for (int taps = 0; taps < most_taps && level < wanted; ++taps) {
    const Rect button = layout.row(weapon, screen.list_offset()).button;
    const Vec2 middle = layout.weapon_list.centre();
    if (layout.weapon_list.contains(button.centre())) {
      driver.tap(button.centre());
    } else {
      // A button below the middle gives a positive sign, so the finger moves up two rows and the
      // list follows.
      drag(middle, middle - Vec2{0, sign(button.top - middle.y) * 2 * HangarLayout::row_pitch});
    }
    driver.step(glance);
  }
  return level == wanted;
}

bool MenuWalker::fly_jet(const JetConfig& jet) {
  if (!go_to(hangar)) return false;
  const Fleet& fleet = game.state<Fleet>();
  const HangarLayout layout{game.screen.gui_size()};
  for (int taps = 0; taps < most_taps && fleet.jet_get_selected_config().id != jet.id; ++taps) {
    // A purchase opens the hangar afresh.
    const auto* screen = game.world.first<HangarScreen>(Kind::obj_hangar_controller);
    if (!screen || dismiss_popup()) {
      driver.step(glance);
      continue;
    }
    // The arrows go round the catalog: the shorter way.
    const int ahead = (jet.id - screen->browsed_jet().id + jet_count) % jet_count;
    if (ahead == 0) {
      driver.tap(layout.action_button.centre());
    } else {
      // With ten jets, going from 8 to 1 gives (1 - 8 + 10) % 10 = 3, so right; from 1 to 8 gives
      // 7, so left.
      driver.tap((ahead <= jet_count / 2 ? layout.right_arrow : layout.left_arrow).centre());
    }
    driver.step(glance);
  }
  return fleet.jet_get_selected_config().id == jet.id;
}

// The finger rests before it lifts, so that nothing is flung.
void MenuWalker::drag(Vec2 from, Vec2 to) {
  game.input.touch_down(0, from);
  driver.step();
  game.input.touch_move(0, to);
  driver.step(2);
  game.input.touch_up(0, to);
  driver.step();
}

}  // namespace parvaz
