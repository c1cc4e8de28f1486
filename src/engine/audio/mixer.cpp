#include "engine/audio/mixer.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <list>
#include <map>
#include <set>

#include "engine/audio/audio.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/audio/sound_file.hpp"
#include "engine/log.hpp"

namespace parvaz {
namespace {

constexpr double stream_from_seconds = 8;
constexpr std::size_t stream_buffer_samples = 16384;
constexpr double max_gain = 8;
// The device runs a little behind the game. A voice this near its start is played from the start, and one
// this near its end is left to ring out.
constexpr double slack_seconds = 0.12;
constexpr std::chrono::milliseconds longest_nap{25};

void fill_buffer(ALuint buffer, const SoundDecoder& decoder, std::span<const std::int16_t> samples) {
  alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), decoder.rate());
}

ALint source_value(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

// A long sound, decoded a little ahead of the source that plays it.
class Stream {
 public:
  Stream(const MixedVoice& voice, double from_seconds) : decoder(voice.file->path), loop(voice.loop) {
    decoder.seek(from_seconds);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    spare.assign(buffers.begin(), buffers.end());
  }
  ~Stream() { alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data()); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // True when the source has something left to play.
  bool feed(ALuint source) {
    for (ALint played = source_value(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
    }
    std::array<std::int16_t, stream_buffer_samples> samples;
    while (!spare.empty()) {
      std::size_t count = decoder.read(samples);
      if (count == 0 && loop) {
        decoder.seek(0);
        count = decoder.read(samples);
      }
      if (count == 0) break;
      fill_buffer(spare.back(), decoder, std::span(samples).first(count));
      alSourceQueueBuffers(source, 1, &spare.back());
      spare.pop_back();
    }
    return spare.size() < buffers.size();
  }

 private:
  SoundDecoder decoder;
  bool loop;
  std::array<ALuint, 4> buffers{};
  std::vector<ALuint> spare;
};

// One OpenAL source, following one voice.
class Channel {
 public:
  // Streams the sound when `buffer` is 0.
  Channel(const MixedVoice& first, ALuint buffer) : voice(first) {
    const double from_seconds = voice.position > slack_seconds ? voice.position : 0;
    alGenSources(1, &source);
    alSourcef(source, AL_MAX_GAIN, max_gain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes to the speakers as it was mixed
    if (buffer == 0) {
      stream = std::make_unique<Stream>(voice, from_seconds);
    } else {
      alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcei(source, AL_LOOPING, voice.loop);
      alSourcef(source, AL_SEC_OFFSET, static_cast<float>(from_seconds));
    }
  }
  ~Channel() { alDeleteSources(1, &source); }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  std::uint64_t id() const { return voice.id; }

  void follow(const MixedVoice& latest) {
    voice = latest;
    alSourcef(source, AL_GAIN, static_cast<float>(std::min(voice.gain, max_gain)));
    alSourcef(source, AL_PITCH, static_cast<float>(voice.pitch));
    const bool stream_has_more = stream && stream->feed(source);
    const ALint state = source_value(source, AL_SOURCE_STATE);
    if (voice.paused) {
      if (state == AL_PLAYING) alSourcePause(source);
    } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && stream_has_more)) {
      alSourcePlay(source);
    }
  }

  // Asked once the voice is gone: it ran out rather than being stopped, and its tail is still sounding.
  bool ringing_out() const {
    return !voice.loop && voice.file->seconds - voice.position <= slack_seconds * voice.pitch &&
           source_value(source, AL_SOURCE_STATE) == AL_PLAYING;
  }

 private:
  MixedVoice voice;
  ALuint source = 0;
  std::unique_ptr<Stream> stream;
};

}  // namespace

// Both targets mix on a loopback device, so that every sample passes the master bus's limiter; the speakers
// take the limited mix on SDL's audio thread. OpenAL's own limiter stays off: it holds the mix at full scale.
struct Mixer::Output {
  explicit Output(Target target) : limiter(Audio::loopback_rate) {
    device = alcLoopbackOpenDeviceSOFT(nullptr);
    const ALCint attributes[]{ALC_HRTF_SOFT,
                              ALC_FALSE,
                              ALC_OUTPUT_LIMITER_SOFT,
                              ALC_FALSE,
                              ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              Audio::loopback_rate,
                              0};
    if (device) context = alcCreateContext(device, attributes);
    if (context && target == Target::speakers) open_speakers();
    if (!context || (target == Target::speakers && speakers == 0)) {
      log_warning("[audio] no sound device; the game stays silent");
      // Nothing would ever render it: its sources would stay playing, and hold every sound they were given.
      close();
    }
  }

  void close() {
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
  }

