/*
 * Draws the top of the main menu from shared game state and keeps its texts current. The header
 * reloads the locally kept profile once, then compares name and rank title with the state at the
 * end of each step, and drawing only reads the results. The avatar's button is a separate instance
 * laid over the header, so it repeats the header's slide to stay in place. The coin counter reads
 * the wallet whenever it draws, and its timer loads the stored coins once for the whole menu
 * state, not once for each counter.
 */
#include "menus/main_menu/profile_header.hpp"

#include <utility>

#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/profile.hpp"
#include "core/records.hpp"
#include "core/sounds.hpp"
#include "core/text/strings.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/entrance.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/intro.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "menus/main_menu/main_menu_layout.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

using Layout = MainMenuLayout;

constexpr std::size_t longest_shown_name = 24;  // characters
constexpr double header_slide = 70;
constexpr Vec2 title_place{484, 58};
constexpr double title_width = 500;
constexpr double name_width = 300;
constexpr Vec2 cup_place{574, 110};
constexpr double score_width = 140;
constexpr Rect star_bar_slot{337, 140, 604, 165};
// The offset is about 1.15 radii long (the root of 0.83² + 0.79²), so the mark's centre lies just
// outside the avatar's circle.
constexpr Vec2 edit_mark_offset =
    Vec2{0.83, 0.79} * MainMenuLayout::avatar_radius;  // on the frame's lower right
constexpr double edit_mark_radius = 22;

constexpr Vec2 spare_counter_place{851, 19 + 52};  // the main menu holds its counter lower than others do
constexpr Vec2 counter_size{300, 68};
constexpr double counter_slide = 60;
constexpr int counter_intro_delay_frames = 5;
constexpr int counter_reload_frames = 3;

}  // namespace

std::string_view header_name(std::string_view profile_name) {
  // Length is counted in code points, not bytes: a Persian name of 24 letters takes about 48 bytes
  // in UTF-8 and still fits. A name of "0" counts as missing, like an empty one.
  const bool unfit =
      profile_name.empty() || profile_name == "0" || code_points(profile_name).size() > longest_shown_name;
  // The result is a view of either the literal or the caller's own text, so it must not outlive
  // the string passed in.
  return unfit ? "Pilot1" : profile_name;
}

ProfileHeader::ProfileHeader(const Spawn& spawn) : Instance(spawn) {
  world.ensure(Kind::up_mone_coin_obj, spare_counter_place);
  // The profile has to be loaded before the texts are refreshed, or the first name shown would
  // come from whatever the state held earlier.
  profile_name_load_local(game);
  refresh_texts();
}

void ProfileHeader::refresh_texts() {
  const std::string_view current = header_name(game.state<Profile>().profile_name);
  // The label is built again only when the text differs, since this runs at the end of each step.
  // The fallback name is compared too, so an unfit profile name doesn't cause a rebuild every
  // time.
  if (name.logical() != current) name = Label::single_line(current);
  // Comes before the title is read, so that the label takes the title as it stands after the
  // update.
  rank_update(game);
  const std::string_view title = game.state<Rank>().rank_title;
  if (rank_title.logical() != title) rank_title = title;
}

void ProfileHeader::draw(Canvas& canvas) const {
  ui_plate(canvas, Layout::header,
           {.cut = 24,
            .face = Paint::vertical(rgb(0x222A3A).faded(0.94), rgb(0x0E121A).faded(0.94)),
            .brackets = Palette::gold,
            .bracket_width = 3,
            .shadow = 0.35});
  canvas.rounded_rect(star_bar_slot, 6, black);
  canvas.rounded_rect_outline(star_bar_slot, 6, 1.5, Palette::border);
  ui_picture_fit(canvas, "spr_icon_cup"_sprite, Rect::around(cup_place, {42, 42}));
  ui_text(canvas, game.state<Records>().rec1, cup_place + Vec2{30, 0},
          {.size = font_sample_3 * 0.85, .color = white, .align = Align::left, .max_width = score_width});

  // The entrance lasts until the end of the function, so only what is drawn below it slides in,
  // from 70 units to the left. The plate, star bar, cup and score above are already in place.
  const Entrance entrance{canvas, ui_intro_progress(game, 0), {-header_slide, 0}};
  ui_avatar(canvas, "small_avatar"_sprite, Layout::avatar, Layout::avatar_radius,
            {.frame = game.state<Profile>().profile_avatar});
  ui_text(canvas, name, Layout::name, {.color = white, .align = Align::left, .max_width = name_width});
  ui_text(canvas, rank_title, title_place,
          {.size = font_sample_3, .color = rank_title_color, .max_width = title_width});
  ui_rule(canvas, title_place + Vec2{0, 28}, title_width, Palette::gold.faded(0.35), 1.5);
}

AvatarDoor::AvatarDoor(const Spawn& spawn)
    : SpriteButton(spawn, {.trigger = ButtonTrigger::press, .feedback = ButtonFeedback::none}) {
  position = Layout::avatar;
  // The mask is a square reaching 1.3 radii each way from the avatar's centre. That takes in the
  // centre of the edit mark, which is 0.83 across and 0.79 down.
  set_mask(Rect{}.grown(Layout::avatar_radius * 1.3));
}

void AvatarDoor::on_activated() {
  play_click_sfx(game);
  ui_go_to_room_safe(game, Room::select_profile_room);
}

Rect AvatarDoor::edit_mark() {
  return Rect::around(Layout::avatar + edit_mark_offset, Vec2{2, 2} * edit_mark_radius);
}

void AvatarDoor::draw(Canvas& canvas) const {
  // Progress and offset must match those in the header's draw, or the mark would part from the
  // avatar during the slide.
  const Entrance entrance{canvas, ui_intro_progress(game, 0), {-header_slide, 0}};
  const Vec2 mark = edit_mark().centre();
  canvas.disc(mark, edit_mark_radius, Palette::ink);
  canvas.disc(mark, edit_mark_radius - 3, Palette::gold_face);
  ui_symbol(canvas, Symbol::person, mark, edit_mark_radius, Palette::text_on_gold);
}

CoinCounter::CoinCounter(const Spawn& spawn) : Instance(spawn) {
  // The stored coins are loaded three frames after creation, not in the constructor.
  reload.start(counter_reload_frames);
}

void CoinCounter::reload_once() {
  // The exchange sets the flag and returns its old value in one step, so the first counter whose
  // timer fires loads the coins. Later ones find the flag set and leave the balance in memory
  // alone.
  if (!std::exchange(game.state<MenuState>().coin_loaded_once, true)) load_coin(game);
}

void CoinCounter::draw(Canvas& canvas) const {
  const Entrance entrance{canvas, ui_intro_progress(game, counter_intro_delay_frames), {0, -counter_slide}};
  const Rect plate = Rect::at(position, counter_size);
  const double middle = plate.centre().y;

  // The fuel panel's plate, since the two stand side by side.
  canvas.sprite("panelSP"_sprite, {plate.left + 100, middle});
  ui_coin(canvas, {plate.left + 42, middle}, 25);
  ui_text(canvas, game.state<Wallet>().coin1, {plate.left + 180, middle},
          {.size = font_sample_3, .color = white, .max_width = 200});
}

}  // namespace parvaz
