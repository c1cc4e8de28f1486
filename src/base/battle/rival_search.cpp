#include "base/battle/rival_search.hpp"

#include <algorithm>
#include <cmath>

#include "base/battle/player_card.hpp"
#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/fuel.hpp"
#include "online/ranks/ranks.hpp"

namespace parvaz {
namespace {

constexpr int search_frames = 8 * frames_per_second;
constexpr int fuel_frames = 12 * frames_per_second;
constexpr std::size_t longest_name = 24;
constexpr double pop_rate = 0.15;
constexpr Vec2 card_size{420, 348};
constexpr double card_offset = 330;  // of a card's centre from the screen's
constexpr double card_y = 470;
constexpr Vec2 main_button_size{440, 104};
constexpr double main_button_y = 850;
constexpr Vec2 friends_size{300, 72};
constexpr Rect fuel_strip_box{0, 40, 300, 112};  // moved to the right edge
constexpr Color rival_orange = rgb(0xFF8A3C);

const Label title = "جستجوی حریف";
const Label rival_tab = "مهاجم";
const Label own_tab = "تو";
const Label search_label = "جستجوی حریف";
const Label searching_label = "در حال جستجو...";
const Label attack_label = "حمله!";
const Label loading_label = "در حال آماده‌سازی حمله...";
const Label friends_label = "جستجو با نام";
const Label chance_label = "شانس پیروزی";
const Label fuel_label = "بنزین";
const Label empty_slot = "حریفی پیدا نشده";
const Label name_prompt = "نام کاربری حریف را بنویس";
const Label name_searching_label = "در حال جستجوی نام...";

Rect fuel_strip(Vec2 gui) {
  return fuel_strip_box.moved({gui.x - fuel_strip_box.width() - 30, 0});
}
Rect main_button(Vec2 gui) {
  return Rect::around({gui.x / 2, main_button_y}, main_button_size);
}
Rect friends_button(Vec2 gui) {
  return Rect::around({gui.x / 2, main_button_y + 110}, friends_size);
}
Rect name_panel(Vec2 gui) {
  return Rect::around({gui.x / 2, 430}, {760, 300});
}
Vec2 confirm_circle(Vec2 gui) {
  return name_panel(gui).centre() + Vec2{150, 90};
}
Vec2 cancel_circle(Vec2 gui) {
  return name_panel(gui).centre() + Vec2{-150, 90};
}
bool in_circle(Vec2 point, Vec2 centre) {
  return distance(point, centre) <= 46;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The text cut to `count` characters, never inside one.
std::string first_characters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U) ++at;
  }
  return text.substr(0, at);
}

bool accepted(const JsonView& answer) {
  if (!answer.is_record() || answer["error"].exists()) return false;
  const std::optional<std::string> status = answer["status"].text();
  return !answer["status"].exists() || status == "success";
}

}  // namespace

std::optional<RivalRecord> read_rival_record(const JsonView& answer) {
  if (!accepted(answer)) return std::nullopt;
  StrictReader read;
  RivalRecord record;
  CurrentRival& rival = record.rival;
  rival.city_info = read.need(answer["CityInfo"].text());
  rival.user_id = static_cast<std::int64_t>(read.need(answer["UserId"].number()));
  rival.avatar_id = read.need(answer["AvatarID"].whole());
  rival.reward = read.need(answer["Reward"].whole());
  rival.name = read.need(answer["name"].text());
  rival.badge = read.need(answer["Minutes"].whole());
  rival.cup = read.need(answer["DefenseMedal"].whole());
  record.card = {.name = rival.name,
                 .avatar = rival.avatar_id,
                 .rank = read.need(answer["Level"].whole(0, top_rank)),
                 .courage = read.need(answer["CourageMedal"].whole()),
                 .defense = rival.cup,
                 .city_level = read.need(answer["LevelCity"].whole()),
                 .loaded = true};
  read.check(!rival.name.empty());
  read.need(answer["JetID"].whole());
  if (!read.sound()) return std::nullopt;
  return record;
}

double win_chance(int own_courage, int opp_defense, int own_city_level, int opp_city_level) {
  constexpr double even = 8;
  const double courage = std::max(0, own_courage);
  const double defense = std::max(0, opp_defense);
  const double base = (courage + even) / (courage + defense + 2 * even);
  const double city = std::clamp((own_city_level - opp_city_level) * 0.008, -0.12, 0.12);
  return std::clamp(base + city, 0.15, 0.85);
}

