/*
 * Carries the shared `Settings` to and from their save file. Both conversions sit side by side and
 * must use the same keys, or a value would be written and never read back.
 */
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

// Each key falls back on its own, so a file with only some of them still loads. Volumes are
// clamped, so a stored 1.4 becomes 1; the knob positions are taken as they stand.
Settings settings_from(const SaveRecord& stored, const Settings& fallback) {
  return {
      .sound_vulom = clamp01(stored.number("sound_v", fallback.sound_vulom)),
      .music_vulom = clamp01(stored.number("music_v", fallback.music_vulom)),
      .sound_vulom_x = stored.number("sound_v_x", fallback.sound_vulom_x),
      .music_vulom_x = stored.number("music_v_x", fallback.music_vulom_x),
      .target_visible = stored.flag("target", fallback.target_visible),
      .zoom_on_off = stored.flag("zoom", fallback.zoom_on_off),
  };
}

}  // namespace

void load_settings(Game& game) {
  const Settings fresh;
  game.state<Settings>() = settings_from(read_or_create(game, settings_file, settings_record(fresh)), fresh);
}

void reload_settings(Game& game) {
  Settings& settings = game.state<Settings>();
  // The present settings serve as the fallback, where `load_settings` uses the defaults.
  settings = settings_from(read_or_empty(game, settings_file), settings);
}

void save_settings(Game& game) {
  game.saves.write(settings_file, settings_record(game.state<Settings>()));
}

}  // namespace parvaz
