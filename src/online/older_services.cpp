/*
 * Small menu objects that each talk to a plain-text endpoint and act on what comes back. Requests
 * leave from a constructor or after a press; the callback first drops an answer that did not
 * arrive or has a status other than 200, then trims the body and checks it strictly before it
 * becomes a picture, coins, an update button or a name. The parsing helpers return an empty
 * optional for text they refuse, and the callers then leave the game as it was. `VersionCheck` and
 * `UpdateButton` share `OlderVersion`, which the check resets before it asks. `OfflineCheck` sends
 * nothing and just watches the connection.
 */
#include "online/older_services.hpp"

#include <algorithm>
#include <charconv>

#include "core/kinds.hpp"
#include "core/name_rules.hpp"
#include "core/profile.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/text/strings.hpp"
#include "core/ui/sprite_button.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/net/url.hpp"
#include "engine/platform/build_settings.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/platform/screen.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int status_ok = 200;
// Bounds the digits that end up in both the picture's address and its file name.
constexpr std::size_t longest_advert_number = 9;
constexpr int this_build = 761;
constexpr int announce_after = 10;  // frames
constexpr Vec2 update_button_place{116, 792};

const TextQuestion older_gift_question{
    .prompt = "لطفا کد هديه را وارد کنيد", .ok_label = "تاييد", .cancel_label = "لغو"};

// Text of nothing but blanks has no first letter to cut from, so it becomes empty early. " 12\r\n"
// starts at 1, ends at 2 and gives "12".
std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string{text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1)};
}

// The empty test is needed because `all_of` is true for an empty range. Signs, decimal points and
// digits of other scripts fail.
bool all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

FormFields device_query(Game& game) {
  return {{"device_id", game.device.id()}};
}

// `insta_abut1`: blinks until tapped, then opens the store's page of the game.
class UpdateButton final : public SpriteButton {
 public:
  explicit UpdateButton(const Spawn& spawn)
      : SpriteButton(spawn, {"menu_update"_sprite, ButtonTrigger::release, ButtonFeedback::none}) {}

 private:
  void on_step() override {
    SpriteButton::on_step();
    // Full strength for ten frames, then half at ages 11 to 19, full at 20 to 29, and so on by the
    // parity of `age / 10`.
    if (++age > 10) alpha = (age / 10) % 2 == 0 ? 1 : 0.5;
  }
  void on_activated() override {
    // The flavour names the store; the version shown elsewhere is another value.
    if (game.state<OlderVersion>().version == "c")
      game.device.open_address(std::string{build_settings().store_address});
    // Runs for every flavour, so a tap removes the button even when no page was opened.
    destroy();
  }

  int age = 0;
};

}  // namespace

// Gives back the text and not a value, so leading zeros survive into the file name: " 007\n"
// becomes "007". Ten digits are refused.
std::optional<std::string> house_advert_number(std::string_view answer) {
  const std::string text = trim(answer);
  if (!all_digits(text) || text.size() > longest_advert_number) return std::nullopt;
  return text;
}

// Does not trim, so callers must. Ten digits reach at most 9999999999, which fits the 64-bit
// value; that is why the result of `from_chars` needs no check and why the range is tested before
// the cast to int. "0" gives nothing.
std::optional<int> older_gift_coins(std::string_view answer) {
  if (!all_digits(answer) || answer.size() > 10) return std::nullopt;
  std::int64_t coins = 0;
  std::from_chars(answer.data(), answer.data() + answer.size(), coins);
  if (coins <= 0 || coins > largest_number) return std::nullopt;
  return static_cast<int>(coins);
}

// Lengths count code points, not bytes, so a Persian letter counts once. The length test stands
// first because `front()` and `back()` must not be called on an empty string. A space may stand
// inside the name but not at either end.
bool is_plain_name(std::string_view text) {
  const std::u32string letters = code_points(text);
  const auto count = static_cast<int>(letters.size());
  return count >= name_min_len && count <= name_max_len && std::ranges::all_of(letters, name_char_ok) &&
         letters.front() != U' ' && letters.back() != U' ';
}

