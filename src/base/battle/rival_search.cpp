/*
 * Runs the rival search screen: it fetches the player's own record, finds a rival at random or by
 * name, and starts the attack. Replies only change members and shared state; on_step advances the
 * animations and time limits, and handles input last. An accepted rival goes into CurrentRival and
 * into the screen's own opp, and attack then packs both sides into VsSnapshot and waits for the
 * fuel answer before it spawns the intro. Touch handling and drawing both take their places from
 * search_layout, so the two agree on where a button is.
 */
#include "base/battle/rival_search.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "base/battle/player_card.hpp"
#include "core/jet_catalog.hpp"
#include "core/kinds.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/back_button.hpp"
#include "core/ui/bars.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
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
// Counted in characters, not bytes: 24 Persian letters take 48 bytes in UTF-8.
constexpr std::size_t longest_name = 24;
// The share of the remaining way that found_pop covers each frame. From 0 it stands at 0.48 after
// four frames and 0.56 after five, so the attack button appears on the fifth.
constexpr double pop_rate = 0.15;

// Design units, on a screen 1080 high.
constexpr Vec2 card_design{560, 650};
constexpr double cards_top = 270;
// This is the y of the band's lower edge, not its height: the band starts at card_pad, so it is
// 284 high.
constexpr double image_band = 300;
constexpr double stat_row = 70;
constexpr double stat_gap = 10;
constexpr double card_pad = 16;
constexpr double card_cut = 22;
constexpr double input_height = 84;
// While the keyboard has not shown itself yet, the name panel assumes one of half the screen for
// this long, so it starts to rise at once.
constexpr double keyboard_grace = 30;  // frames

// The two sides' colours, and what the others mean.
constexpr Color own_from = rgb(0x56AAFF), own_to = rgb(0x2260AA);
constexpr Color rival_from = rgb(0xE15050), rival_to = rgb(0x962D2D);
constexpr Color gold_from = rgb(0xFFC95A), gold_to = rgb(0xC8942A);
constexpr Color green_from = rgb(0x46C378), green_to = rgb(0x1E824B);
constexpr Color idle_grey = rgb(0xA5AFC3);
constexpr Color short_fuel = rgb(0xFF9696);
constexpr Color toast_text = rgb(0xFFAAAA);
constexpr SpriteName avatar_sprite = "profile_sprite"_sprite;

const Label title = "جستجوی حریف";
const Label status_searching = "در حال جستجوی حریف...";
const Label status_found = "حریف پیدا شد!";
const Label status_idle = "برای شروع، دکمه‌ی جستجو رو بزن";
const Label chance_label = "سطح پیروزی";
const Label attack_label = "حمله";
const Label searching_label = "در حال جستجو...";
const Label search_label = "جستجوی حریف";
const Label friends_label = "نبرد با دوستان";
const Label cost_label = "هزینه‌ی هر حمله";
const Label fuel_short = "بنزین کمه ، بزن برای خرید";
const Label fuel_full = "باک پره";
const Label fuel_next = "بنزین بعدی تا";
const Label empty_title = "حریفی انتخاب نشده";
const Label name_placeholder = "نام کاربری دوستت رو وارد کن";
const Label loading_label = "در حال بارگذاری...";
const Label rank_progress = "پیشرفت درجه";
const Label courage_label = "مدال شجاعت";
const Label defense_label = "امتیاز دفاع";
const Label city_label = "سطح پایگاه";
const Label unknown = "...";

bool in_circle(Vec2 point, Vec2 centre, double radius) {
  return distance(point, centre) <= radius;
}

// Strips spaces only, at both ends. A text of nothing but spaces gives an empty one, which
// confirm_name refuses.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The text cut to `count` characters, never inside one.
std::string first_characters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  // Each turn takes one lead byte and then the bytes of the form 10xxxxxx that continue it. A text
  // of four two-byte letters cut to 2 thus keeps 4 of its 8 bytes. A count beyond the end returns
  // the whole text.
  for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U) ++at;
  }
  return text.substr(0, at);
}

// An answer that came with something to read: not empty, and not the texts that the platform gives for a
// failed transfer ("IOException", "0").
bool usable_answer(const HttpAnswer& reply) {
  if (!reply.arrived) return false;
  const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  std::string_view text = reply.body;
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return !text.empty() && text != "IOException" && text != "0";
}

void log_unreadable(std::string_view raw) {
  log_warning("[obj_find_rival_controller] an answer that is no JSON: {}", raw);
}

// A missing status passes, but one that is present must be the text "success". A status that is
// not a text reads as no value, which does not equal "success", and so is refused.
bool accepted(const JsonView& answer) {
  if (!answer.is_record() || answer["error"].exists()) return false;
  const std::optional<std::string> status = answer["status"].text();
  return !answer["status"].exists() || status == "success";
}

}  // namespace

std::optional<RivalRecord> read_rival_record(const JsonView& answer, bool by_name) {
  // A lookup by name needs just a record without an error, and its status is not looked at; the
  // random search goes through the stricter test.
  if (by_name ? !answer.is_record() || answer["error"].exists() : !accepted(answer)) return std::nullopt;
  StrictReader read;
  // The reader remembers a failed field and lets the reading go on, so the values are usable only
  // after sound() at the end. One missing field drops the whole record.
  RivalRecord record;
  CurrentRival& rival = record.rival;
  rival.city_info = read.need(answer["CityInfo"].text());
  rival.user_id = static_cast<std::int64_t>(read.need(answer["UserId"].number()));
  rival.avatar_id = read.need(answer["AvatarID"].whole());
  rival.reward = read.need(answer["Reward"].whole());
  rival.name = read.need(answer["name"].text());
  rival.badge = read.need(answer["Minutes"].whole());
  rival.cup = read.need(answer["DefenseMedal"].whole());
  // The card repeats the name, avatar and defence score from the rival, so that drawing and the
  // intro can do without the shared state. Both halves come from one answer and must stay in step.
  record.card = {.name = rival.name,
                 .avatar = rival.avatar_id,
                 .rank = read.need(answer["Level"].whole(0, top_rank)),
                 .courage = read.need(answer["CourageMedal"].whole()),
                 .defense = rival.cup,
                 .city_level = read.need(answer["LevelCity"].whole()),
                 .jet = read.need(answer["JetID"].whole()),
                 .loaded = true};
  read.check(!rival.name.empty());
  if (!read.sound()) return std::nullopt;
  return record;
}

