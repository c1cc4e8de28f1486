#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/mixer.hpp"
#include "engine/clock.hpp"

namespace parvaz {
namespace {

// Sine waves of 440 Hz: half a second in mono, and nine seconds in stereo, which is long enough to be
// streamed.
constexpr SoundName tone{"tone"};
constexpr SoundName long_tone{"long_tone"};

int steps_until_silent(Audio& audio, Voice voice) {
  int steps = 0;
  for (; audio.is_playing(voice) && steps < 1000; ++steps) audio.update();
  return steps;
}

class Loopback : public testing::Test {
 protected:
  struct Heard {
    double loudness = 0;
    double hertz = 0;
  };

  // Lets some steps pass and measures the left channel in the last five.
  Heard listen(int steps = 8) {
    std::vector<float> step(2 * Audio::loopback_rate / frames_per_second);
    std::vector<float> left;
    for (; steps > 0; --steps) {
      audio.render(step);
      audio.update();
      for (std::size_t i = 0; steps <= 5 && i < step.size(); i += 2) left.push_back(step[i]);
    }
    double energy = 0;
    double rises = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
      energy += left[i] * left[i];
      rises += left[i - 1] < 0 && left[i] >= 0;
    }
    const auto count = static_cast<double>(left.size());
    return {std::sqrt(energy / count), rises * Audio::loopback_rate / count};
  }

  static constexpr double silence = 1e-4;
  Audio audio{TEST_SOUNDS, AudioOutput::loopback};
};

TEST(Audio, WhatPlaysIsKeptInGameTimeWithEveryOutput) {
  for (const AudioOutput output : {AudioOutput::none, AudioOutput::loopback, AudioOutput::device}) {
    Audio audio(TEST_SOUNDS, output);
    EXPECT_EQ(steps_until_silent(audio, audio.play(tone)), 30);
    EXPECT_EQ(steps_until_silent(audio, audio.play(tone, {.pitch = 2})), 15);
    EXPECT_EQ(steps_until_silent(audio, audio.play(long_tone, {.gain = 0})), 540);
    EXPECT_EQ(steps_until_silent(audio, audio.play(tone, {.loop = true})), 1000);
    audio.stop(tone);
    EXPECT_FALSE(audio.is_playing(tone));
  }
}

TEST(Audio, WithAllVoicesInUseTheOldestOfTheLowestPriorityGivesWay) {
  Audio audio(TEST_SOUNDS, AudioOutput::none);
  const Voice music = audio.play(long_tone, {.priority = 10});
  const Voice oldest = audio.play(tone, {.priority = 5});
  for (std::size_t i = 2; i < Audio::max_voices; ++i) audio.play(tone, {.priority = 5});
  EXPECT_FALSE(audio.play(tone, {.priority = 4}));
  EXPECT_TRUE(audio.play(tone, {.priority = 5}));
  EXPECT_FALSE(audio.is_playing(oldest));
  EXPECT_TRUE(audio.is_playing(music));
}

TEST(Audio, AMissingSoundGivesNoVoiceAndIsListed) {
  Audio audio(TEST_SOUNDS, AudioOutput::none);
  EXPECT_FALSE(audio.play(SoundName("absent")));
  EXPECT_FALSE(audio.play({}));
  EXPECT_EQ(audio.missing_sounds(), std::vector<std::string>{"absent"});
}

TEST_F(Loopback, GainsMultiplyMayExceedOneAndZeroIsSilent) {
  const Voice voice = audio.play(tone, {.loop = true});
  const double full = listen().loudness;
  EXPECT_GT(full, 0.05);
  audio.set_gain(voice, 2);
  EXPECT_NEAR(listen().loudness / full, 2, 0.1);
  audio.set_gain(tone, 0.25);
  EXPECT_NEAR(listen().loudness / full, 0.5, 0.05);
  audio.set_gain(voice, 0, 0.5);
  EXPECT_GT(listen(15).loudness, full / 5);
  EXPECT_LT(listen(25).loudness, silence);
}

TEST_F(Loopback, PitchPauseAndStopAreHeard) {
  const Voice voice = audio.play(tone, {.pitch = 0.5});
  EXPECT_NEAR(listen().hertz, 220, 15);
  audio.pause_all();
  EXPECT_LT(listen(120).loudness, silence);
  audio.resume_all();
  audio.set_pitch(voice, 1);
  EXPECT_NEAR(listen().hertz, 440, 15);
  audio.stop(voice);
  EXPECT_LT(listen().loudness, silence);
}

TEST_F(Loopback, AStreamPlaysToItsEndOrLoops) {
  audio.play(long_tone);
  EXPECT_NEAR(listen(535).hertz, 440, 15);
  EXPECT_LT(listen(20).loudness, silence);
  audio.play(long_tone, {.loop = true});
  EXPECT_GT(listen(700).loudness, 0.05);
}

// A sound that has ended is let go at the change of room, and decoded again when it plays; one preloaded for
// the next room is kept into it, even if it plays before the change; one that plays on through the changes is
// kept and heard.
TEST_F(Loopback, TheSoundsOfEarlierRoomsAreLetGoUnlessTheyPlayOnOrComeNext) {
  audio.play(tone);
  listen(40);
  audio.begin_scene();
  EXPECT_EQ(audio.sounds_held(), 0);
  audio.play(tone);
  EXPECT_GT(listen().loudness, 0.05);
  listen(40);

  audio.preload(tone);
  audio.play(tone);
  listen(40);
  audio.begin_scene();
  EXPECT_EQ(audio.sounds_held(), 1);
  audio.begin_scene();
  EXPECT_EQ(audio.sounds_held(), 0);

  audio.play(tone, {.loop = true});
  EXPECT_GT(listen().loudness, 0.05);
  for (int room = 0; room < 3; ++room) audio.begin_scene();
  EXPECT_EQ(audio.sounds_held(), 1);
  EXPECT_GT(listen(60).loudness, 0.05);
}

// A sound let go of at the change of room while its source had not yet been stopped, as when the room's end
// stops it in the same step, is let go as soon as the source has gone; one that plays again meanwhile stays.
TEST_F(Loopback, ASoundLetGoOfWhileItsSourceStillHoldsItGoesOnceTheSourceHasGone) {
  audio.play(tone);
  listen(5);
  audio.stop(tone);
  audio.begin_scene();
  listen(2);
  EXPECT_EQ(audio.sounds_decoded(), 0);

  audio.play(tone);
  listen(5);
  audio.stop(tone);
  audio.begin_scene();
  audio.play(tone);
  EXPECT_GT(listen().loudness, 0.05);
  EXPECT_EQ(audio.sounds_decoded(), 1);
}

// With no device to play them, sources would never finish, and a sound that rang out would stay decoded for
// good; so nothing is decoded at all. The speakers' audio is not started here, which leaves them without one.
TEST(Mixer, WithoutSpeakersHoldsNoSound) {
  const SoundFile tone_file{std::string(TEST_SOUNDS) + "/audio/tone.ogg", 0.5};
  Mixer mixer(Mixer::Target::speakers);
  mixer.preload(tone_file);
  for (const double position : {0.0, 0.25, 0.49}) {
    const MixedVoice voice{.id = 1, .file = &tone_file, .position = position};
    mixer.follow(std::span(&voice, 1));
  }
  mixer.follow({});
  mixer.release(tone_file);
  EXPECT_EQ(mixer.decoded_count(), 0U);
}

}  // namespace
}  // namespace parvaz
