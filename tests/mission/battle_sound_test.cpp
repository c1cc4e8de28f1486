// What is heard of a battle, recorded from the game's loopback output.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "battle/battle_state.hpp"
#include "dev/script.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "tests/support/battle_scripts.hpp"
#include "tests/support/game_test.hpp"

namespace parvaz {
namespace {

// Where a sample of 16 bits can go no further.
constexpr double full_scale = 32767.0 / 32768;

struct Heard {
  double loudest = 0;
  int at_full_scale = 0;
};

class BattleSound : public testing::Test {
 protected:
  // Steps, listening; `play` acts before each step.
  Heard listen(int frames, const std::function<void(int)>& play = {}) {
    std::vector<float> step(2 * Audio::loopback_rate / frames_per_second);
    Heard heard;
    for (int frame = 0; frame < frames; ++frame) {
      if (play) play(frame);
      driver.step();
      driver.game().audio.render(step);
      for (const float sample : step) {
        heard.loudest = std::max(heard.loudest, double{std::abs(sample)});
        heard.at_full_scale += std::abs(sample) >= full_scale;
      }
    }
    return heard;
  }

  void run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out, errors;
    ASSERT_EQ(run_script(driver, script, out, errors), ScriptResult::passed) << errors.str();
  }

  Driver driver{{.record_sound = true}};
};

// Explosions on top of each other, over the engine and the music, never reach full scale.
TEST_F(BattleSound, ABusyBattleNeverClips) {
  run(R"(room level25_room
wait 35
key enter down
wait 1
key enter up
until tekup 1
set obj_airplane.joon 100000
)");
  World& world = driver.game().world;
  const Heard heard = listen(20 * frames_per_second, [&](int frame) {
    const Vec2 centre = world.view.centre();
    if (frame % 12 == 0) world.spawn(Kind::ex_sky_raket1, centre + Vec2{(frame % 5) * 60.0 - 120, 100});
    if (frame % 30 == 0) world.spawn(Kind::big_bomb, centre + Vec2{0, -200});
    if (frame % 20 == 0) world.spawn(Kind::ex_sky_raket2, centre + Vec2{-(frame % 7) * 40.0, 200});
  });
  RecordProperty("loudest", std::to_string(heard.loudest));
  EXPECT_GT(heard.loudest, 0.5);
  EXPECT_EQ(heard.at_full_scale, 0);
  EXPECT_LE(heard.loudest, Limiter::ceiling + 1e-6);
}

// A base battle cannot be paused, and neither the pause keys nor the pause button's place change anything:
// its sound plays on with its clock.
TEST_F(BattleSound, ABaseAttackPlaysOnThroughEveryRequestToPause) {
  run(base_attack_under_way);
  Game& game = driver.game();
  const auto request = [&](int way) {
    if (way == 2) return driver.tap({game.screen.gui_size().x - 96, 78});
    const Key key = way == 0 ? Key::p : Key::back;
    game.input.key_down(key);
    driver.step();
    game.input.key_up(key);
  };
  for (int way = 0; way < 3; ++way) {
    request(way);
    for (int block = 0; block < 10; ++block) {
      EXPECT_GT(listen(frames_per_second / 2).loudest, 0.01) << "way " << way << ", block " << block;
    }
    EXPECT_FALSE(game.world.exists(Kind::puse_kadr));
    EXPECT_FALSE(inactive(game));
  }
}

}  // namespace
}  // namespace parvaz