// Weighs courage against defence, with 8 added to each side so that 0 against 0 gives 0.5 and the
// divisor never falls below 16. Courage 24 against defence 8 gives 32 / 48 = 0.67, and five city
// levels more add 0.04. The city part stops at 0.12, reached at 15 levels, and the result stays
// between 0.15 and 0.85: courage 0 against 92 works out at 0.07 and is shown as 0.15.
double win_chance(int own_courage, int opp_defense, int own_city_level, int opp_city_level) {
  constexpr double even = 8;
  const double courage = std::max(0, own_courage);
  const double defense = std::max(0, opp_defense);
  const double base = (courage + even) / (courage + defense + 2 * even);
  const double city = std::clamp((own_city_level - opp_city_level) * 0.008, -0.12, 0.12);
  return std::clamp(base + city, 0.15, 0.85);
}

// Turns design units into screen units by height alone, for widths as well. A wider screen
// therefore keeps the sizes and only moves the cards apart: at 1920 by 1080 the own card spans 40
// to 600, the rival's 1320 to 1880, and the main button 730 to 1190. The result depends on nothing
// but the two arguments, so on_step and draw_gui must pass the same ones.
SearchLayout search_layout(Vec2 gui, double name_raise) {
  SearchLayout at;
  const double wk = gui.y / 1080;
  const double hcx = gui.x / 2;
  const auto band = [&](double half_width, double top, double bottom) {
    return Rect{hcx - half_width * wk, top * wk, hcx + half_width * wk, bottom * wk};
  };
  at.wk = wk;
  at.title_y = 85 * wk;
  const double top = cards_top * wk;
  at.own_card = Rect::at({40 * wk, top}, card_design * wk);
  at.rival_card = Rect::at({gui.x - (40 + card_design.x) * wk, top}, card_design * wk);
  // The ring reaches from 12 to 248 below the top of the cards, which leaves 20 before the status
  // plate at 268. A larger radius has to move the plates beneath it.
  at.ring_centre = {hcx, (cards_top + 130) * wk};
  at.ring_radius = 118 * wk;
  at.status = band(200, cards_top + 268, cards_top + 318);
  at.chance_bar = band(210, cards_top + 342, cards_top + 388);
  at.main_button = band(230, cards_top + 462, cards_top + 546);
  at.friends_button = band(230, cards_top + 568, cards_top + 636);
  at.fuel_strip = band(230, cards_top + 654, cards_top + 704);
  at.fuel_line_y = (cards_top + 722) * wk;
  // name_raise is already in screen units, so it is subtracted without the scale. The two round
  // buttons take their height from this field and rise with it.
  at.name_input = Rect::around({hcx, gui.y / 2 - name_raise}, Vec2{640, input_height} * wk);
  at.button_radius = 0.42 * input_height * wk;
  const double mid = at.name_input.centre().y;
  at.confirm = {at.name_input.left - 1.5 * at.button_radius, mid};
  at.cancel = {at.name_input.right + 1.5 * at.button_radius, mid};
  return at;
}

RivalSearch::RivalSearch(const Spawn& spawn) : Instance(spawn) {
  depth = -100;
  const Profile& profile = game.state<Profile>();
  // An invalid local name is left empty. take_own falls back on this name when the server's record
  // has none.
  own.name = profile.profile_name_is_valid() ? profile.profile_name : "";
  own.avatar = profile.profile_avatar;
  own.rank = 1;  // until the server tells it
  // If this request fails, own.loaded stays false: the card shows "..." for its texts and numbers,
  // and attack builds the own side from the local profile instead.
  own_request = send_api_text_request(game, "player_info", {}, [this](const HttpAnswer& reply) {
    own_request = {};
    if (!usable_answer(reply)) return;
    const nlohmann::json body = parse_json(reply.body);
    if (body.is_discarded()) return log_unreadable(reply.body);
    take_own(JsonView(body));
  });
  fuel_init(game);
  fuel_refresh(game);
}

// Input and both drawing methods ask this one question, so the button seen is the button pressed.
// Until the reveal has passed half way, the main button still looks and acts as the search button.
bool RivalSearch::attack_button() const {
  return !searching && found && found_pop > 0.5;
}

void RivalSearch::toast(const char* text, int frames) {
  message.show(text, Palette::red, frames);
}

// The own side is replaced as a whole or not at all, so a bad answer cannot mix new numbers with
// old ones.
void RivalSearch::take_own(const JsonView& answer) {
  if (!accepted(answer)) return;
  StrictReader read;
  PlayerCard card{.name = read.need(answer["name"].text()),
                  .avatar = read.need(answer["AvatarID"].whole()),
                  .rank = read.need(answer["Level"].whole(0, top_rank)),
                  .courage = read.need(answer["CourageMedal"].whole()),
                  .defense = read.need(answer["DefenseMedal"].whole()),
                  .city_level = read.need(answer["LevelCity"].whole()),
                  .jet = read.need(answer["JetID"].whole()),
                  .loaded = true};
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
  // A refused answer leaves the previous rival, if there is one, ready to attack. by_name chooses
  // both the test and the message.
  const std::optional<RivalRecord> record = read_rival_record(answer, by_name);
  if (!record) {
    by_name ? toast("کاربری با این نام پیدا نشد", 100) : toast("جوابِ سرور نامعتبر بود", 90);
    return;
  }
  const int kept_cup = record->rival.cup;
  game.state<CurrentRival>() = record->rival;
  game.state<CurrentRival>().cup = kept_cup;
  // The screen's own copies fill the snapshot when the attack starts, while the fuel request takes
  // its user id from CurrentRival. Both must be set here, or the intro could show one rival and
  // the server be told of another.
  opp = record->card;
  opp_city_info = record->rival.city_info;
  found = true;
  // Starting from 0 replays the reveal for a second rival too, and takes the attack button away
  // for those few frames.
  found_pop = 0;
  // The attack button of the older screens hides when made without a rival, so it is uncovered
  // here as well, if the room has one.
  if (Instance* older = world.first(Kind::button_serch)) older->visible = true;
}

