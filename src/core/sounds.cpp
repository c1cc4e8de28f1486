/*
 * Starts sounds at the volumes held in the shared `Settings`. Effects get their gain once, when
 * they start, while music and voice alerts each keep their voice in shared state, so that a later
 * call can stop it or change its gain.
 */
#include "core/sounds.hpp"

#include "core/settings.hpp"
#include "engine/game.hpp"

namespace parvaz {
namespace {

constexpr double alert_sound_priority = 10;

struct VoiceAlertChannel {
  Voice speaking;
  int priority = 0;
};

struct MusicChannel {
  Voice music_instance;
};

double effects_gain(Game& game, double loudness) {
  return game.state<Settings>().sound_vulom * loudness;
}

}  // namespace

Voice play_sfx(Game& game, SoundName sound, double priority, double loudness) {
  return game.audio.play(sound, {.gain = effects_gain(game, loudness), .priority = priority});
}

Voice loop_sfx(Game& game, SoundName sound, double priority, double loudness) {
  return game.audio.play(sound, {.gain = effects_gain(game, loudness), .priority = priority, .loop = true});
}

void play_click_sfx(Game& game) {
  play_sfx(game, game.cosmetic_random.pick({"click_2_sfx"_sound, "click_3_sfx"_sound}), 5);
}

void play_unlock_sfx(Game& game) {
  play_sfx(game, game.cosmetic_random.pick({"unlok_1"_sound, "unlok_2"_sound, "unlok_3"_sound}), 6);
}

void play_scroll_sfx(Game& game) {
  play_sfx(game, "scroll_sfx"_sound, 3);
}

void play_no_coin_sfx(Game& game) {
  play_sfx(game, "no_coin_sfx"_sound, 6);
}

Voice play_voice_alert(Game& game, SoundName sound, int priority) {
  auto& channel = game.state<VoiceAlertChannel>();
  // The stored priority counts only while its voice still plays. With 3 speaking, a 2 is refused
  // and another 3 cuts in; once it has ended, even a 0 is accepted.
  if (game.audio.is_playing(channel.speaking) && priority < channel.priority) return {};
  game.audio.stop(channel.speaking);
  channel = {play_sfx(game, sound, alert_sound_priority), priority};
  return channel.speaking;
}

Voice play_music(Game& game, SoundName sound, double priority) {
  Voice& music = game.state<MusicChannel>().music_instance;
  // The old track stops before its voice is overwritten, since this is the handle kept for
  // stopping it.
  game.audio.stop(music);
  music = game.audio.play(
      sound,
      {.gain = game.state<Settings>().music_vulom * music_channel_level, .priority = priority, .loop = true});
  return music;
}

void apply_audio_settings(Game& game) {
  // Only the music voice is adjusted here; effects already playing, loops included, keep the gain
  // they started with.
  game.audio.set_gain(game.state<MusicChannel>().music_instance,
                      game.state<Settings>().music_vulom * music_channel_level);
}

void stop_menu_music(Game& game) {
  // Stops by track name, so it needs no voice and leaves `music_instance` as it was.
  for (const SoundName track : menu_tracks) game.audio.stop(track);
}

}  // namespace parvaz
