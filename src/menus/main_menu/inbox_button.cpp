#include "menus/main_menu/inbox_button.hpp"

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/platform/device.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "online/api_client.hpp"
#include "online/inbox.hpp"

namespace parvaz {
namespace {

using Layout = MainMenuLayout;

constexpr int ask_after_frames = 20;
constexpr int leave_after_frames = 2;
constexpr Vec2 count_offset{42, -42};  // of the unread count's disc, from the button's centre
constexpr double count_radius = 20;

void open_inbox(Game& game) {
  inbox_open(game);
  ui_go_to_room_safe(game, Room::masage_room, Layout::door_toast_height);
}

void use_daily_gift(Game&) {}

// clang-format off
constexpr MenuButtonRow inbox_row{
    .kind = Kind::Masage_obj_min_2, .sprite = "menu_inbox"_sprite, .label = "بیسیم‌چی", .place = Layout::left_column(1),
    .action = open_inbox, .intro_delay = 11, .click = ButtonClick::always};
constexpr MenuButtonRow daily_gift_row{
    .kind = Kind::shans_obj, .sprite = "menu_daily_gift"_sprite, .label = "هدیه‌ی روزانه", .place = Layout::left_column(2),
    .action = use_daily_gift, .intro_delay = 12, .click = ButtonClick::never};
// clang-format on

FormFields daily_gift_query(Game& game, const char* type) {
  return {{"device_id", game.device.id()}, {"type", type}};
}

}  // namespace

InboxButton::InboxButton(const Spawn& spawn) : MenuButton(spawn, inbox_row) {
  inbox_ask_unread(game);
}

void InboxButton::on_step() {
  MenuButton::on_step();
  inbox_poll(game, seconds_per_frame);
}

void InboxButton::draw_caption(Canvas& canvas) const {
  MenuButton::draw_caption(canvas);
  const int unread = game.state<Inbox>().unread_count;
  if (unread <= 0) return;
  const Vec2 centre = position + count_offset;
  canvas.disc(centre, count_radius + 2, white);
  canvas.disc(centre, count_radius, Palette::red);
  ui_text(canvas, unread > 99 ? Label{"99+"} : Label{unread}, centre,
          {.size = font_sample * 0.9, .color = white, .max_width = 2 * count_radius - 4, .shadow = 0});
}

DailyGiftButton::DailyGiftButton(const Spawn& spawn) : MenuButton(spawn, daily_gift_row) {
  visible = false;
}

void DailyGiftButton::on_step() {
  MenuButton::on_step();
  if (++age == ask_after_frames) {
    availability =
        game.http.get(older_endpoint_address(game, "getDailyGift.php", daily_gift_query(game, "vis")),
                      [this](const HttpAnswer& answer) {
                        if (!game.device.online()) return destroy();
                        if (!answer.arrived || answer.status != 200) return;
                        if (answer.body == "1") visible = true;
                        if (answer.body == "3") visible = false;
                      });
  }
  if (leaving_in > 0 && --leaving_in == 0 && game.device.online()) {
    play_sfx(game, "click_sound"_sound);
    visible = false;
    ui_go_to_room_safe(game, Room::room59, MainMenuLayout::door_toast_height);
  }
}

void DailyGiftButton::on_activated() {
  if (!visible || leaving_in > 0 || !game.device.online()) return;
  leaving_in = leave_after_frames;
  game.http.get(older_endpoint_address(game, "getDailyGift.php", daily_gift_query(game, "off"))).detach();
}

void DailyGiftButton::draw_caption(Canvas& canvas) const {
  MenuButton::draw_caption(canvas);
}

void register_inbox_buttons(Registry& registry) {
  registry.add<InboxButton>(Kind::Masage_obj_min_2);
  registry.add<DailyGiftButton>(Kind::shans_obj);
}

}  // namespace parvaz
