/*
 * Ties the menu classes to the kinds by which rooms and other objects ask for them. Classes that a
 * header shows are added here directly; the others, such as the older settings panel and the older
 * name entry, sit in unnamed namespaces of their own files and are added by a function from there.
 * Both ways fill the same `Registry`, so a new menu object needs its kind bound in one of them.
 */
#include "menus/register_menus.hpp"

#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "menus/boards/leaderboard.hpp"
#include "menus/boards/messages_screen.hpp"
#include "menus/boards/name_prompt.hpp"
#include "menus/boards/older_board.hpp"
#include "menus/main_menu/about_panel.hpp"
#include "menus/main_menu/inbox_button.hpp"
#include "menus/main_menu/menu_button.hpp"
#include "menus/main_menu/menu_decor.hpp"
#include "menus/main_menu/menu_rewards.hpp"
#include "menus/main_menu/profile_header.hpp"
#include "menus/modes/hub_button.hpp"
#include "menus/modes/mode_select.hpp"
#include "menus/modes/shelves.hpp"
#include "menus/older_back_buttons.hpp"
#include "menus/settings/older_name_entry.hpp"
#include "menus/settings/older_settings.hpp"
#include "menus/settings/settings_popup.hpp"
#include "menus/wheel/lucky_wheel.hpp"

namespace parvaz {

void register_menus(Registry& registry) {
  registry.add<PlacedBackButton>(Kind::back_obj_ui);
  registry.add<ScreenBackButton>(Kind::click_back);

  register_menu_buttons(registry);
  register_menu_decor(registry);
  registry.add<ProfileHeader>(Kind::draw_profile);
  registry.add<AvatarDoor>(Kind::profile_go);
  registry.add<CoinCounter>(Kind::up_mone_coin_obj);
  registry.add<AboutPanel>(Kind::abut_panl);
  registry.add<SettingsPopup>(Kind::obj_settings_popup);
  registry.add<RateButton>(Kind::star_rej);
  register_older_settings(registry);
  register_older_name_entry(registry);

  // The direct calls pass no extra arguments, so these classes must be constructible from a
  // `Spawn` alone.
  registry.add<ModeSelect>(Kind::obj_mode_select_controller);
  register_hub_buttons(registry);
  register_shelves(registry);

  registry.add<Leaderboard>(Kind::obj_leaderboard);
  register_older_board(registry);
  register_name_prompt(registry);
  register_inbox_buttons(registry);
  registry.add<MessagesScreen>(Kind::show_masage);
  register_lucky_wheel(registry);
}

}  // namespace parvaz
