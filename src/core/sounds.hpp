// Playing sounds at the player's volumes. Every effect of the game goes through here.
#pragma once

#include "engine/audio/audio.hpp"

namespace parvaz {

class Game;

// An effect at the effects volume, `sound_vulom`: `play_sfx(game, "scroll_sfx"_sound, 3)`. `loudness`
// multiplies that volume.
Voice play_sfx(Game& game, SoundName sound, double priority = 5, double loudness = 1);
Voice loop_sfx(Game& game, SoundName sound, double priority = 5, double loudness = 1);

void play_click_sfx(Game& game);
void play_unlock_sfx(Game& game);
void play_scroll_sfx(Game& game);
void play_no_coin_sfx(Game& game);

// Speaks one alert at a time. An alert cuts short one of the same or a lower priority; while a higher one
// speaks it is refused, and the result is no voice.
Voice play_voice_alert(Game& game, SoundName sound, int priority);

// The tracks of the music channel, at full music volume, sit a little under the effects of a battle.
inline constexpr double music_channel_level = 0.72;

// Loops a track at the music volume, in place of the one started before.
Voice play_music(Game& game, SoundName sound, double priority = 10);

// Brings that track to the present music volume.
void apply_audio_settings(Game& game);

// The three tracks that the menu music player chooses from.
inline constexpr SoundName menu_tracks[]{"paly_min_minu_music"_sound, "paly_min_minu_music11"_sound,
                                         "menu_overture"_sound};
void stop_menu_music(Game& game);

}  // namespace parvaz