void RivalSearch::search() {
  if (game.state<Wallet>().coin1 < 0) {
    world.ensure(Kind::masage_coin);
    return;
  }
  play_sfx(game, "click_sound"_sound);
  searching = true;
  // The limit is counted down in on_step. It ends the waiting look but leaves search_request in
  // place, which is why an answer can still come in afterwards.
  search_timer = search_frames;
  search_request = send_api_text_request(game, "find_rival", {}, [this](const HttpAnswer& reply) {
    searching = false;
    if (!usable_answer(reply)) {
      toast("اتصال برقرار نشد، دوباره امتحان کن", 90);
      return;
    }
    const nlohmann::json body = parse_json(reply.body);
    // An unreadable body is logged and still passed on; it is no record, so take_rival refuses it
    // and shows the message for an invalid answer.
    if (body.is_discarded()) log_unreadable(reply.body);
    take_rival(JsonView(body), false);
  });
}

void RivalSearch::open_name_panel() {
  play_sfx(game, "click_sound"_sound);
  entering_name = true;
  typed_name.clear();
  // on_step copies the input's text into typed_name every frame, so clearing only the member would
  // bring the last name back.
  game.input.set_typed_text("");
  game.input.show_keyboard();
  keyboard_wait = static_cast<int>(keyboard_grace);
}

void RivalSearch::confirm_name() {
  const std::string name = trimmed(typed_name);
  // An empty name returns before anything changes, so the panel and the keyboard stay open for
  // another try.
  if (name.empty()) {
    toast("لطفاً یه نام کاربری وارد کن", 90);
    return;
  }
  // The panel remains on screen after this, because draw_gui also shows it while name_searching is
  // set; only the typing ends.
  entering_name = false;
  game.input.hide_keyboard();
  name_searching = true;
  name_timer = search_frames;
  name_request =
      send_api_text_request(game, "friend_find", {{"name", name}}, [this](const HttpAnswer& reply) {
        name_searching = false;
        const bool usable = usable_answer(reply);
        // A failed transfer becomes an empty JSON value, which has no name. It therefore ends in
        // the same "not found" message as a name that the server does not know.
        const nlohmann::json body = usable ? parse_json(reply.body) : nlohmann::json{};
        if (usable && body.is_discarded()) log_unreadable(reply.body);
        const std::optional<std::string> found_name = JsonView(body)["name"].text();
        if (!found_name || found_name->empty()) {
          toast("کاربری با این نام پیدا نشد", 100);
          return;
        }
        take_rival(JsonView(body), true);
      });
}

