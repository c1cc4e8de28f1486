#include "core/settings.hpp"

#include "core/save_files.hpp"
#include "engine/geometry.hpp"

namespace parvaz {
namespace {

constexpr std::string_view settings_file = "457_F4.dat";

SaveRecord settings_record(const Settings& settings) {
  return SaveRecord{}
      .set("sound_v", settings.sound_vulom)
      .set("music_v", settings.music_vulom)
      .set("sound_v_x", settings.sound_vulom_x)
      .set("music_v_x", settings.music_vulom_x)
      .set("target", settings.target_visible)
      .set("zoom", settings.zoom_on_off);
}

}  // namespace

void load_settings(Game& game) {
  const Settings fresh;
  const SaveRecord stored = read_or_create(game, settings_file, settings_record(fresh));
  game.state<Settings>() = {
      .sound_vulom = clamp01(stored.number("sound_v", fresh.sound_vulom)),
      .music_vulom = clamp01(stored.number("music_v", fresh.music_vulom)),
      .sound_vulom_x = stored.number("sound_v_x", fresh.sound_vulom_x),
      .music_vulom_x = stored.number("music_v_x", fresh.music_vulom_x),
      .target_visible = stored.flag("target", fresh.target_visible),
      .zoom_on_off = stored.flag("zoom", fresh.zoom_on_off),
  };
}

void save_settings(Game& game) {
  game.saves.write(settings_file, settings_record(game.state<Settings>()));
}

}  // namespace parvaz
