// The balance of the mix as a player hears it at the default volumes: the game is recorded from its
// loopback output while it plays the menu and a battle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/rooms.hpp"
#include "core/settings.hpp"
#include "dev/driver.hpp"
#include "engine/audio/audio.hpp"
#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int block_frames = 24;  // 0.4 s
constexpr double silence_db = -70;

// The loudness of a recording in dB of full scale: the energy of its 0.4-second blocks, leaving out those
// that are silent, as a meter of programme loudness does.
double loudness(const std::vector<float>& stereo) {
  const std::size_t block = 2 * Audio::loopback_rate / frames_per_second * block_frames;
  double energy = 0;
  int counted = 0;
  for (std::size_t start = 0; start + block <= stereo.size(); start += block) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) sum += double{stereo[i]} * stereo[i];
    const double mean = sum / static_cast<double>(block);
    if (10 * std::log10(mean + 1e-20) < silence_db) continue;
    energy += mean;
    ++counted;
  }
  return counted == 0 ? silence_db : 10 * std::log10(energy / counted);
}

class SoundMix : public testing::Test {
 protected:
  // Steps, keeping what was heard after the first `settle` frames.
  std::vector<float> record(int frames, int settle, const std::function<void(int)>& play = {}) {
    std::vector<float> heard;
    std::vector<float> step(2 * Audio::loopback_rate / frames_per_second);
    for (int frame = 0; frame < settle + frames; ++frame) {
      if (play) play(frame);
      driver.step();
      driver.game().audio.render(step);
      if (frame >= settle) heard.insert(heard.end(), step.begin(), step.end());
    }
    return heard;
  }

  // A sortie in the first level: take-off, the gun, a bomb and rockets over the targets.
  std::vector<float> battle() {
    driver.game().world.go_to(Room::level1_room);
    Input& input = driver.game().input;
    return record(20 * frames_per_second, 60, [&input](int frame) {
      const auto press = [&input, frame](int at, Key key) {
        if (frame == at) input.key_down(key);
        if (frame == at + 2) input.key_up(key);
      };
      press(60, Key::enter);
      if (frame == 400) input.key_down(Key::left);
      if (frame == 440) input.key_up(Key::left);
      if (frame > 500 && frame % 90 == 0) input.key_down(Key::space);
      if (frame > 500 && frame % 90 == 45) input.key_up(Key::space);
      for (const int at : {620, 760, 900, 1040}) press(at, Key::z);
      for (const int at : {680, 820, 960, 1100}) press(at, Key::x);
    });
  }

  Driver driver{{.offline = true, .record_sound = true}};
  Settings& settings = driver.game().state<Settings>();
};

TEST_F(SoundMix, MusicSitsALittleUnderTheEffects) {
  driver.game().world.go_to(Room::room4);
  const double menu_music = loudness(record(12 * frames_per_second, 3 * frames_per_second));

  settings.music_vulom = 0;
  const double effects = loudness(battle());
  settings = {};
  settings.sound_vulom = 0;
  const double battle_music = loudness(battle());

  RecordProperty("menu_music_db", std::to_string(menu_music));
  RecordProperty("battle_effects_db", std::to_string(effects));
  RecordProperty("battle_music_db", std::to_string(battle_music));
  std::printf("menu music %.1f dB, battle music %.1f dB, battle effects %.1f dB\n", menu_music, battle_music,
              effects);
  for (const double music : {menu_music, battle_music}) {
    EXPECT_LT(music, effects);
    EXPECT_GE(music, effects - 6);
  }
}

}  // namespace
}  // namespace parvaz
