/*
 * Guards the way into another room: a room that is built is entered, while for any other the
 * player stays and a short notice names it. The notice is an instance of its own in the world, so
 * it goes on stepping and drawing after the call has returned, and it removes itself when its time
 * is up. Titles come from the level number where the room has one, and otherwise from a table.
 */
#include "core/ui/doors.hpp"

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int toast_frames = 90;
constexpr double toast_depth = -2000;
// In GUI units, as the box is laid out against the GUI size.
constexpr Vec2 toast_size{620, 76};

// Several rooms share a title, so a title cannot be used to find its room.
struct RoomTitle {
  Room room;
  std::string_view title;
};

// The levels are named by their numbers.
constexpr RoomTitle room_titles[]{
    {Room::room831, "پرواز"},
    {Room::room41, "بارگذاری"},
    {Room::room4, "منوی اصلی"},
    {Room::room_network, "انتخاب نبرد"},
    {Room::room_network_hava, "هوانیروز"},
    {Room::room_network1, "نبرد نامحدود"},
    {Room::room_network_chalsh, "چالش کاروان"},
    {Room::chapter_choose_room, "فصل‌ها"},
    {Room::room_chapter_1_levels, "مراحل عملیات"},
    {Room::map_room, "مراحل عملیات"},
    {Room::map_room_hava, "هوانیروز"},
    {Room::room_missile, "عملیات‌ها"},
    {Room::story_room_alvand, "عملیات اروند"},
    {Room::story_room_baqdad, "عملیات بغداد"},
    {Room::story_room_oserak, "عملیات اوسیراک"},
    {Room::background_loding_grap, "چالش کاروان"},
    {Room::buy_jet_room, "آشیانه"},
    {Room::room11buyyy, "آشیانه"},
    {Room::room_upgrade, "نبرد نامحدود"},
    {Room::select_profile_room, "انتخاب تصویر پروفایل"},
    {Room::room_fuel_shop, "فروشگاه بنزین"},
    {Room::room59, "گردونه‌ی شانس"},
    {Room::scor_oline1, "برترین‌ها"},
    {Room::masage_room, "پیام‌ها"},
    {Room::room_rej_keybord, "ثبت نام"},
    {Room::online_jet_room, "نبرد یک به یک"},
    {Room::level1_room_online, "نبرد یک به یک"},
    {Room::room_network_online, "ساخت و حمله به پایگاه"},
    {Room::room_network_online1, "آنلاین"},
    {Room::room_serch, "جستجوی حریف"},
    {Room::room_serch_online, "جستجوی حریف"},
    {Room::desghi_room2, "ساخت پایگاه"},
    {Room::desghi_room_attack, "حمله به پایگاه"},
    {Room::desghi_room_attack2, "مانور روی پایگاه خودی"},
    {Room::benhaet_room_0, "نبرد نامحدود"},
    {Room::benhaet_room_1, "نبرد نامحدود"},
    {Room::benhaet_room_2, "نبرد نامحدود"},
    {Room::benhaet_room_3, "نبرد نامحدود"},
    {Room::benhaet_room_4, "نبرد نامحدود"},
    {Room::benhaet_room_5, "نبرد نامحدود"},
    {Room::benhaet_room_6, "نبرد نامحدود"},
    {Room::benhaet_room_grap, "چالش کاروان"},
    {Room::benhaet_room_alvand, "عملیات اروند"},
    {Room::benhaet_room_baqdad, "عملیات بغداد"},
    {Room::benhaet_room_h3, "عملیات اوسیراک"},
    {Room::level_tutorals, "آموزش پرواز"},
    {Room::level2_room_h_mersad, "عملیات مرصاد"},
    {Room::isis_room1, "مأموریت ویژه"},
    {Room::isis_room11, "مأموریت ویژه"},
    {Room::isis_room111111111111, "مأموریت ویژه"},
    {Room::proving_ground, "میدان آزمایش"},
    {Room::older_board_room, "جدول امتیازها"},
};

}  // namespace

std::string room_title(Room room) {
  if (const std::optional<int> level = level_of(room)) return "مرحله‌ی " + std::to_string(*level);
  if (const std::optional<int> level = havaneroz_level_of(room)) {
    return "مرحله‌ی " + std::to_string(*level) + " هوانیروز";
  }
  for (const RoomTitle& row : room_titles) {
    if (row.room == room) return std::string{row.title};
  }
  return "این بخش";
}

// Answers false when the room is not built, and otherwise whatever the world answers to the move.
// `toast_height` is a share of the screen's height and matters only for the notice.
bool ui_go_to_room_safe(Game& game, Room room, double toast_height) {
  if (!game.world.is_built(room)) {
    // The kind `obj_toast` has to be registered with this class, since the cast relies on it.
    // Input is left alone on this path, because the player stays in the same room.
    as<MissingRoomToast>(game.world.ensure(Kind::obj_toast))->announce(room, toast_height);
    return false;
  }
  // A finger that is still down is lifted in the next room, where it must not work a button.
  game.input.take_all();
  return game.world.go_to(room);
}

MissingRoomToast::MissingRoomToast(const Spawn& spawn) : Instance(spawn) {
  depth = toast_depth;
}

// Fills in the text, place and duration, which the constructor leaves open, so it has to follow
// the creation of the instance. A later call replaces the room and the height with the new ones.
void MissingRoomToast::announce(Room missing, double height) {
  missing_room = missing;
  height_share = height;
  toast.show("روم «" + room_title(missing) + "» هنوز ساخته نشده", Palette::red, toast_frames);
  // Logs the registry's name for the room, because the title on screen may belong to several
  // rooms.
  log_info("[world] the room {} is not built", world.registry.name(missing));
}

void MissingRoomToast::on_step() {
  toast.step();
  // Checked after the step, so the instance goes in the same step in which the notice runs out.
  if (!toast.showing()) destroy();
}

void MissingRoomToast::draw_gui(Canvas& canvas) const {
  // Worked out anew at each drawing, so the notice follows a change of screen size. On a GUI of
  // 1600 by 1000, a height share of 0.25 centres it on (800, 250), from 490 to 1110 across and
  // from 212 to 288 down.
  toast.draw(canvas, Rect::around(game.screen.gui_size() * Vec2{0.5, height_share}, toast_size));
}

}  // namespace parvaz