  // The audio subsystem is started by `MixerThread`, on the thread that starts the others.
  void open_speakers() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = Audio::loopback_rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = speaker_block_frames;
    wanted.callback = [](void* output, Uint8* stream, int bytes) {
      static_cast<Output*>(output)->render(
          {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
    };
    wanted.userdata = this;
    speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (speakers != 0) SDL_PauseAudioDevice(speakers, 0);
  }

  // Interleaved stereo, limited.
  void render(std::span<float> samples) {
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    limiter.apply(samples);
  }

  ~Output() {
    if (speakers != 0) SDL_CloseAudioDevice(speakers);  // no callback runs after this
    if (make_current()) {
      channels.clear();
      for (const auto& decoded : buffers) alDeleteBuffers(1, &decoded.second);
      alcSetThreadContext(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // Per thread, not per process: two games in one process each have their own context.
  bool make_current() const { return context && alcSetThreadContext(context); }

  // 0 for a sound that is streamed.
  ALuint buffer_of(const SoundFile& file) {
    if (file.seconds >= stream_from_seconds) return 0;
    releasing.erase(&file);  // wanted again after all
    ALuint& buffer = buffers[&file];
    if (buffer == 0) {
      SoundDecoder decoder(file.path);
      if (!decoder.is_open()) log_warning("[audio] cannot decode {}", file.path);
      std::vector<std::int16_t> samples(decoder.total_samples());
      samples.resize(decoder.read(samples));
      alGenBuffers(1, &buffer);
      fill_buffer(buffer, decoder, samples);
    }
    return buffer;
  }

  // A buffer that a source still plays, which the device refuses to delete, goes once that source has gone.
  void release(const SoundFile& file) {
    if (!delete_buffer(file)) releasing.insert(&file);
  }

  // Whether nothing of the file is decoded any more.
  bool delete_buffer(const SoundFile& file) {
    const auto decoded = buffers.find(&file);
    if (decoded == buffers.end()) return true;
    alGetError();
    alDeleteBuffers(1, &decoded->second);
    if (alGetError() != AL_NO_ERROR) return false;
    buffers.erase(decoded);
    return true;
  }

  void retry_releases() {
    std::erase_if(releasing, [this](const SoundFile* file) { return delete_buffer(*file); });
  }

  static constexpr Uint16 speaker_block_frames = 1024;

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  SDL_AudioDeviceID speakers = 0;
  Limiter limiter;
  std::map<const SoundFile*, ALuint> buffers;
  std::set<const SoundFile*> releasing;  // let go of while a source still played them
  std::list<Channel> channels;
};

Mixer::Mixer(Target target) : output(std::make_unique<Output>(target)) {}

Mixer::~Mixer() = default;

void Mixer::follow(std::span<const MixedVoice> voices) {
  if (!output->make_current()) return;
  auto& channels = output->channels;
  channels.remove_if([&](const Channel& channel) {
    return std::ranges::find(voices, channel.id(), &MixedVoice::id) == voices.end() && !channel.ringing_out();
  });
  for (const MixedVoice& voice : voices) {
    const auto found = std::ranges::find(channels, voice.id, &Channel::id);
    Channel& channel =
        found != channels.end() ? *found : channels.emplace_back(voice, output->buffer_of(*voice.file));
    channel.follow(voice);
  }
  output->retry_releases();
}

void Mixer::preload(const SoundFile& file) {
  if (output->make_current()) output->buffer_of(file);
}

void Mixer::release(const SoundFile& file) {
  if (output->make_current()) output->release(file);
}

std::size_t Mixer::decoded_count() const {
  return output->buffers.size();
}

void Mixer::render(std::span<float> samples) {
  if (output->context) output->render(samples);
}

MixerThread::MixerThread() : sdl_audio(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0), thread([this] { run(); }) {}

MixerThread::~MixerThread() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_one();
  thread.join();
  if (sdl_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerThread::publish(std::span<const MixedVoice> voices) {
  const std::lock_guard lock(mutex);
  latest.assign(voices.begin(), voices.end());
  changed.notify_one();
}

void MixerThread::preload(const SoundFile& file) {
  const std::lock_guard lock(mutex);
  to_preload.push_back(&file);
}

void MixerThread::release(const SoundFile& file) {
  const std::lock_guard lock(mutex);
  std::erase(to_preload, &file);
  to_release.push_back(&file);
}

void MixerThread::run() {
  {
    Mixer mixer(Mixer::Target::speakers);
    std::vector<MixedVoice> voices;
    std::vector<const SoundFile*> released;
    std::unique_lock lock(mutex);
    while (!stopping) {
      voices = latest;
      const SoundFile* next_preload = nullptr;  // one a round, so that new voices never wait long
      if (!to_preload.empty()) {
        next_preload = to_preload.back();
        to_preload.pop_back();
      }
      released.swap(to_release);
      lock.unlock();
      mixer.follow(voices);
      for (const SoundFile* file : released) mixer.release(*file);
      released.clear();
      if (next_preload) mixer.preload(*next_preload);
      lock.lock();
      if (!stopping) changed.wait_for(lock, longest_nap);
    }
  }
  // This thread is not one of SDL's own, so what its calls left with SDL (an error's text) is let go here.
  SDL_TLSCleanup();
}

}  // namespace parvaz
