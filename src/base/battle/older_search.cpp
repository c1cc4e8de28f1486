/*
 * Finds a rival through requests that are answered later, and hands it on in the shared
 * CurrentRival. A button notes a press in on_step and calls its own on_released when the release
 * comes; the panel and the name search send their requests from there. The replies run through
 * take_older_rival, which replaces CurrentRival only as a whole and uncovers the attack button,
 * after which the panel turns its card on. The panel draws straight from CurrentRival and keeps no
 * copy, so whatever resets that state changes the card as well.
 */
#include "base/battle/older_search.hpp"

#include <algorithm>

#include "base/battle/player_card.hpp"
#include "base/battle/rival.hpp"
#include "battle/battle_state.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/sprite_button.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"
#include "online/adverts/adverts.hpp"
#include "online/api_client.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr int leave_delay = 3;
constexpr double waiting_scale = 1.2;
constexpr Vec2 panel_size{420, 260};
constexpr Vec2 header_size{420, 96};
constexpr double header_gap = 14;  // between the header and the panel
constexpr Vec2 revenge_size{120, 64};
constexpr Color held_off = rgb(0x46C378);
constexpr Color lost = rgb(0xE15050);

bool usable(const ApiAnswer& reply) {
  return reply.arrived && reply.body.is_record();
}

// Holds a frame number from an answer to those the sprite has: with 5 frames, 9 becomes 4 and -1
// becomes 0. A sprite that is not found gives 0. The inner max keeps the upper bound from falling
// below the lower one, which std::clamp requires.
int held_frame(const Game& game, SpriteName sprite, int frame) {
  const Sprite* found = game.sprites.find(sprite);
  return std::clamp(frame, 0, found ? std::max(1, found->frame_count) - 1 : 0);
}

}  // namespace

// All fields are read into a separate rival first, so a false return leaves the shared one as it
// was. The reader gathers failures and is asked once, after the last field. A caller gets the same
// false for a bad answer and for a repeat of the current name.
bool take_older_rival(Game& game, const JsonView& answer) {
  CurrentRival& rival = game.state<CurrentRival>();
  StrictReader read;
  CurrentRival taken{.city_info = read.need(answer["CityInfo"].text()),
                     .user_id = static_cast<std::int64_t>(read.need(answer["UserId"].number())),
                     .avatar_id = read.need(answer["AvatarID"].whole()),
                     .reward = read.need(answer["Reward"].whole()),
                     .name = read.need(answer["name"].text()),
                     .badge = read.need(answer["Minutes"].whole()),
                     .cup = read.need(answer["DefenseMedal"].whole())};
  if (!read.sound() || taken.name.empty() || taken.name == rival.name) return false;
  rival = taken;
  // The attack button hides itself when it is made without a base to attack, and this brings it
  // into view. A room without that button still gets the new rival.
  if (Instance* button = game.world.first(Kind::button_serch)) button->visible = true;
  return true;
}

OlderButton::OlderButton(const Spawn& spawn, Label caption, Vec2 size)
    : Instance(spawn), text(std::move(caption)), plate_size(size) {
  set_mask(Rect::around({}, size));
}

// A release counts only after a press on the plate was seen, and a hidden button takes neither.
// The flag is cleared first and on_released comes last, because OlderAttackButton destroys itself
// in it.
void OlderButton::on_step() {
  if (!visible) return;
  if (pressed_on(*this)) saw_press = true;
  if (saw_press && released_on(*this)) {
    saw_press = false;
    on_released();
  }
}

void OlderButton::draw(Canvas& canvas) const {
  const Rect box = Rect::around(position, plate_size * scale.x);
  ui_btn(canvas, box, text, {.colors = gold_button, .glow = 0.2 * pulse});
}

SearchEntryButton::SearchEntryButton(const Spawn& spawn)
    : OlderButton(spawn, "حمله به پایگاه دیگران", {460, 110}) {
  game.state<MenuState>().cite_creat_cite = true;
}