RivalSearch::RivalSearch(const Spawn& spawn) : Instance(spawn) {
  depth = -100;
  const Profile& profile = game.state<Profile>();
  own.name = profile.profile_name_is_valid() ? profile.profile_name : "";
  own.avatar = profile.profile_avatar;
  own.rank = game.state<Rank>().rank_idx;
  own_request = SendApiRequest(game, "player_info", {}, [this](const ApiAnswer& reply) {
    own_request = {};
    take_own(reply.body);
  });
  fuel_init(game);
  fuel_refresh(game);
}

bool RivalSearch::attack_button() const {
  return !searching && found && found_pop > 0.5;
}

void RivalSearch::toast(const char* text, int frames) {
  message.show(text, Palette::red, frames);
}

void RivalSearch::take_own(const JsonView& answer) {
  if (!accepted(answer)) return;
  StrictReader read;
  PlayerCard card{.name = read.need(answer["name"].text()),
                  .avatar = read.need(answer["AvatarID"].whole()),
                  .rank = read.need(answer["Level"].whole(0, top_rank)),
                  .courage = read.need(answer["CourageMedal"].whole()),
                  .defense = read.need(answer["DefenseMedal"].whole()),
                  .city_level = read.need(answer["LevelCity"].whole()),
                  .loaded = true};
  read.need(answer["JetID"].whole());
  if (!read.sound()) {
    log_warning("[obj_find_rival_controller] the own record was not usable");
    return;
  }
  if (card.name.empty()) card.name = own.name;
  own = card;
}

void RivalSearch::take_rival(const JsonView& answer, bool by_name) {
  // While the attack is being started, the rival that it carries stays.
  if (attack_loading) return;
  const std::optional<RivalRecord> record = read_rival_record(answer);
  if (!record) {
    if (!answer.is_record()) log_warning("[obj_find_rival_controller] an answer that is no record");
    by_name ? toast("کاربری با این نام پیدا نشد", 100) : toast("جوابِ سرور نامعتبر بود", 90);
    return;
  }
  const int kept_cup = record->rival.cup;
  game.state<CurrentRival>() = record->rival;
  game.state<CurrentRival>().cup = kept_cup;
  opp = record->card;
  opp_city_info = record->rival.city_info;
  found = true;
  found_pop = 0;
  if (Instance* older = world.first(Kind::button_serch)) older->visible = true;
}

void RivalSearch::search() {
  if (game.state<Wallet>().coin1 < 0) {
    world.ensure(Kind::masage_coin);
    return;
  }
  play_sfx(game, "click_sound"_sound);
  searching = true;
  search_timer = search_frames;
  search_request = SendApiRequest(game, "find_rival", {}, [this](const ApiAnswer& reply) {
    searching = false;
    if (!reply.arrived) {
      toast("اتصال برقرار نشد، دوباره امتحان کن", 90);
      return;
    }
    take_rival(reply.body, false);
  });
}

void RivalSearch::open_name_panel() {
  play_sfx(game, "click_sound"_sound);
  entering_name = true;
  typed_name.clear();
  game.input.set_typed_text("");
  game.input.show_keyboard();
}

void RivalSearch::confirm_name() {
  const std::string name = trimmed(typed_name);
  if (name.empty()) {
    toast("لطفاً یه نام کاربری وارد کن", 90);
    return;
  }
  entering_name = false;
  game.input.hide_keyboard();
  name_searching = true;
  name_timer = search_frames;
  name_request = SendApiRequest(game, "friend_find", {{"name", name}}, [this](const ApiAnswer& reply) {
    name_searching = false;
    const std::optional<std::string> found_name = reply["name"].text();
    if (!reply.arrived || !found_name || found_name->empty()) {
      toast("کاربری با این نام پیدا نشد", 100);
      return;
    }
    take_rival(reply.body, true);
  });
}

void RivalSearch::attack() {
  play_sfx(game, "click_sound"_sound);
  VsSnapshot& snapshot = game.state<VsSnapshot>();
  PlayerCard own_side = own;
  if (!own.loaded) {
    own_side = {.name = game.state<Profile>().profile_name,
                .avatar = game.state<Profile>().profile_avatar,
                .rank = game.state<Rank>().rank_idx};
  }
  snapshot = {.city_info = opp_city_info, .opp = opp, .own = own_side, .held = true};
  fuel_tick(game);
  const AccountFuel& fuel = fuel_init(game);
  if (fuel.fuel_known && fuel_predicted(game) < fuel.fuel_cost) {
    snapshot = {};
    toast("بنزین کافی نیست", 90);
    fuel_shop_open(game);
    return;
  }
  attack_loading = true;
  fuel_wait = true;
  fuel_timer = fuel_frames;
  fuel_battle_start(game, game.state<CurrentRival>().user_id);
}