HouseAdvert::HouseAdvert(const Spawn& spawn) : Instance(spawn) {
  ask();
}

// Called at the start and again once the server has confirmed an opened advert; the new handle
// takes the place of the old one.
void HouseAdvert::ask() {
  request = game.http.get(older_endpoint_address(game, "get_ads.php", device_query(game)),
                          [this](const HttpAnswer& answer) { on_answer(answer); });
}

void HouseAdvert::on_answer(const HttpAnswer& answer) {
  // A failed request keeps the picture that is already up; the answers below that name no advert
  // take it down.
  if (!answer.arrived || answer.status != status_ok) return;
  const std::string text = trim(answer.body);
  if (text.empty() || text == "error_db" || text == "no_device" || text == "not_found") {
    download = {};
    picture.reset();
    return;
  }
  const auto number = house_advert_number(text);
  const std::string address = older_endpoint_address(game, "ads/" + number.value_or("") + ".jpg");
  if (!number || !is_web_address(address)) return;
  // Only a whole download becomes the file; a picture that does not decode shows nothing.
  const std::string path = game.saves.path_of("house_advert_" + *number + ".jpg");
  // The callback runs after this function has returned, so it holds its own copy of `path`.
  download = game.http.download(address, path, [this, path](const HttpAnswer& got) {
    if (!got.arrived) return;
    if (const Sprite* loaded = game.sprites.load_picture("house_advert", path)) {
      picture = loaded->name;
    } else {
      log_info("[ads_banner] the advert is no picture");
    }
  });
}

// Used for both drawing and hit testing, so the two agree. An empty rectangle comes back while
// there is no picture to show.
Rect HouseAdvert::box() const {
  const Vec2 screen = game.screen.gui_size();
  const Sprite* shown = picture ? game.sprites.find(*picture) : nullptr;
  if (!shown) return {};
  // At its own size, but never past the screen.
  const double scale = std::min({1.0, (screen.x - 80) / shown->size.x, (screen.y - 80) / shown->size.y});
  // The limits leave 40 units free on each side. On a 1280 by 720 screen a 2400 by 640 picture
  // gets the scale min(1, 0.5, 1) and is shown at 1200 by 320.
  return Rect::around(screen / 2, shown->size * scale);
}

void HouseAdvert::on_step() {
  const Touch& touch = game.input.touch();
  if (!picture || !touch.pressed || !box().contains(touch.position)) return;
  // Taken down before the request goes out, so a second press cannot report the same advert twice.
  // The next one is asked for when the server says "ok"; after any other answer nothing more is
  // requested.
  picture.reset();
  opened = game.http.get(older_endpoint_address(game, "add_ads.php", device_query(game)),
                         [this](const HttpAnswer& answer) {
                           if (answer.arrived && answer.status == status_ok && trim(answer.body) == "ok")
                             ask();
                         });
}

void HouseAdvert::draw_gui(Canvas& canvas) const {
  if (!picture) return;
  const Rect shown = box();
  canvas.rect(shown.grown(6), black.faded(0.6));
  canvas.sprite_stretched(*picture, shown);
}

OlderGiftButton::OlderGiftButton(const Spawn& spawn) : Instance(spawn) {
  sprite = "menu_daily_gift"_sprite;
}

void OlderGiftButton::on_step() {
  // Checked before the dialog opens, so the player is not asked for a code that could not be sent.
  if (!pressed_on(*this) || !game.device.online()) return;
  // Its own dialog's answer, and no other, brings a code.
  game.dialogs.ask_text(older_gift_question,
                        [button = Handle<OlderGiftButton>(this)](std::optional<std::string> typed) {
                          // The answer comes later, when the button may have gone with its room;
                          // the handle is tested first, and a dialog that brings no text sends
                          // nothing.
                          if (button && typed) button->submit(*typed);
                        });
}