// One round of the pulse rests 20 steps at full alpha, falls by 0.01 a step to 0.5 in about 50
// steps and climbs back in as many. The alpha also feeds pulse, so the plate's glow moves between
// 0.1 and 0.2 along with it.
void SearchEntryButton::on_step() {
  OlderButton::on_step();
  if (rest > 0) {
    --rest;
  } else {
    alpha += fade;
    if (alpha <= 0.5) fade = 0.01;
    if (alpha >= 1) {
      alpha = 1;
      fade = -0.01;
      rest = 20;
    }
  }
  pulse = alpha;
}

void SearchEntryButton::leave_for_search() {
  world.go_to(Room::room_serch);
}

void SearchEntryButton::on_released() {
  play_sfx(game, "click_sound"_sound);
  // The release only starts the timer; the room changes when it runs out, in leave_for_search.
  leave.start(leave_delay);
}

PracticeButton::PracticeButton(const Spawn& spawn) : OlderButton(spawn, "مانور روی پایگاه خودی", {460, 110}) {
  game.state<MenuState>().cite_creat_cite = true;
  battle_state(game).no_anim = 0;
}

void PracticeButton::on_released() {
  // The loader lives until its battle starts or fails, so a second release meanwhile must not make
  // another one.
  if (world.exists(Kind::draw_ui_manovr)) return;
  world.spawn(Kind::draw_ui_manovr, position);
  world.ensure(Kind::load_plase, position);
}

RivalPanel::RivalPanel(const Spawn& spawn) : OlderButton(spawn, "", panel_size) {
  CurrentRival& rival = game.state<CurrentRival>();
  // This resets the defence score too, which CurrentRival::clear would keep. Picture 0 can be
  // drawn, so -1 stands for no avatar and makes draw show its prompt.
  rival = {};
  rival.avatar_id = -1;
  if (game.state<LastAttacker>().attack_userid != 0) {
    // The header's centre lies half of both heights and the gap above the panel's: (260 + 96) / 2
    // + 14 = 192 up.
    world.spawn(Kind::draw_six_item, position - Vec2{0, (panel_size.y + header_size.y) / 2 + header_gap});
  }
}

// Both the random search and the revenge end here. The plate shrinks back on any readable answer,
// but a refused one leaves card_shown alone, so a card already on view stays.
void RivalPanel::take_answer(const ApiAnswer& reply) {
  if (!usable(reply)) return;  // it stays waiting; another release asks again
  scale = {1, 1};
  if (take_older_rival(game, reply.body)) card_shown = true;
}

// The attacker goes in a field of its own: the signed request's device is the player's.
void RivalPanel::take_revenge() {
  play_sfx(game, "click_sound"_sound, 1);
  // The larger scale is the sign of waiting: the plate grows from 420 by 260 to 504 by 312 until
  // take_answer sets it back.
  scale = {waiting_scale, waiting_scale};
  request = SendApiRequest(game, "anime",
                           {{"type", "1"},
                            {"level_city", std::to_string(game.state<Fleet>().air_select)},
                            {"target", std::to_string(game.state<LastAttacker>().attack_userid)}},
                           [this](const ApiAnswer& reply) { take_answer(reply); });
}

void RivalPanel::on_released() {
  // Only a balance below zero stops the search; a balance of exactly 0 passes.
  if (game.state<Wallet>().coin1 < 0) {
    world.ensure(Kind::masage_coin);
    return;
  }
  play_sfx(game, "click_sound"_sound, 1);
  scale = {waiting_scale, waiting_scale};
  // This endpoint takes the level as "LevelCity" and needs the device id as a field, while the
  // signed request above says "level_city" and has no such field. The names are not
  // interchangeable.
  request = send_unsigned_request(game, "anime.php",
                                  {{"type", "0"},
                                   {"LevelCity", std::to_string(game.state<Fleet>().air_select)},
                                   {"Device_ID", game.device.id()}},
                                  [this](const ApiAnswer& reply) { take_answer(reply); });
}