void RivalSearch::wait_for_fuel() {
  AccountFuel& fuel = fuel_init(game);
  --fuel_timer;
  const FuelStatus status = fuel.battle_start.status;
  const auto fail = [&] {
    fuel_wait = attack_loading = false;
    // The snapshot belongs to this attack only.
    game.state<VsSnapshot>() = {};
  };
  if (status != FuelStatus::pending) {
    if (status == FuelStatus::success) {
      fuel_wait = false;
      world.destroy_all(Kind::draw_ui_playe_net);
      world.spawn(Kind::draw_ui_playe_net, {});
    } else if (status == FuelStatus::no_fuel) {
      fail();
      fuel_shop_open(game);
    } else {
      fail();
      toast("ارتباط با سرور برقرار نشد، دوباره امتحان کن", 120);
    }
  } else if (fuel_timer <= 0) {
    fuel.battle_start.request = {};
    fuel.battle_start.status = FuelStatus::error;
    fail();
    toast("ارتباط با سرور برقرار نشد، دوباره امتحان کن", 120);
  }
}

void RivalSearch::on_step() {
  ++anim_t;
  message.step();
  fuel_tick(game);
  if (fuel_wait) wait_for_fuel();
  found_pop += ((found ? 1.0 : 0.0) - found_pop) * pop_rate;
  if (searching && --search_timer <= 0) {
    searching = false;  // a late answer still shows its rival
    toast("اتصال برقرار نشد، دوباره امتحان کن", 120);
  }
  if (name_searching && --name_timer <= 0) {
    name_searching = false;
    name_request = {};
    toast("اتصال برقرار نشد، دوباره امتحان کن", 120);
  }
  bool entered = false;
  if (entering_name) {
    typed_name = game.input.typed_text();
    // The return key ends the line as it is typed.
    if (const std::size_t line_end = typed_name.find('\n'); line_end != std::string::npos) {
      typed_name.resize(line_end);
      game.input.set_typed_text(typed_name);
      entered = true;
    }
    if (first_characters(typed_name, longest_name).size() < typed_name.size()) {
      typed_name = first_characters(typed_name, longest_name);
      game.input.set_typed_text(typed_name);
    }
  }
  if (!entering_name && !name_searching && !attack_loading &&
      back_button_check(game, Room::room_network_online)) {
    return;
  }
  if (entering_name && (entered || game.input.pressed(Key::enter))) {
    confirm_name();
    return;
  }
  const Touch& touch = game.input.touch();
  if (!touch.pressed) return;
  const Vec2 gui = game.screen.gui_size();
  const Vec2 at = touch.position;
  if (entering_name) {
    if (in_circle(at, confirm_circle(gui))) {
      confirm_name();
    } else if (in_circle(at, cancel_circle(gui))) {
      entering_name = false;
      game.input.hide_keyboard();
    }
    return;
  }
  if (!searching && !attack_loading && fuel_strip(gui).contains(at)) {
    play_sfx(game, "click_sound"_sound);
    fuel_shop_open(game);
  } else if (main_button(gui).contains(at)) {
    if (attack_button()) {
      if (!attack_loading) attack();
    } else if (!searching) {
      search();
    }
  } else if (!name_searching && !attack_loading && friends_button(gui).contains(at)) {
    open_name_panel();
  }
}

