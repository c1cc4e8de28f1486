#include "core/menu_music.hpp"

#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

// Gains in thousandths.
constexpr double full_gain = 1000;
constexpr int start_gain = 200;
constexpr int rise_until_gain = 100;

constexpr double share_of_music_volume = 0.25;  // where a fall ends
constexpr double muted_volume = 0.1;            // this music volume or less is silence
constexpr double track_priority = 1;

}  // namespace

MenuMusic::MenuMusic(const Spawn& spawn) : Instance(spawn), son(start_gain) {
  game.audio.stop("mouz_mersad"_sound);
  next_track.start(1);
  rising.start(5);
}

void MenuMusic::on_step() {
  if (game.state<Settings>().music_vulom <= muted_volume) son = 0;
  for (const SoundName track : menu_tracks) game.audio.set_gain(track, son / full_gain * menu_music_level);
}

void MenuMusic::start_track_if_silent() {
  for (const SoundName track : menu_tracks) {
    if (game.audio.is_playing(track)) return;
  }
  // The track's own gain is set every step; the voice adds none of its own.
  game.audio.play(game.cosmetic_random.pick(menu_tracks), {.priority = track_priority});
}

void MenuMusic::fall() {
  if (son / full_gain > game.state<Settings>().music_vulom * share_of_music_volume) {
    --son;
    falling.start(1);
  } else {
    next_track.start(1);
    rising.start(game.cosmetic_random.whole(20, 60));
  }
}

void MenuMusic::rise() {
  if (son < rise_until_gain) {
    ++son;
    rising.start(1);
  } else {
    falling.start(game.cosmetic_random.whole(10, 200));
  }
}

}  // namespace parvaz
