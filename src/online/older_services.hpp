// The older services of the main menu, each a placed object that asks its own endpoint below /game/ and reads
// a plain-text answer: the house advert, the older gift code, the version check with its update button, and
// the registration name.
#pragma once

#include <optional>
#include <string>

#include "engine/net/http.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

class Registry;

// The number of a house advert, which names its picture: digits only. Nothing for any other answer.
std::optional<std::string> house_advert_number(std::string_view answer);
// A number of coins of the older gift endpoint: plain digits, within the game's range.
std::optional<int> older_gift_coins(std::string_view answer);
// A name that the registration may take: 2 to 20 letters, digits, spaces, '_' and '-'.
bool is_plain_name(std::string_view text);

// `ads_banner_obj`: the newest house advert that the player has not opened, drawn over the screen. A press on
// it opens it, and the next one is asked for.
class HouseAdvert final : public Instance {
 public:
  explicit HouseAdvert(const Spawn& spawn);

  bool showing() const { return picture.has_value(); }
  Rect box() const;

 private:
  void on_step() override;
  void ask();
  void on_answer(const HttpAnswer& answer);
  void draw_gui(Canvas& canvas) const override;

  HttpRequest request, download, opened;
  std::optional<SpriteName> picture;
};

// `gift_obj`: a gift code typed into the dialog; the server names its coins, which the coin ledger then pays.
class OlderGiftButton final : public Instance {
 public:
  explicit OlderGiftButton(const Spawn& spawn);

  void submit(std::string_view code);

 private:
  void on_step() override;
  void on_answer(const HttpAnswer& answer);

  HttpRequest request;
};

// Shared state of the version check.
struct OlderVersion {
  bool version_gamee = false;  // a newer build is out; online play is refused meanwhile
  std::string version = "c";   // the store flavour, which the update button goes by
};

// `virsion_game`: asks whether a newer build is out, and then shows the update button `insta_abut1`.
class VersionCheck final : public Instance {
 public:
  explicit VersionCheck(const Spawn& spawn);

 private:
  void on_answer(const HttpAnswer& answer);

  HttpRequest request;
  Timer announce{*this, [this] { show_update_button(); }};
  void show_update_button();
};

// `Register`: takes the player's name from the server's "login".
class RegistrationName final : public Instance {
 public:
  explicit RegistrationName(const Spawn& spawn);

 private:
  void on_answer(const HttpAnswer& answer);

  HttpRequest first, second, last;
};

// `enternt_chik`: on a screen that needs the network, sends the player back to the main menu once it is gone.
class OfflineCheck final : public Instance {
 public:
  explicit OfflineCheck(const Spawn& spawn) : Instance(spawn) {}

 private:
  void on_step() override;
};

void register_older_services(Registry& registry);

}  // namespace parvaz
