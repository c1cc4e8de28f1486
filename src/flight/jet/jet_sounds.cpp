/*
 * Tunes one looping engine voice to the jet's drawn angle, starts the battle music and gives
 * warnings of ground and missiles. `start` stores the engine voice that the later pitch and gain
 * calls act on. The pitch is kept between frames, so an angle that asks for none leaves the last
 * one in force. The two warnings exclude each other, and the ground comes first.
 */
#include "flight/jet/jet_sounds.hpp"

#include "core/kinds.hpp"
#include "core/settings.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/turbo.hpp"
#include "flight/jet/jet.hpp"

namespace parvaz {
namespace {

constexpr double climb_pitch = 0.2;
constexpr double cruise_pitch = 0.4;
constexpr double dive_pitch = 0.6;
// Drawn angles, degrees: a dive this shallow, with the engine not at its dive pitch, keeps the turbo at the
// effects volume.
constexpr double turbo_dive_steepest = 270;
constexpr double turbo_dive_shallowest = 340;
constexpr double jitter_rate = 0.08;  // radians a frame
constexpr double jitter_depth = 0.015;
constexpr double battle_music_priority = 39;
constexpr double ground_alert_gap = 120;  // px
constexpr double missile_alert_gap = 150;

constexpr SoundName missile_alerts[]{"alert_1"_sound, "alert_2"_sound, "alert_3"_sound,
                                     "alert_4"_sound, "alert_5"_sound, "alert_6"_sound};

// Nothing where the pitch stays as it is.
std::optional<double> pitch_at(double angle) {
  // The steep ranges are tested before the wide one that overlaps them: 75 gives the climb pitch,
  // 250 the dive pitch and 90 the cruise pitch, while 0 and -30 give nothing.
  if ((angle > 60 && angle < 90) || (angle > -90 && angle < -70)) return climb_pitch;
  if (angle >= 200 && angle <= 300) return dive_pitch;
  if (angle > 0 && angle < 360) return cruise_pitch;
  return std::nullopt;
}

bool is_within(const Jet& jet, double reach, Kind one, Kind other) {
  return jet.world.gap_to(jet, one) < reach || jet.world.gap_to(jet, other) < reach;
}

}  // namespace

void JetSounds::start() {
  stop_menu_music(jet.game);
  jet.game.audio.stop("paly_min_minu_music1"_sound);
  engine = loop_sfx(jet.game, "jet_fly_sound"_sound, 1);
}

void JetSounds::stop() {
  for (const Voice voice : {engine, ground_alert, missile_alert}) jet.game.audio.stop(voice);
}

void JetSounds::start_battle_music() {
  constexpr SoundName track = "playe_room_music"_sound;
  if (!jet.game.audio.is_playing(track)) play_music(jet.game, track, battle_music_priority);
  apply_audio_settings(jet.game);
}

void JetSounds::follow_attitude() {
  pitch = pitch_at(jet.angle).value_or(pitch);
  // From 270 to 300 the line above has just chosen the dive pitch, so in effect the gain is set
  // only between 300 and 340.
  if (jet.angle > turbo_dive_steepest && jet.angle < turbo_dive_shallowest && pitch != dive_pitch)
    jet.game.audio.set_gain(jet.game.state<TurboSound>().voice, jet.game.state<Settings>().sound_vulom);
  jitter_phase += jitter_rate;
  // The jitter goes into the output and not into `pitch`, so it can't build up. At cruise the
  // result swings between 0.385 and 0.415, once in about 79 frames.
  set_engine_pitch(pitch + jitter_depth * std::sin(jitter_phase));
}

void JetSounds::set_engine_pitch(double engine_pitch) {
  jet.game.audio.set_pitch(engine, engine_pitch);
}

void JetSounds::retune(double engine_pitch) {
  // Storing the pitch lets it last through angles for which `pitch_at` gives nothing.
  pitch = engine_pitch;
  set_engine_pitch(engine_pitch);
}

void JetSounds::fade_engine(double loudness, double seconds) {
  jet.game.audio.set_gain(engine, loudness * jet.game.state<Settings>().sound_vulom, seconds);
}

void JetSounds::sound_alerts() {
  Game& game = jet.game;
  // Near an airport low flight raises no ground warning, but a missile can still raise its own.
  const bool near_ground =
      !jet.near_airport() && is_within(jet, ground_alert_gap, Kind::t2_obj, Kind::ko10_obj);
  const bool in_danger =
      !near_ground && is_within(jet, missile_alert_gap, Kind::character_ract_obj, Kind::zed_have_obj);

  // The voice is cleared as it is stopped, so the next danger speaks afresh. While a danger lasts
  // the stored voice blocks a repeat, even after the sound has run out.
  if (!near_ground) game.audio.stop(std::exchange(ground_alert, {}));
  if (!in_danger) game.audio.stop(std::exchange(missile_alert, {}));
  if (near_ground && !ground_alert) ground_alert = play_sfx(game, "ertfah_kam_shodh"_sound, 1);
  if (in_danger && !missile_alert) missile_alert = play_sfx(game, game.random.pick(missile_alerts), 1);
}

}  // namespace parvaz