// The panel, and the rival's card on it once there is one: avatar, badge, name, reward and defence score.
void RivalPanel::draw(Canvas& canvas) const {
  const Rect box = Rect::around(position, panel_size * scale.x);
  ui_plate(canvas, box,
           {.cut = 20, .edge = Palette::gold.faded(0.7), .brackets = Palette::gold, .shadow = 0.5});
  const CurrentRival& rival = game.state<CurrentRival>();
  if (!card_shown || rival.avatar_id < 0) {
    ui_text(canvas, "برای یافتن حریف لمس کن", box.centre(), {.size = font_sample_2, .color = Palette::text});
    return;
  }
  const Vec2 avatar{box.left + 80, box.centre().y - 10};
  canvas.sprite_in_disc("profile_sprite"_sprite, avatar, 56,
                        {.frame = held_frame(game, "profile_sprite"_sprite, rival.avatar_id)});
  canvas.ring(avatar, 58, 3, Palette::gold);
  // The badge number from the answer is used as the frame directly; unlike the face-off card, no
  // rank is turned into a badge first.
  canvas.sprite(rank_badge_sprite, avatar + Vec2{24, 20},
                {.frame = held_frame(game, rank_badge_sprite, rival.badge), .scale = 0.32});
  const double right = box.right - 24;
  ui_text(canvas, player_name_label(rival.name), {right, box.top + 60},
          {.size = font_sample_2, .color = white, .align = Align::right, .max_width = box.width() - 180});
  ui_text(canvas, Label(std::to_string(rival.cup)), {right, box.centre().y + 6},
          {.size = font_sample_2, .color = Palette::teal, .align = Align::right});
  ui_text(canvas, Label("$ " + std::to_string(rival.reward)), {right, box.bottom - 44},
          {.size = font_sample_2, .color = Palette::gold, .align = Align::right});
}

AttackerHeader::AttackerHeader(const Spawn& spawn) : Instance(spawn) {
  set_mask(Rect::around({}, header_size));
  // Places the button 14 from the header's left edge: -210 + 60 + 14 puts its centre 136 left of
  // the middle.
  revenge = world.spawn(Kind::intgham_obj, position + Vec2{-header_size.x / 2 + revenge_size.x / 2 + 14, 0});
}

// The button is an instance of its own and would outlive the header. The handle gives null if it
// has already gone.
void AttackerHeader::on_destroy() {
  if (Instance* button = revenge.get()) button->destroy();
}

// The sticker is one of the faces that players send; the mark tells whether the base held the attack off.
void AttackerHeader::draw(Canvas& canvas) const {
  const LastAttacker& attacker = game.state<LastAttacker>();
  const Rect box = Rect::around(position, header_size);
  const Color outcome = attacker.attack_state == 0 ? held_off : lost;
  ui_plate(canvas, box, {.cut = 16, .edge = outcome.faded(0.8), .brackets = outcome, .shadow = 0.4});
  const Vec2 mark{box.right - 40, position.y};
  canvas.disc(mark, 24, Paint::vertical(outcome, mix(outcome, black, 0.4)));
  ui_symbol(canvas, attacker.attack_state == 0 ? Symbol::shield : Symbol::cross, mark, 26, white);
  const Vec2 sticker{box.right - 96, position.y};
  canvas.disc(sticker, 24, Paint::radial(Palette::gold_light, Palette::amber));
  // A smile, a frown, a straight face or a grin; angles turn counterclockwise from the right.
  const int face = std::clamp(attacker.attack_emoji, 0, 3);
  for (const double side : {-1.0, 1.0}) canvas.disc(sticker + Vec2{8 * side, -6}, 3.2, Palette::ink);
  switch (face) {
    // The arc from 210 to 330 passes through the bottom of its circle, which makes a smile with
    // its lowest point 9 below the centre. The frown takes the top of a circle set 17 lower, so it
    // peaks at 7 below.
    case 0: canvas.arc(sticker + Vec2{0, -1}, 10, 3, 210, 330, Palette::ink); break;
    case 1: canvas.arc(sticker + Vec2{0, 17}, 10, 3, 30, 150, Palette::ink); break;
    case 2: canvas.line(sticker + Vec2{-8, 9}, sticker + Vec2{8, 9}, 3, Palette::ink); break;
    default: canvas.pie(sticker + Vec2{0, 2}, 11, 180, 360, Palette::ink); break;
  }
  // The name ends 136 from the right edge and may be 150 wide, so it reaches at most 134 from the
  // left, just where the revenge button (14 + 120) stops. A wider name or button would make them
  // overlap.
  ui_text(canvas, player_name_label(attacker.attack_name), {sticker.x - 40, position.y},
          {.size = font_sample_2, .color = white, .align = Align::right, .max_width = 150});
}

