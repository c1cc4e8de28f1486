/*
 * Keeps the list of playing voices and advances it by a fixed step, apart from the mixers that
 * turn it into sound. Playing a name finds or creates its Sound entry, then adds a voice that
 * points to that entry. Each update hands a snapshot of the voices to the speaker thread, moves
 * them forward and drops those that ended; the loopback mixer takes its snapshots in render
 * instead. Scene numbers on the entries decide which sounds the mixers release when a new scene
 * begins.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/audio/mixer.hpp"
#include "engine/audio/sound_file.hpp"
#include "engine/clock.hpp"
#include "engine/geometry.hpp"
#include "engine/log.hpp"

namespace parvaz {
namespace {

constexpr double min_pitch = 1.0 / 16;
constexpr double max_pitch = 10;

// These also turn NaN into something the device takes.
double usable_gain(double gain) {
  // A comparison with NaN is false, so NaN takes the same branch as a negative gain and becomes
  // silence. The pitch below relies on the same trick.
  return gain > 0 ? gain : 0;
}
double usable_pitch(double pitch) {
  return pitch > min_pitch ? std::min(pitch, max_pitch) : min_pitch;
}

struct Sound {
  std::string name;
  SoundFile file;
  double gain = 1;
  int times_played = 0;
  int used_in_scene = -1;  // played or preloaded; -1 while the device holds nothing of it
  bool reported_missing = false;

  bool readable() const { return file.seconds > 0; }
};

struct PlayingVoice {
  Voice handle;
  // Points into the map of sounds. An unordered_map keeps its elements in place when it grows, and
  // entries are not erased, so the pointer outlives the voice.
  const Sound* sound = nullptr;
  PlayOptions options;
  double position = 0;  // seconds into the sound
  double target_gain = 1;
  double fade_per_step = 0;
  bool paused = false;

  double gain() const { return options.gain * sound->gain; }
  // The small tolerance ends a sound whose summed steps fall just short of its length through
  // rounding. A looping voice ends only by being stopped or evicted.
  bool ended() const { return !options.loop && position >= sound->file.seconds - 1e-9; }

  void advance() {
    if (paused) return;
    options.gain = approach(options.gain, target_gain, fade_per_step);
    position += options.pitch * seconds_per_frame;
    // The remainder carries the overshoot into the next round, even when a short sound at high
    // pitch loops several times in one step. The length is above zero here because play refuses
    // unreadable sounds.
    if (options.loop) position = std::fmod(position, sound->file.seconds);
  }
};

}  // namespace

struct Audio::State {
  // Looks at the file the first time that a name comes up.
  Sound& sound(SoundName name) {
    // Keeps an entry for a missing file too, with a length of 0, so the disk is asked once per
    // name. A file added later goes unnoticed.
    const auto [found, is_new] = sounds.try_emplace(name.hash);
    Sound& entry = found->second;
    if (is_new && name) {
      entry.name = name.text;
      entry.file.path = directory + entry.name + ".ogg";
      entry.file.seconds = sound_file_seconds(entry.file.path).value_or(0);
    }
    return entry;
  }

  PlayingVoice* find(Voice handle) {
    const auto found = std::ranges::find(voices, handle, &PlayingVoice::handle);
    return found == voices.end() ? nullptr : &*found;
  }

  bool make_room(double priority) {
    if (voices.size() < max_voices) return true;
    // Takes the first of equal priorities, which is the oldest. When full with priorities 1, 1 and
    // 3 as the kinds present, a newcomer of 1 evicts the oldest 1, and a newcomer of 0 is refused.
    const auto weakest =
        std::ranges::min_element(voices, {}, [](const auto& voice) { return voice.options.priority; });
    if (weakest->options.priority > priority) return false;
    voices.erase(weakest);
    return true;
  }

  // The span views the shared `mixed` buffer, so it holds only until the next call.
  std::span<const MixedVoice> mix() {
    mixed.clear();
    for (const PlayingVoice& voice : voices) {
      mixed.push_back({voice.handle.id, &voice.sound->file, voice.position, voice.gain(), voice.options.pitch,
                       voice.options.loop, voice.paused});
    }
    return mixed;
  }

  std::string directory;
  std::unordered_map<std::uint64_t, Sound> sounds;
  std::vector<PlayingVoice> voices;  // oldest first
  std::vector<MixedVoice> mixed;
  std::uint64_t voices_started = 0;
  int scene = 0;
  // Last, because they point into `sounds`.
  std::optional<Mixer> loopback;
  std::optional<MixerThread> speakers;
};

Audio::Audio(const std::string& assets_directory, AudioOutput output) : state(std::make_unique<State>()) {
  state->directory = assets_directory + "/audio/";
  state->voices.reserve(max_voices);
  state->mixed.reserve(max_voices);
  if (output == AudioOutput::device) state->speakers.emplace();
  if (output == AudioOutput::loopback) state->loopback.emplace(Mixer::Target::loopback);
}

Audio::~Audio() = default;

Voice Audio::play(SoundName name, PlayOptions options) {
  if (!name) return {};
  Sound& sound = state->sound(name);
  // Counted before the checks below, so missing sounds and voices refused for lack of room count
  // as played.
  ++sound.times_played;
  // The maximum keeps the mark of a preload, which may already name the next scene.
  sound.used_in_scene = std::max(sound.used_in_scene, state->scene);
  if (!sound.readable()) {
    if (!sound.reported_missing) log_warning("[audio] no sound named {}", sound.name);
    sound.reported_missing = true;
    return {};
  }
  if (!state->make_room(options.priority)) return {};
  options.gain = usable_gain(options.gain);
  options.pitch = usable_pitch(options.pitch);
  const Voice handle{++state->voices_started};
  state->voices.push_back(
      {.handle = handle, .sound = &sound, .options = options, .target_gain = options.gain});
  return handle;
}

void Audio::stop(Voice voice) {
  std::erase_if(state->voices, [&](const PlayingVoice& playing) { return playing.handle == voice; });
}

void Audio::stop(SoundName name) {
  const Sound* sound = &state->sound(name);
  std::erase_if(state->voices, [&](const PlayingVoice& playing) { return playing.sound == sound; });
}

bool Audio::is_playing(Voice voice) const {
  return state->find(voice) != nullptr;
}

// Although const, the lookup may add an entry and read the file's length the first time a name
// comes up.
bool Audio::is_playing(SoundName name) const {
  return std::ranges::find(state->voices, &state->sound(name), &PlayingVoice::sound) != state->voices.end();
}

void Audio::set_gain(Voice voice, double gain, double fade_seconds) {
  PlayingVoice* playing = state->find(voice);
  if (!playing) return;
  playing->target_gain = usable_gain(gain);
  if (fade_seconds > 0) {
    // Spreads the change evenly over the steps: from 1 to 0 in half a second, each step takes off
    // 2 * seconds_per_frame. The gain itself moves later, in advance.
    playing->fade_per_step =
        std::abs(playing->target_gain - playing->options.gain) * seconds_per_frame / fade_seconds;
  } else {
    playing->options.gain = playing->target_gain;
  }
}

// Multiplies with each voice's own gain when the mix is built, so it also reaches voices already
// playing and leaves their fades alone.
void Audio::set_gain(SoundName name, double gain) {
  state->sound(name).gain = usable_gain(gain);
}

void Audio::set_pitch(Voice voice, double pitch) {
  if (PlayingVoice* playing = state->find(voice)) playing->options.pitch = usable_pitch(pitch);
}

double Audio::gain(Voice voice) const {
  const PlayingVoice* playing = state->find(voice);
  return playing ? playing->gain() : 0;
}

// Affects the voices present now; one started afterwards plays unpaused.
void Audio::pause_all() {
  for (PlayingVoice& voice : state->voices) voice.paused = true;
}

void Audio::resume_all() {
  for (PlayingVoice& voice : state->voices) voice.paused = false;
}

bool Audio::exists(SoundName name) const {
  return state->sound(name).readable();
}

std::vector<std::string> Audio::sound_names() const {
  std::vector<std::string> names;
  std::error_code absent;
  // With the error code, a directory that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(state->directory, absent)) {
    if (entry.path().extension() == ".ogg") names.push_back(entry.path().stem());
  }
  return names;
}

double Audio::length_seconds(SoundName name) const {
  return state->sound(name).file.seconds;
}

void Audio::preload(SoundName name) {
  Sound& sound = state->sound(name);
  sound.used_in_scene = std::max(sound.used_in_scene, state->scene + 1);  // for the next room too
  if (sound.readable() && state->speakers) state->speakers->preload(sound.file);
}

void Audio::begin_scene() {
  ++state->scene;
  // A sound preloaded in scene 4 is marked 5, so it survives the start of scene 5 and is released
  // at scene 6 unless played, playing or preloaded again.
  for (auto& [hash, sound] : state->sounds) {
    const bool playing =
        std::ranges::find(state->voices, &sound, &PlayingVoice::sound) != state->voices.end();
    // Renewing the mark first keeps the file of a voice that carries over, such as a loop, from
    // being released under it.
    if (playing) sound.used_in_scene = state->scene;
    if (sound.used_in_scene < 0 || sound.used_in_scene >= state->scene) continue;
    // Back to -1, so that later scenes skip this sound until it is played or preloaded again.
    sound.used_in_scene = -1;
    if (state->speakers && sound.readable()) state->speakers->release(sound.file);
    if (state->loopback && sound.readable()) state->loopback->release(sound.file);
  }
}

int Audio::sounds_held() const {
  return static_cast<int>(std::ranges::count_if(
      state->sounds, [](const auto& entry) { return entry.second.used_in_scene >= 0; }));
}

int Audio::sounds_decoded() const {
  return state->loopback ? static_cast<int>(state->loopback->decoded_count()) : 0;
}

void Audio::update() {
  // Published first, so that even a sound shorter than a step is heard.
  if (state->speakers) state->speakers->publish(state->mix());
  for (PlayingVoice& voice : state->voices) voice.advance();
  // Dropped only after advancing, so the next snapshot no longer holds a voice that reached its
  // end in this step.
  std::erase_if(state->voices, [](const PlayingVoice& voice) { return voice.ended(); });
}

int Audio::voice_count() const {
  return static_cast<int>(state->voices.size());
}

int Audio::times_played(SoundName name) const {
  return state->sound(name).times_played;
}

std::vector<std::string> Audio::missing_sounds() const {
  std::vector<std::string> names;
  for (const auto& [hash, sound] : state->sounds) {
    if (sound.reported_missing) names.push_back(sound.name);
  }
  std::ranges::sort(names);
  return names;
}

// Fills the buffer with silence first, which is all a caller gets without a loopback mixer. Voice
// positions do not move here; only update advances them.
void Audio::render(std::span<float> samples) {
  std::ranges::fill(samples, 0.0F);
  if (!state->loopback) return;
  constexpr std::size_t block = 2048;  // well within what a stream has queued
  // The last block may be shorter: 5000 samples render as 2048, 2048 and 904.
  for (std::size_t at = 0; at < samples.size(); at += block) {
    state->loopback->follow(state->mix());
    state->loopback->render(samples.subspan(at, std::min(block, samples.size() - at)));
  }
}

}  // namespace parvaz