void RivalSearch::attack() {
  play_sfx(game, "click_sound"_sound);
  VsSnapshot& snapshot = game.state<VsSnapshot>();
  // Without the server's record the own side gets the local name, avatar and rank. Its numbers
  // stay 0 and loaded stays false, so the intro can tell that they are not known.
  PlayerCard own_side = own;
  if (!own.loaded) {
    own_side = {.name = game.state<Profile>().profile_name,
                .avatar = game.state<Profile>().profile_avatar,
                .rank = game.state<Rank>().rank_idx};
  }
  // The snapshot is filled before the fuel is checked, so each way out without an attack has to
  // empty it again: the one below and fail in wait_for_fuel.
  snapshot = {.city_info = opp_city_info, .opp = opp, .own = own_side, .held = true};
  fuel_tick(game);
  const AccountFuel& fuel = fuel_init(game);
  // The attack is refused here only when the fuel is known. Otherwise the request goes out and the
  // server's no_fuel answer decides, which wait_for_fuel handles.
  if (fuel.fuel_known && fuel_predicted(game) < fuel.fuel_cost) {
    snapshot = {};
    toast("بنزین کافی نیست", 90);
    fuel_shop_open(game);
    return;
  }
  // From here until the answer, attack_loading keeps out new rivals, the back button and further
  // attacks, while fuel_wait makes on_step poll the status.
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
  // The status is looked at before the timer, so an answer that is there on the last frame still
  // counts.
  if (status != FuelStatus::pending) {
    if (status == FuelStatus::success) {
      // Only fuel_wait ends on success. attack_loading stays set, which keeps the loading cover up
      // and the input shut while the intro takes over. Removing any earlier intro first leaves
      // exactly one.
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
    // Giving up replaces the request and moves the shared status off pending, so that this battle
    // start no longer reads as under way.
    fuel.battle_start.request = {};
    fuel.battle_start.status = FuelStatus::error;
    fail();
    toast("ارتباط با سرور برقرار نشد، دوباره امتحان کن", 120);
  }
}

// The name panel rises above the keyboard while a name is typed, half the screen when the keyboard tells no
// height, and never closer than 8 to the top.
void RivalSearch::raise_name_panel() {
  const double gui_height = game.screen.gui_size().y;
  const double wk = gui_height / 1080;
  double keyboard = 0;
  if (entering_name) {
    if (game.input.keyboard()) {
      const int reported = game.input.keyboard_height();
      const double window = std::max(1, game.screen.height());
      // The keyboard's height is reported in window pixels and converted to screen units: 900 in a
      // window 2160 high is 450 on a screen of 1080.
      keyboard = reported > 0 ? reported * gui_height / window : gui_height / 2;
      // Once the keyboard has been seen, the assumed height is no longer needed. Without this
      // reset the panel would stay up for the rest of the wait after the keyboard closes.
      keyboard_wait = 0;
    } else if (keyboard_wait > 0) {
      keyboard = gui_height / 2;
      --keyboard_wait;
    }
    keyboard = std::min(keyboard, 0.7 * gui_height);
  }
  double target = 0;
  if (keyboard > 0) {
    // 42 is half of the input's height, and 70 and 120 are the panel's margins below and above it
    // in draw_name_panel. A change there has to be made here too.
    const double bottom = gui_height / 2 + (42 + 70) * wk;
    const double highest = gui_height / 2 - (42 + 120) * wk - 8 * wk;
    // The panel rises by just as much as it would be covered, with 14 to spare. On a screen 1080
    // high its lower edge is at 652; a keyboard of 450 starts at 630, so the rise is 652 + 14 -
    // 630 = 36. A small keyboard gives a negative number, held to 0.
    target = std::clamp(bottom + 14 * wk - (gui_height - keyboard), 0.0, std::max(0.0, highest));
  }
  // Covers a quarter of the way each frame and snaps to the goal within half a unit, since the
  // steps alone would only come closer to it. It also runs after the typing ends, so the panel
  // sinks back.
  name_raise += (target - name_raise) * 0.25;
  if (std::abs(target - name_raise) < 0.5) name_raise = target;
}

void RivalSearch::on_step() {
  ++anim_t;
  message.step();
  // The fixed 0.002 matters near the end, where 14% of the rest becomes tiny; with it the value
  // reaches 1 instead of creeping towards it. The middle of the screen follows in the same way,
  // once six frames have passed.
  own_appear = std::min(1.0, own_appear + (1 - own_appear) * 0.14 + 0.002);
  if (own_appear > 0.999) own_appear = 1;
  if (anim_t > 6) {
    hub_appear = std::min(1.0, hub_appear + (1 - hub_appear) * 0.16 + 0.002);
    if (hub_appear > 0.999) hub_appear = 1;
  }
  // The burst belongs to the first rival. With was_found set, a later one replays the card's
  // reveal but not the ring.
  if (found && !was_found) {
    was_found = true;
    found_fx = frames_per_second * 6 / 10;
  } else if (found_fx > 0) {
    --found_fx;
  }
  raise_name_panel();
  fuel_tick(game);
  if (fuel_wait) wait_for_fuel();
  found_pop += ((found ? 1.0 : 0.0) - found_pop) * pop_rate;
  if (searching && --search_timer <= 0) {
    searching = false;  // a late answer still shows its rival
    toast("اتصال برقرار نشد، دوباره امتحان کن", 120);
  }
  if (name_searching && --name_timer <= 0) {
    name_searching = false;
    // Unlike the random search, a lookup that takes too long gives up its request, so its answer
    // no longer counts.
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
    // The shortened text is written back to the input as well; otherwise the extra characters
    // would return with the next frame's copy.
    if (first_characters(typed_name, longest_name).size() < typed_name.size()) {
      typed_name = first_characters(typed_name, longest_name);
      game.input.set_typed_text(typed_name);
    }
  }
  // The back button is not even asked while a name is typed or looked up or an attack is loading.
  // A running random search does not block it.
  if (!entering_name && !name_searching && !attack_loading &&
      back_button_check(game, Room::room_network_online)) {
    return;
  }
  if (entering_name && (entered || game.input.pressed(Key::enter))) {
    confirm_name();
    return;
  }
  const Touch& touch = game.input.touch();
  // Everything below reacts to the frame in which a touch begins, not to one that is held.
  if (!touch.pressed) return;
  const SearchLayout layout = search_layout(game.screen.gui_size(), name_raise);
  const Vec2 at = touch.position;
  // While a name is typed the panel takes every touch: one outside its two round buttons does
  // nothing and does not reach the controls behind it.
  if (entering_name) {
    if (in_circle(at, layout.confirm, layout.button_radius)) {
      confirm_name();
    } else if (in_circle(at, layout.cancel, layout.button_radius)) {
      entering_name = false;
      game.input.hide_keyboard();
    }
    return;
  }
  if (!searching && !attack_loading && layout.fuel_strip.contains(at)) {
    play_sfx(game, "click_sound"_sound);
    fuel_shop_open(game);
  } else if (layout.main_button.contains(at)) {
    // The inner test is kept apart from attack_button, so that a touch during loading ends here
    // and does not fall through to a new search.
    if (attack_button()) {
      if (!attack_loading) attack();
    } else if (!searching) {
      search();
    }
  } else if (!name_searching && !attack_loading && layout.friends_button.contains(at)) {
    open_name_panel();
  }
}

namespace {

Paint fall(Color from, Color to) {
  return Paint::vertical(from, to);
}

// Dots on a circle, the first at the bottom and the rest counterclockwise, with a bright head that runs a
// quarter dot a frame and a trail that fades behind it.
void draw_dots(Canvas& canvas, Vec2 centre, double radius, int count, int frame, double dot, double shrink,
               double wk) {
  const double head = std::fmod(frame * 0.25, count);
  for (int index = 0; index < count; ++index) {
    // Adding count before the remainder keeps the distance positive. With 8 dots and the head at
    // 1, dot 3 is 1 - 3 + 8 = 6 behind; at a dot size of 4.5 and a shrink of 0.3 it is drawn at
    // 2.7 and a quarter of full opacity.
    const double behind = std::fmod(head - index + count, count);
    const double turn = 90 - 360.0 * index / count;  // counterclockwise on a screen whose y runs down
    const Vec2 at =
        centre +
        Vec2{std::cos(turn * std::numbers::pi / 180), std::sin(turn * std::numbers::pi / 180)} * radius;
    const double size = std::max(0.5, dot - shrink * behind) * wk;
    const double alpha = 1 - behind / count;
    canvas.disc(at, size, fall(gold_from.faded(alpha), gold_to.faded(alpha)));
  }
}

// Two people side by side, the one behind a little smaller: the friends' mark, and a missing avatar's.
void draw_two_people(Canvas& canvas, Vec2 centre, double size, Color color) {
  ui_symbol(canvas, Symbol::person, centre + Vec2{0.26, -0.06} * size, 0.8 * size, color.faded(0.6));
  ui_symbol(canvas, Symbol::person, centre + Vec2{-0.14, 0.04} * size, 0.9 * size, color);
}

// A card of the search: the jet over its band with the avatar in the corner, the name and the rank title,
// three rows of medals and level, and the way to the next rank.
struct SearchCard {
  const PlayerCard& card;
  Color from, to;
  bool known;
};

void draw_search_card(Canvas& canvas, const Game& game, Vec2 top_left, double scale, double opacity,
                      const SearchCard& side) {
  // Both settings hold for the rest of the function, so everything below is written in design
  // units of a 560 by 650 card. The caller's scale must not be applied again to single sizes.
  const auto fade = canvas.faded(opacity);
  const auto frame = canvas.transformed({.at = top_left, .scale = scale});
  const Rect plate = Rect::at({}, card_design);
  ui_plate(canvas, plate,
           {.cut = card_cut,
            .face = Paint::vertical(mix(Palette::panel_face.from, side.to, 0.18), Palette::panel_face.to),
            .edge = side.from.faded(0.8),
            .brackets = side.from,
            .glow = side.from.faded(0.3),
            .shadow = 0.5});
  const Rect band{card_pad, card_pad, card_design.x - card_pad, image_band};
  canvas.rect(band, Paint::vertical(side.to.faded(0.35), Palette::night.faded(0.6)));
  // A picture needs both a catalog entry for the jet and a sprite that exists; if either is
  // lacking, the jet symbol in the side's colour fills the band.
  if (const JetConfig* jet = jet_find_config(side.card.jet); jet && game.sprites.find(jet->preview_sprite)) {
    ui_picture_fit(canvas, jet->preview_sprite, band.grown(-18));
  } else {
    ui_symbol(canvas, Symbol::jet, band.centre(), 170, side.from.faded(0.7));
  }
  const Rect avatar = Rect::at({band.left + 10, band.top + 10}, {84, 84});
  canvas.rect(avatar, Palette::night.faded(0.7));
  if (game.sprites.find(avatar_sprite)) {
    const int frames = std::max(1, game.sprites.get(avatar_sprite).frame_count);
    ui_picture_cover(canvas, avatar_sprite, avatar.grown(-3),
                     {.frame = std::clamp(side.card.avatar, 0, frames - 1)});
  } else {
    draw_two_people(canvas, avatar.centre(), 56, side.from);
  }
  canvas.rect_outline(avatar, 3, side.from);

  const double right = card_design.x - card_pad - 16;
  const Label name = side.known ? player_name_label(side.card.name) : unknown;
  ui_text(canvas, name, {right, band.bottom - 62},
          {.size = font_sample_3 * 0.78, .color = white, .align = Align::right, .max_width = 498});
  ui_text(canvas, side.known ? rank_title_label(side.card.rank) : unknown, {right, band.bottom - 22},
          {.size = font_sample * 0.9, .color = Palette::gold, .align = Align::right, .max_width = 498});

  const struct {
    const Label& label;
    Symbol fallback;
    SpriteName icon;
    Color color;
    int value;
  } rows[]{{courage_label, Symbol::star, "spr_icon_courage"_sprite, gold_from, side.card.courage},
           {defense_label, Symbol::shield, "spr_icon_defense"_sprite, side.from, side.card.defense},
           {city_label, Symbol::home, {}, idle_grey, side.card.city_level}};
  // The rows start at 310, 390 and 470 and leave y at 550. The progress line then sits at 568 and
  // its bar between 590 and 606, inside the card's 650; a fourth row would push them out.
  double y = image_band + stat_gap;
  for (const auto& row : rows) {
    const Rect line{card_pad, y, card_design.x - card_pad, y + stat_row};
    ui_fade_h(canvas, line, row.color, 0.04, 0.16);
    const Vec2 icon_at{line.right - 36, line.centre().y};
    if (row.icon && game.sprites.find(row.icon)) {
      canvas.sprite_stretched(row.icon, Rect::around(icon_at, {42, 42}));
    } else {
      ui_symbol(canvas, row.fallback, icon_at, 38, row.color);
    }
    ui_text(canvas, row.label, {line.right - 72, line.centre().y},
            {.size = font_sample, .color = Palette::text, .align = Align::right});
    ui_text(canvas, side.known ? Label(row.value) : unknown, {line.left + 22, line.centre().y},
            {.size = font_sample_2, .color = row.color, .align = Align::left});
    y += stat_row + stat_gap;
  }
  // The way to the next rank.
  const int rank = std::clamp(side.card.rank, 0, top_rank);
  ui_text(canvas, rank_progress, {right, y + 18},
          {.size = font_sample * 0.9, .color = idle_grey, .align = Align::right});
  ui_text(canvas, Label(std::to_string(rank + 1) + " / " + std::to_string(top_rank + 1)),
          {card_pad + 16, y + 18}, {.size = font_sample * 0.9, .color = white, .align = Align::left});
  ui_seg_bar(canvas, Rect{card_pad + 16, y + 40, card_design.x - card_pad - 16, y + 56}, rank_share(rank),
             {.count = top_rank + 1, .gap = 2, .fill = fall(side.from, side.to)});
}

}  // namespace

void RivalSearch::draw_centre(Canvas& canvas, const SearchLayout& at, double pulse) const {
  const double wk = at.wk;
  const auto fade = canvas.faded(hub_appear);
  const auto slide = canvas.transformed({.at = {0, (1 - hub_appear) * 40 * wk}});
  // The radar ring between the two sides.
  const Vec2 c = at.ring_centre;
  const double r = at.ring_radius;
  canvas.glow(c + Vec2{-r * 0.55, 0}, r * 1.2, own_from.faded(0.22));
  canvas.glow(c + Vec2{r * 0.55, 0}, r * 1.2, rival_from.faded(0.22));
  canvas.disc(c, r, Paint::radial(rgb(0x1A2434), rgb(0x0A0E15)));
  // The angles from 90 to 270 are the left half, in the own side's colour, and the rest is the
  // rival's, matching the cards to the left and right.
  canvas.arc(c, r - 4 * wk, 6 * wk, 90, 270, own_from.faded(0.8));
  canvas.arc(c, r - 4 * wk, 6 * wk, -90, 90, rival_from.faded(0.8));
  for (const double share : {0.35, 0.7}) canvas.ring(c, r * share, 1.5 * wk, idle_grey.faded(0.25));
  // The beam turns 6 degrees a frame while searching and 2.5 otherwise, a full circle in 60 or 144
  // frames.
  const double sweep = anim_t * (searching ? 6.0 : 2.5);
  canvas.pie(c, r - 8 * wk, sweep, sweep + 40, gold_from.faded(searching ? 0.35 : 0.18));
  for (const int side : {-1, 1}) {
    const Color arrow = side < 0 ? own_from : rival_from;
    // The tip touches the ring's side and the base lies 26 further out, so both arrows point
    // inwards at the ring.
    const Vec2 tip = c + Vec2{side * (r + 10 * wk), 0};
    const Vec2 back = tip + Vec2{side * 26 * wk, 0};
    canvas.triangle(tip, back + Vec2{0, -16 * wk}, back + Vec2{0, 16 * wk}, arrow);
  }
  ui_text(canvas, "VS", c, {.size = font_sample_3 * 1.3 * wk * (1 + 0.05 * pulse), .color = gold_from});
  if (found_fx > 0) {
    // Runs from 0 to 1 as found_fx counts down. The ring widens to 1.9 times its radius and fades
    // as it goes, standing at 1.45 and half opacity midway. The divisor must match the start value
    // set in on_step.
    const double t = 1 - static_cast<double>(found_fx) / (frames_per_second * 6 / 10);
    canvas.ring(c, r * (1 + 0.9 * t), 5 * wk, gold_from.faded(1 - t));
  }

  // The status plate.
  const bool shown = attack_button();
  const Color from = searching ? gold_from : shown ? green_from : Palette::steel;
  ui_plate(canvas, at.status,
           {.cut = 12 * wk,
            .face = Paint::vertical(from.faded(0.28), Palette::night.faded(0.8)),
            .edge = from.faded(searching ? 0.5 + 0.5 * pulse : 0.8)});
  const Label& status = searching ? status_searching : shown ? status_found : status_idle;
  ui_text(canvas, status, at.status.centre(),
          {.size = font_sample * wk,
           .color = searching ? gold_from
                    : shown   ? green_from
                              : idle_grey,
           .max_width = at.status.width() - 20 * wk});

  // The chance to win, or an empty slot.
  if (shown) {
    const double chance = win_chance(own.courage, opp.defense, own.city_level, opp.city_level);
    const bool good = chance >= 0.5;
    ui_seg_bar(
        canvas, at.chance_bar, chance,
        {.count = 28, .gap = 2 * wk, .fill = good ? fall(green_from, green_to) : fall(rival_from, rival_to)});
    ui_text(canvas, Label(std::to_string(static_cast<int>(std::lround(chance * 100))) + "%"),
            at.chance_bar.centre(), {.size = font_sample * wk, .color = white, .outline = 2});
    ui_text(canvas, chance_label, {at.chance_bar.centre().x, at.chance_bar.bottom + 18 * wk},
            {.size = font_sample * 0.8 * wk, .color = idle_grey});
  } else {
    ui_plate(canvas, at.chance_bar,
             {.cut = 8 * wk, .face = Palette::night.faded(0.5), .edge = Palette::border});
    ui_hatch(canvas, at.chance_bar, 14 * wk, 2 * wk);
  }
}

void RivalSearch::draw_controls(Canvas& canvas, const SearchLayout& at, double pulse) const {
  const double wk = at.wk;
  const auto fade = canvas.faded(hub_appear);
  const auto slide = canvas.transformed({.at = {0, (1 - hub_appear) * 40 * wk}});
  Game& shared = game;
  const AccountFuel& fuel = fuel_init(shared);
  const int predicted = fuel_predicted(shared);
  const int cost = fuel.fuel_cost;
  // This only picks colours and the line under the strip. The attack button stays pressable when
  // fuel is short, and attack itself refuses and opens the shop.
  const bool enough = predicted >= cost;
  const Rect main = at.main_button;
  // The three looks follow the same order as the touch handling in on_step: attack, wait, search.
  if (attack_button()) {
    ui_plate(canvas, main,
             {.cut = 16 * wk,
              .face = fall(rival_from, rival_to),
              .edge = gold_from,
              .edge_width = 3 * wk,
              .glow = rival_from.faded(0.3 + 0.35 * pulse),
              .glow_reach = 5 * wk * 4});
    ui_symbol(canvas, Symbol::swords, {main.right - 60 * wk, main.centre().y}, 46 * wk, white);
    ui_text(canvas, attack_label, {main.centre().x + 30 * wk, main.centre().y},
            {.size = font_sample_3 * wk, .color = white});
    const Rect pill = Rect::around({main.left + 70 * wk, main.centre().y}, Vec2{100, 40} * wk);
    canvas.rounded_rect(pill, 20 * wk, Palette::night.faded(0.6));
    ui_symbol(canvas, Symbol::drop, {pill.left + 20 * wk, pill.centre().y}, 22 * wk,
              enough ? gold_from : short_fuel);
    ui_text(canvas, Label("-" + std::to_string(cost)), {pill.centre().x + 12 * wk, pill.centre().y},
            {.size = font_sample * wk, .color = enough ? gold_from : short_fuel});
  } else if (searching) {
    ui_plate(canvas, main,
             {.cut = 16 * wk,
              .face = Palette::panel_face,
              .edge = gold_from.faded(0.4 + 0.6 * pulse),
              .edge_width = 3 * wk});
    draw_dots(canvas, {main.right - 60 * wk, main.centre().y}, 0.22 * main.height(), 8, anim_t, 4.5, 0.3, wk);
    ui_text(canvas, searching_label, {main.centre().x - 20 * wk, main.centre().y},
            {.size = font_sample_2 * wk, .color = gold_from});
  } else {
    ui_plate(canvas, main,
             {.cut = 16 * wk,
              .face = fall(gold_from, gold_to),
              .edge = Palette::gold_light,
              .edge_width = 3 * wk});
    ui_symbol(canvas, Symbol::search, {main.right - 60 * wk, main.centre().y}, 44 * wk,
              Palette::text_on_gold);
    ui_text(canvas, search_label, {main.centre().x - 20 * wk, main.centre().y},
            {.size = font_sample_3 * wk, .color = Palette::text_on_gold, .shadow = 0});
  }

  // The friends button, darkened while held.
  const Touch& touch = game.input.touch();
  const bool held = touch.held && at.friends_button.contains(touch.position) && !name_searching;
  ui_plate(canvas, at.friends_button,
           {.cut = 14 * wk,
            .face = fall(held ? own_to : own_from, held ? mix(own_to, black, 0.4) : own_to),
            .edge = own_from});
  draw_two_people(canvas, {at.friends_button.right - 50 * wk, at.friends_button.centre().y}, 36 * wk, white);
  ui_text(canvas, friends_label, at.friends_button.centre(), {.size = font_sample_2 * wk, .color = white});

  // The fuel strip, and the line under it.
  const Rect strip = at.fuel_strip;
  const Color edge = enough ? gold_from : rival_from.faded(0.5 + 0.5 * pulse);
  ui_plate(canvas, strip, {.cut = 10 * wk, .face = Palette::night.faded(0.7), .edge = edge});
  ui_symbol(canvas, Symbol::drop, {strip.left + 24 * wk, strip.centre().y}, 28 * wk,
            enough ? gold_from : rival_from);
  // At least 1, since it divides the share further down.
  const int most = std::max(1, game.state<Wallet>().fuel_max);
  const Label amount{std::to_string(std::max(0, predicted)) + "/" + std::to_string(most)};
  ui_text(canvas, amount, {strip.left + 46 * wk, strip.centre().y},
          {.size = font_sample * wk, .color = enough ? white : short_fuel, .align = Align::left});
  const double label_right = strip.right - 16 * wk;
  ui_text(canvas, Label(std::to_string(cost)), {label_right, strip.centre().y},
          {.size = font_sample * wk, .color = gold_from, .align = Align::right});
  const double cost_left = label_right - 40 * wk;
  ui_text(canvas, cost_label, {cost_left, strip.centre().y},
          {.size = font_sample * 0.8 * wk, .color = idle_grey, .align = Align::right});
  const double bar_left = strip.left + 150 * wk;
  // The bar gets what the texts leave over. On a strip 460 wide it runs from 150 to 388 less the
  // width of the cost label, so a label wider than 208 leaves less than 30 and no bar is drawn.
  const double bar_right =
      cost_left - ui_text_width(canvas, cost_label, {.size = font_sample * 0.8 * wk}) - 16 * wk;
  if (bar_right - bar_left > 30 * wk) {
    const Rect bar{bar_left, strip.centre().y - 6 * wk, bar_right, strip.centre().y + 6 * wk};
    canvas.rounded_rect(bar, 6 * wk, Palette::unlit);
    const double share = std::clamp(static_cast<double>(predicted) / most, 0.0, 1.0);
    if (share > 0) {
      canvas.rounded_rect({bar.left, bar.top, bar.left + bar.width() * share, bar.bottom}, 6 * wk,
                          enough ? fall(gold_from, gold_to) : fall(rival_from, rival_to));
    }
  }
  const Vec2 line{strip.centre().x, at.fuel_line_y};
  if (!enough) {
    ui_text(canvas, fuel_short, line,
            {.size = font_sample * 0.85 * wk, .color = short_fuel.faded(0.55 + 0.45 * pulse)});
  } else if (predicted >= game.state<Wallet>().fuel_max) {
    ui_text(canvas, fuel_full, line, {.size = font_sample * 0.85 * wk, .color = idle_grey});
  } else {
    const Label time{fuel_fmt_time(fuel_seconds_to_next(shared))};
    const TextStyle label_style{.size = font_sample * 0.85 * wk, .color = idle_grey, .align = Align::right};
    const TextStyle time_style{.size = font_sample * 0.85 * wk, .color = gold_from, .align = Align::left};
    const double label_width = ui_text_width(canvas, fuel_next, label_style);
    const double time_width = ui_text_width(canvas, time, time_style);
    // Centres the time and its caption as one pair, the caption on the right where Persian reading
    // starts. With a caption 120 wide, a time of 50 and the gap of 10, the pair is 180 wide and
    // begins 90 left of the middle.
    const double left = line.x - (label_width + 10 * wk + time_width) / 2;
    ui_text(canvas, time, {left, line.y}, time_style);
    ui_text(canvas, fuel_next, {left + time_width + 10 * wk + label_width, line.y}, label_style);
  }
}

void RivalSearch::draw_name_panel(Canvas& canvas, const SearchLayout& at, double pulse) const {
  const double wk = at.wk;
  ui_dim(canvas, 0.75);
  const Rect input = at.name_input;
  // The round buttons reach 2.5 radii beyond the input (1.5 to the centre and 1 more), so 3.2
  // leaves 0.7 of a radius to the panel's edge.
  const Rect panel{input.left - 3.2 * at.button_radius, input.top - 120 * wk,
                   input.right + 3.2 * at.button_radius, input.bottom + 70 * wk};
  ui_plate(canvas, panel, {.cut = 22 * wk, .edge = own_from.faded(0.7), .brackets = own_from, .shadow = 0.6});
  ui_text(canvas, friends_label, {input.centre().x, input.top - 60 * wk},
          {.size = font_sample_3 * wk, .color = gold_from});
  canvas.rect(input, Palette::night.faded(0.7));
  canvas.rect_outline(input, 3 * wk, entering_name ? own_from : Palette::steel);
  const double right = input.right - 20 * wk;
  if (entering_name && typed_name.empty()) {
    ui_text(canvas, name_placeholder, {right, input.centre().y},
            {.size = font_sample_2 * wk,
             .color = idle_grey.faded(0.7),
             .align = Align::right,
             .max_width = input.width() - 40 * wk});
  } else {
    const TextStyle style{.size = font_sample_2 * wk,
                          .color = white,
                          .align = Align::right,
                          .max_width = input.width() - 40 * wk};
    const Label typed = player_name_label(typed_name);
    ui_text(canvas, typed, {right, input.centre().y}, style);
    if (entering_name && anim_t % frames_per_second < frames_per_second / 2) {
      // The text is aligned right and grows leftwards, so the caret stands at its left end. It is
      // measured in the same style as it is drawn, or the caret would drift from the text.
      const double caret_x = right - ui_text_width(canvas, typed, style) - 6 * wk;
      canvas.rect(Rect{caret_x - 2 * wk, input.top + 18 * wk, caret_x + 1 * wk, input.bottom - 18 * wk},
                  white);
    }
  }
  // During the lookup the two buttons give way to the waiting text; on_step does not handle them
  // then either.
  if (name_searching) {
    ui_text(canvas, searching_label, {input.centre().x, input.bottom + 36 * wk},
            {.size = font_sample_2 * wk, .color = gold_from.faded(0.55 + 0.45 * pulse)});
    return;
  }
  canvas.disc(at.confirm, at.button_radius, fall(green_from, green_to));
  ui_symbol(canvas, Symbol::check, at.confirm, at.button_radius, white);
  canvas.disc(at.cancel, at.button_radius, fall(rival_from, rival_to));
  ui_symbol(canvas, Symbol::cross, at.cancel, at.button_radius, white);
}

void RivalSearch::draw_gui(Canvas& canvas) const {
  const Vec2 gui = game.screen.gui_size();
  const SearchLayout at = search_layout(gui, name_raise);
  const double wk = at.wk;
  const double pulse = 0.5 + 0.5 * std::sin(anim_t * 0.08);
  ui_menu_backdrop(canvas);
  ui_fade_v(canvas, Rect{0, 0, gui.x, gui.y}, black, 0.75, 0.45);

  // The title between two gold rules.
  const TextStyle title_style{.size = font_sample_3 * 1.1 * wk, .color = gold_from};
  ui_text(canvas, title, {gui.x / 2, at.title_y}, title_style);
  const double half = ui_text_width(canvas, title, title_style) / 2 + 30 * wk;
  for (const int side : {-1, 1}) {
    const double inner = gui.x / 2 + side * half;
    canvas.line({inner, at.title_y}, {inner + side * 180 * wk, at.title_y}, 3 * wk, fall(gold_from, gold_to));
  }

  if (own_appear > 0.002) {
    draw_search_card(canvas, game, at.own_card.top_left() + Vec2{0, (1 - own_appear) * 46 * wk}, wk,
                     own_appear, {.card = own, .from = own_from, .to = own_to, .known = own.loaded});
  }
  if (hub_appear > 0.002) draw_centre(canvas, at, pulse);
  // The rival's card and the empty slot below overlap while found_pop is between 0.02 and 0.98, so
  // one fades in as the other fades out.
  if (found_pop > 0.02) {
    double scale = 0.92 + 0.08 * found_pop;
    if (found_fx > 0) {
      const double t = 1 - static_cast<double>(found_fx) / (frames_per_second * 6 / 10);
      // A dying wobble on top of the reveal: 1.2 swings of at most 6%, which the last factor
      // brings to nothing as the burst ends, so the card settles without a jump.
      scale *= 1 + 0.06 * std::sin(t * 2.4 * std::numbers::pi) * (1 - t);
    }
    const Vec2 size = card_design * (wk * scale);
    // The corner is worked out from the slot's centre, so the card grows about its middle while it
    // slides up the last 40 units.
    const Vec2 corner = at.rival_card.centre() - size / 2 + Vec2{0, (1 - found_pop) * 40 * wk};
    draw_search_card(canvas, game, corner, wk * scale, found_pop,
                     {.card = opp, .from = rival_from, .to = rival_to, .known = true});
  }
  if (found_pop < 0.98) {
    const auto fade = canvas.faded((1 - found_pop) * own_appear);
    const Rect slot = at.rival_card;
    ui_plate(canvas, slot,
             {.cut = card_cut * wk, .face = Palette::night.faded(0.55), .edge = Palette::border});
    ui_hatch(canvas, slot.grown(-6 * wk), 26 * wk, 2 * wk);
    ui_symbol(canvas, Symbol::search, slot.centre() + Vec2{0, -80 * wk}, 120 * wk, idle_grey.faded(0.5));
    ui_text(canvas, empty_title, slot.centre() + Vec2{0, 40 * wk},
            {.size = font_sample_2 * wk, .color = idle_grey});
    ui_text(canvas, status_idle, slot.centre() + Vec2{0, 90 * wk},
            {.size = font_sample * 0.85 * wk,
             .color = idle_grey.faded(0.7),
             .max_width = slot.width() - 40 * wk});
  }
  if (hub_appear > 0.002) draw_controls(canvas, at, pulse);
  if (entering_name || name_searching) draw_name_panel(canvas, at, pulse);
  if (message.showing()) {
    const auto fade = canvas.faded(message.opacity());
    const Rect plate{gui.x / 2 - 260 * wk, gui.y - 160 * wk, gui.x / 2 + 260 * wk, gui.y - 100 * wk};
    ui_plate(canvas, plate, {.cut = 12 * wk, .face = fall(rgb(0x4A1418), rgb(0x2A0A0E)), .edge = rival_from});
    ui_text(canvas, message.message(), plate.centre(),
            {.size = font_sample * wk, .color = toast_text, .max_width = plate.width() - 30 * wk});
  }
  back_button_draw(game, canvas);
  // Drawn last so that the cover lies over everything, the back button included, which on_step
  // ignores while the attack loads.
  if (attack_loading) {
    canvas.rect(Rect{0, 0, gui.x, gui.y}, rgb(0x05070A).faded(0.92));
    draw_dots(canvas, {gui.x / 2, gui.y / 2 - 60 * wk}, 46 * wk, 12, anim_t, 7, 0.35, wk);
    ui_text(canvas, loading_label, {gui.x / 2, gui.y / 2 + 40 * wk},
            {.size = font_sample_3 * wk, .color = gold_from.faded(0.6 + 0.4 * pulse)});
  }
}

}  // namespace parvaz
