// The operator's picture for the main menu: fetching it, and deciding when it is due.
#pragma once

#include <optional>
#include <string>

#include "engine/asset_name.hpp"
#include "engine/net/http.hpp"

namespace parvaz {

class Game;

struct BannerInfo {
  std::string id;
  std::string file_name;        // of the picture, in the data directory
  std::string url;              // of the picture
  double show_every_hours = 0;  // 0 or less: once in every run
  std::string link;             // the web address that a tap on the picture opens; empty for none
};

struct BannerShowing {
  std::string id;
  double ts = 0;  // UTC seconds
};

// Shared state.
struct MenuBanner {
  std::optional<BannerInfo> banner_info;
  std::optional<SpriteName> banner_sprite;  // once the picture is loaded; its origin is at the top left
  std::optional<BannerShowing> last_shown;  // in this run or an earlier one
  bool banner_shown_session = false;
  HttpRequest info_request;
  HttpRequest picture_download;
};

// Asks for the banner, then for its picture unless an earlier run has stored it.
void banner_fetch(Game& game);

// Whether there is a picture, the player is not banned, and the banner is new or its interval has passed.
bool banner_should_show(Game& game);
// Starts that interval; the popup calls it when it opens.
void banner_mark_shown(Game& game);

// Opens `obj_banner_popup` when the banner is due, once in a run. The main menu calls it every frame.
void banner_try_show(Game& game);

}  // namespace parvaz