void RivalSearch::draw_gui(Canvas& canvas) const {
  const Vec2 gui = game.screen.gui_size();
  ui_menu_backdrop(canvas);
  ui_title(canvas, title, {gui.x / 2, 76});
  back_button_draw(game, canvas);

  // Fuel.
  const Rect strip = fuel_strip(gui);
  ui_plate(canvas, strip, {.cut = 14, .edge = Palette::gold.faded(0.6)});
  ui_text(canvas, fuel_label, {strip.right - 24, strip.centre().y},
          {.size = font_sample, .color = Palette::gold, .align = Align::right});
  const Wallet& wallet = game.state<Wallet>();
  ui_text(canvas, Label(std::to_string(wallet.fuel) + " / " + std::to_string(wallet.fuel_max)),
          {strip.left + 24, strip.centre().y}, {.size = font_sample_2, .color = white, .align = Align::left});

  // The two cards: the rival's on the left, the player's on the right.
  const Rect own_box = Rect::around({gui.x / 2 + card_offset, card_y}, card_size);
  const Rect rival_box = Rect::around({gui.x / 2 - card_offset, card_y}, card_size);
  draw_player_card(canvas, game, own_box, own, {.tab = own_tab, .accent = Palette::teal});
  if (found) {
    draw_player_card(canvas, game, rival_box, opp,
                     {.tab = rival_tab, .accent = rival_orange, .pop = found_pop});
  } else {
    ui_plate(canvas, rival_box,
             {.cut = 22,
              .face = Paint::vertical(rgb(0x1A2130).faded(0.8), rgb(0x0E121A).faded(0.8)),
              .edge = rival_orange.faded(0.35 + 0.2 * std::sin(anim_t * 0.08))});
    if (searching) {
      ui_spinner(canvas, rival_box.centre() + Vec2{0, -30}, 36, anim_t, rival_orange);
    } else {
      ui_text(canvas, "?", rival_box.centre() + Vec2{0, -30},
              {.size = font_level_number * 1.4, .color = rival_orange.faded(0.6)});
    }
    ui_text(canvas, searching ? searching_label : empty_slot, rival_box.centre() + Vec2{0, 70},
            {.size = font_sample_2, .color = Palette::text.faded(0.8)});
  }

  // Between the cards: the chance to win, once there is a rival to attack.
  const Vec2 middle{gui.x / 2, card_y};
  canvas.disc(middle, 50, Paint::vertical(rgb(0x2A3446), rgb(0x121824)));
  canvas.ring(middle, 50, 4, Palette::gold);
  ui_text(canvas, "VS", middle, {.size = font_sample_3, .color = Palette::gold_light});
  if (attack_button()) {
    const double chance = win_chance(own.courage, opp.defense, own.city_level, opp.city_level);
    ui_text(canvas, chance_label, middle + Vec2{0, 90}, {.size = font_sample, .color = Palette::text});
    ui_text(canvas, Label(std::to_string(static_cast<int>(std::lround(chance * 100))) + "%"),
            middle + Vec2{0, 130}, {.size = font_sample_3, .color = Palette::gold});
  }

  // The main button and the friends button.
  const Rect main = main_button(gui);
  if (attack_loading) {
    ui_btn(canvas, main, loading_label, {.colors = disabled_button});
  } else if (attack_button()) {
    ui_btn(canvas, main, attack_label,
           {.colors = orange_button, .glow = 0.3 + 0.25 * std::sin(anim_t * 0.1)});
  } else {
    ui_btn(canvas, main, searching ? searching_label : search_label,
           {.colors = searching ? disabled_button : gold_button});
  }
  ui_btn(canvas, friends_button(gui), friends_label,
         {.colors = name_searching || attack_loading ? disabled_button : blue_button});

  // The name panel.
  if (entering_name || name_searching) {
    ui_dim(canvas, 0.55);
    const Rect panel = name_panel(gui);
    ui_plate(canvas, panel, {.cut = 24, .edge = Palette::teal, .brackets = Palette::teal, .shadow = 0.6});
    ui_text(canvas, name_prompt, {panel.centre().x, panel.top + 50},
            {.size = font_sample_2, .color = Palette::text});
    const Rect field = Rect::around({panel.centre().x, panel.top + 125}, {600, 70});
    canvas.rect(field, black.faded(0.45));
    const bool caret = (anim_t / 30) % 2 == 0;
    ui_text(canvas, Label::single_line(typed_name + (caret && entering_name ? "|" : "")), field.centre(),
            {.size = font_sample_2, .color = white, .max_width = field.width() - 20});
    if (name_searching) {
      ui_spinner(canvas, {panel.centre().x - 170, panel.bottom - 60}, 22, anim_t, Palette::teal);
      ui_text(canvas, name_searching_label, {panel.centre().x + 20, panel.bottom - 60},
              {.size = font_sample_2, .color = Palette::teal});
    } else {
      canvas.disc(confirm_circle(gui), 44, Palette::green_face);
      ui_symbol(canvas, Symbol::check, confirm_circle(gui), 40, white);
      canvas.disc(cancel_circle(gui), 44, Palette::red_face);
      ui_symbol(canvas, Symbol::cross, cancel_circle(gui), 40, white);
    }
  }
  message.draw(canvas);
}

}  // namespace parvaz