void OlderGiftButton::submit(std::string_view code) {
  request =
      game.http.get(older_endpoint_address(
                        game, "gift.php", {{"Device_ID", game.device.id()}, {"GiftCode", std::string{code}}}),
                    [this](const HttpAnswer& answer) { on_answer(answer); });
}

void OlderGiftButton::on_answer(const HttpAnswer& answer) {
  if (!answer.arrived || answer.status != status_ok || !game.device.online()) return;
  const std::string text = trim(answer.body);
  // Must come before the parsing, which refuses 0 without a word. Other unusable answers, such as
  // "abc", end silently two lines below, while "250" goes on to pay 250 coins.
  if (text == "0") return game.dialogs.show_message("اين کد قبلا استفاده شده است يا اشتباه است");
  const auto coins = older_gift_coins(text);
  if (!coins) return;
  // The server has only named the coins: the ledger's event, which it counts once, pays them.
  coin_earn(game, *coins, "older_gift");
  play_sfx(game, "coin_many"_sound);
  game.dialogs.show_message("تبريک سکه هاي هديه اضافه شدند");
}

VersionCheck::VersionCheck(const Spawn& spawn) : Instance(spawn) {
  // Clears what an earlier visit found, so a stale `version_gamee` does not outlive a new check.
  game.state<OlderVersion>() = {};
  // Here "Device_ID" carries the build number, unlike in the gift request, where it is the
  // device's id.
  request =
      game.http.get(older_endpoint_address(game, "vis.php", {{"Device_ID", std::to_string(this_build)}}),
                    [this](const HttpAnswer& answer) { on_answer(answer); });
}

void VersionCheck::on_answer(const HttpAnswer& answer) {
  if (!answer.arrived || answer.status != status_ok || !game.device.online()) return;
  // The coin parser serves as a general reader of positive whole numbers. "762" is above 761 and
  // starts the timer; "761", a smaller number or any other text does nothing.
  const auto newest = older_gift_coins(trim(answer.body));
  if (newest && *newest > this_build) announce.start(announce_after);
}

void VersionCheck::show_update_button() {
  game.state<OlderVersion>().version_gamee = true;
  // The test keeps a second button from being stacked on one that is already there.
  if (!world.exists(Kind::insta_abut1)) world.spawn(Kind::insta_abut1, update_button_place);
}

RegistrationName::RegistrationName(const Spawn& spawn) : Instance(spawn) {
  first = send_signed_text_request(game, "login", {});
  // The first two answers are not read.
  second = send_signed_text_request(game, "newlogin", {});
  last = send_signed_text_request(game, "login", [this](const HttpAnswer& answer) { on_answer(answer); });
}

// Only a plain name from a good answer: an error page is no name.
void RegistrationName::on_answer(const HttpAnswer& answer) {
  if (!answer.arrived || answer.status != status_ok) return;
  // Trimmed first, since a line break at the end of the body would otherwise make a good name
  // fail.
  const std::string name = trim(answer.body);
  if (name == "0" || !is_plain_name(name)) return;
  profile_name_adopt(game, name);
}

void OfflineCheck::on_step() {
  if (game.device.online()) return;
  // The order matters little to the player, but `destroy()` must follow: without it the message
  // would come again at each step spent offline.
  game.dialogs.show_message("اشکال در اتصال به اينترنت");
  world.go_to(Room::room4);
  destroy();
}

// `show_update_button` spawns `insta_abut1` by its kind, so that entry is needed even where no
// room places the button.
void register_older_services(Registry& registry) {
  registry.add<OfflineCheck>(Kind::enternt_chik);
  registry.add<HouseAdvert>(Kind::ads_banner_obj);
  registry.add<OlderGiftButton>(Kind::gift_obj);
  registry.add<VersionCheck>(Kind::virsion_game);
  registry.add<UpdateButton>(Kind::insta_abut1);
  registry.add<RegistrationName>(Kind::Register);
}

}  // namespace parvaz
