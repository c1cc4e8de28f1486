/*
 * Fetches a banner's description from the server, makes sure its picture is on disk, loads it as a
 * sprite and decides when a popup may show it. The request's answer lands in `on_banner`, which
 * replaces the description in `MenuBanner` and loads the sprite, at once from a stored file or
 * after a download. Showing needs both parts, so the menu may ask in every frame while either is
 * still on its way. Marking a showing writes its id and time to a file, which `on_banner` reads
 * back.
 */
#include "online/banner.hpp"

#include <algorithm>

#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/storage/save_store.hpp"
#include "engine/world/world.hpp"
#include "online/api_client.hpp"
#include "online/live_operations.hpp"

namespace parvaz {
namespace {

constexpr std::string_view state_file = "banner_state.dat";
constexpr std::size_t longest_name_part = 128;
constexpr int seconds_per_hour = 3600;

// The hash and the extension become a file's name, so they may hold nothing that means something in a path.
bool is_name_part(std::string_view text) {
  const auto letter_or_digit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  return !text.empty() && text.size() <= longest_name_part &&
         std::all_of(text.begin(), text.end(), letter_or_digit);
}

std::optional<BannerInfo> read_banner(JsonView record) {
  StrictReader reader;
  const std::string hash = reader.need(record["hash"].text());
  const std::string extension = reader.need(record["ext"].text());
  const std::optional<int> number = record["id"].whole();
  // The id may arrive as a number or as text and is kept as text, so that 7 and "7" both match a
  // stored "7".
  BannerInfo banner{.id = number ? std::to_string(*number) : reader.need(record["id"].text()),
                    .file_name = "banner_" + hash + '.' + extension,
                    .url = reader.need(record["url"].text()),
                    .show_every_hours = record["show_every_hours"].number().value_or(0)};
  reader.check(is_name_part(hash) && is_name_part(extension) && is_web_address(banner.url));
  if (!reader.sound()) return std::nullopt;

  // The link is optional: an unusable one is left empty, while an unusable picture address has
  // already rejected the whole record.
  const std::string link = record["action_value"].text().value_or("");
  if (record["action_type"].text() == "url" && is_web_address(link)) banner.link = link;
  return banner;
}

void banner_load_sprite(Game& game, const std::string& path) {
  if (const Sprite* picture = game.sprites.load_picture("banner_sprite", path)) {
    game.state<MenuBanner>().banner_sprite = picture->name;
  }
}

void on_banner(Game& game, const ApiAnswer& answer) {
  // Without a body nothing changes, so a banner from an earlier fetch stays in use.
  if (!answer.body.exists()) return;
  MenuBanner& banner = game.state<MenuBanner>();
  // Cancelled before the description changes, because the old callback would load the old picture
  // for the new banner.
  banner.picture_download.cancel();
  banner.banner_sprite.reset();
  banner.banner_info = answer.succeeded() ? read_banner(answer["banner"]) : std::nullopt;
  if (!banner.banner_info) return;
  if (const auto state = game.saves.read(state_file))
    banner.last_shown = {state->text("id"), state->number("ts")};

  const std::string path = game.saves.path_of(banner.banner_info->file_name);
  if (file_exists(path)) return banner_load_sprite(game, path);
  banner.picture_download =
      game.http.download(banner.banner_info->url, path, [&game, path](const HttpAnswer& got) {
        if (got.arrived) banner_load_sprite(game, path);
      });
}

}  // namespace

void banner_fetch(Game& game) {
  HttpRequest& request = game.state<MenuBanner>().info_request;
  if (request.pending()) return;
  request = SendApiRequest(game, "banner_get", {}, std::bind_front(on_banner, std::ref(game)));
}

bool banner_should_show(Game& game) {
  const MenuBanner& banner = game.state<MenuBanner>();
  if (game.state<LiveOperations>().player_banned || !banner.banner_info || !banner.banner_sprite)
    return false;

  const BannerInfo& info = *banner.banner_info;
  // The same id waits out its interval: 0.5 hours makes 1800 seconds since `ts`. With 0 or less
  // this is always true, and `banner_shown_session` alone keeps it to one showing.
  if (!banner.last_shown || banner.last_shown->id != info.id || info.show_every_hours <= 0) return true;
  return static_cast<double>(game.clock.utc()) - banner.last_shown->ts >=
         info.show_every_hours * seconds_per_hour;
}

void banner_mark_shown(Game& game) {
  MenuBanner& banner = game.state<MenuBanner>();
  if (!banner.banner_info) return;
  banner.last_shown = {banner.banner_info->id, static_cast<double>(game.clock.utc())};
  game.saves.write(state_file, {{"id", banner.last_shown->id}, {"ts", banner.last_shown->ts}});
}

void banner_try_show(Game& game) {
  MenuBanner& banner = game.state<MenuBanner>();
  if (banner.banner_shown_session || !banner_should_show(game)) return;
  // Set before the popup exists, so later frames stop here whether or not `banner_mark_shown` has
  // run.
  banner.banner_shown_session = true;
  game.world.ensure(Kind::obj_banner_popup);
}

}  // namespace parvaz