RevengeButton::RevengeButton(const Spawn& spawn) : OlderButton(spawn, "", revenge_size) {}

void RevengeButton::draw(Canvas& canvas) const {
  ui_btn(canvas, Rect::around(position, plate_size), "", {.colors = orange_button, .symbol = Symbol::swords});
}

// The panel owns the request and draws the result, so this button only passes the release on;
// without a panel nothing is sent.
void RevengeButton::on_released() {
  if (auto* panel = world.first<RivalPanel>(Kind::Object990)) panel->take_revenge();
}

// It has an interstitial advert fetched while the player looks for a rival.
NameSearchButton::NameSearchButton(const Spawn& spawn) : OlderButton(spawn, "جستجوی دوست", {300, 90}) {
  game.state<Adverts>().load(first_interstitial);
}

// The text arrives after this method has returned, when the button may be gone. The handle is
// therefore checked before use, and an entry without a value does nothing.
void NameSearchButton::on_released() {
  game.dialogs.ask_text(
      {.prompt = "لطفا نام حریف خود را وارد کنید", .ok_label = "تائيد", .cancel_label = "لغو"},
      [handle = Handle<NameSearchButton>{*this}](std::optional<std::string> entered) {
        if (NameSearchButton* self = handle.get(); self && entered) self->ask(*entered);
      });
}

void NameSearchButton::ask(const std::string& name) {
  const std::string& current = game.state<CurrentRival>().name;
  if (name == current) game.dialogs.show_message("مجاز به انتخاب نام خود نيستيد");
  const bool blank = name.empty() || name == " " || name == "  ";
  // The current rival's name would be refused by take_older_rival anyway; stopping it here saves
  // the request and gives the player a message.
  if (blank || name == current || name == game.state<Profile>().profile_name) {
    game.dialogs.show_message("مجاز به انتخاب نام خود یا کاارکتر خالی نيستيد");
    return;
  }
  request = send_unsigned_request(game, "frind.php", {{"name", name}}, [this](const ApiAnswer& reply) {
    if (!usable(reply) || !take_older_rival(game, reply.body)) return;
    // The rival is already in the shared state, so the panel needs only to be told to draw it.
    if (auto* panel = world.first<RivalPanel>(Kind::Object990)) panel->show_card();
  });
}

OlderAttackButton::OlderAttackButton(const Spawn& spawn) : OlderButton(spawn, "حمله!", {300, 90}) {
  visible = !game.state<CurrentRival>().city_info.empty();
}

// The base is checked again because the rival can be cleared after the button came into view.
// Destroying the button keeps a second release from spawning another intro.
void OlderAttackButton::on_released() {
  if (game.state<CurrentRival>().city_info.empty()) return;
  world.spawn(Kind::draw_ui_playe_net, position);
  destroy();
}

RivalClearer::RivalClearer(const Spawn& spawn) : Instance(spawn) {
  game.state<CurrentRival>().clear();
}

}  // namespace parvaz
