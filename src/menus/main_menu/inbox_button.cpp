/*
 * Runs two main-menu buttons that depend on the server, and a marker star. The inbox button asks
 * for the unread count when it is made, polls on every step and paints the count over its caption.
 * The gift button starts hidden, asks once whether a gift is there, and shows or hides itself and
 * the star together. A tap on it starts a short timer, whose end reports the gift as used and
 * changes the room.
 */
#include "menus/main_menu/inbox_button.hpp"

#include <cmath>

#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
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

void open_inbox(Game& game) {
  inbox_open(game);
  ui_go_to_room_safe(game, Room::masage_room, Layout::door_toast_height);
}

// Fills the row's action. DailyGiftButton replaces on_activated without calling the base, so a tap
// never reaches this function or the row's click setting.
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

constexpr double marker_hidden_y = -200;
constexpr Vec2 marker_offset{66, -26};  // from the daily-gift button's centre
constexpr double marker_speed = 0.3;    // of its bobbing, against a whole frame a step

// `object602`: a star that bobs at the daily-gift button's corner while a gift is there. It starts hidden,
// above the room; only the button shows and hides it.
class DailyGiftMarker final : public Instance {
 public:
  explicit DailyGiftMarker(const Spawn& spawn) : Instance(spawn) {
    depth = 0;
    visible = false;
    position.y = marker_hidden_y;
  }

 private:
  // The sine advances by 0.3 * 0.25 = 0.075 radians a step, so one bob of 6 units up and down
  // takes about 84 steps.
  void on_step() override { phase += marker_speed; }
  void draw(Canvas& canvas) const override {
    const double bob = 6 * std::sin(phase * 0.25);
    ui_round_badge(canvas, Symbol::star, position + Vec2{0, bob}, 22, Palette::gold);
  }

  double phase = 0;
};

}  // namespace

// An inbox button at (116, 452) gets its disc at (136, 432).
Circle unread_badge(Vec2 button) {
  constexpr Vec2 offset{20, -20};
  constexpr double radius = 12;
  return {button + offset, radius};
}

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
  // Zero draws no disc. From 100 on the text is "99+", which keeps it short enough for the 24-unit
  // width.
  if (unread <= 0) return;
  const Circle badge = unread_badge(position);
  canvas.disc(badge.centre, badge.radius, Palette::red);
  ui_text(canvas, unread > 99 ? Label{"99+"} : Label{unread}, badge.centre,
          {.size = font_sample * 0.7, .color = white, .max_width = 2 * badge.radius, .shadow = 0});
}

DailyGiftButton::DailyGiftButton(const Spawn& spawn) : MenuButton(spawn, daily_gift_row) {
  visible = false;
}

void DailyGiftButton::on_step() {
  MenuButton::on_step();
  // The equality holds on the 20th step alone, so the question is asked once in the button's life,
  // though age goes on counting.
  if (++age == ask_after_frames) {
    // The handler uses this button, so the request is kept in a member. The request in leave has
    // no handler and is detached.
    availability =
        game.http.get(older_endpoint_address(game, "getDailyGift.php", daily_gift_query(game, "vis")),
                      [this](const HttpAnswer& answer) {
                        if (!game.device.online()) return destroy();
                        // The text decides, whatever the status of an answer that came.
                        if (!answer.arrived) return;
                        // The body must match exactly. Any other text changes nothing, so a button
                        // still hidden stays hidden.
                        if (answer.body == "1") show(true);
                        if (answer.body == "3") show(false);
                      });
  }
}

void DailyGiftButton::leave() {
  game.http.get(older_endpoint_address(game, "getDailyGift.php", daily_gift_query(game, "off"))).detach();
  if (!game.device.online()) return;
  play_sfx(game, "click_sound"_sound);
  // Hidden before the room change: on_activated then refuses further taps, even if the game stays
  // in this room.
  show(false);
  ui_go_to_room_safe(game, Room::room59, MainMenuLayout::door_toast_height);
}

void DailyGiftButton::show(bool shown) {
  visible = shown;
  // Works for any number of markers, none included. With the button at (116, 622) the star goes to
  // (182, 596); when hidden it keeps its x and returns above the room.
  for (Instance& marker : world.each(Kind::object602)) {
    marker.visible = shown;
    marker.position = shown ? position + marker_offset : Vec2{marker.position.x, marker_hidden_y};
  }
}

void DailyGiftButton::on_activated() {
  // The running check keeps a second tap from restarting the wait and putting off the departure.
  if (!visible || leaving.running() || !game.device.online()) return;
  leaving.start(leave_after_frames);
}

void DailyGiftButton::draw_caption(Canvas& canvas) const {
  MenuButton::draw_caption(canvas);
}

void register_inbox_buttons(Registry& registry) {
  registry.add<InboxButton>(Kind::Masage_obj_min_2);
  registry.add<DailyGiftButton>(Kind::shans_obj);
  registry.add<DailyGiftMarker>(Kind::object602);
}

}  // namespace parvaz
