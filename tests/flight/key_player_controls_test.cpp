// How the on-screen controls look to a player on keys or the mouse, and once a finger has touched the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/battle_state.hpp"
#include "dev/driver.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/frame_renderer.hpp"
#include "flight/cockpit/cockpit_layout.hpp"
#include "flight/displays/status_layout.hpp"
#include "tests/support/battle_scripts.hpp"

namespace parvaz {
namespace {

// The mean difference of the three colours, over the pixels within 6 of the point.
double difference(const Image& one, const Image& other, Vec2 gui_point, double pixels_per_unit) {
  const Vec2 at = gui_point * pixels_per_unit;
  int sum = 0, pixels = 0;
  for (int y = static_cast<int>(at.y) - 6; y <= static_cast<int>(at.y) + 6; ++y) {
    for (int x = static_cast<int>(at.x) - 6; x <= static_cast<int>(at.x) + 6; ++x, ++pixels) {
      const std::uint8_t* a = one.pixel(x, y);
      const std::uint8_t* b = other.pixel(x, y);
      sum += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
  }
  return static_cast<double>(sum) / pixels;
}

// The field shows through the stick, the weapon buttons and the lever that keys replace; the first touch
// brings them back whole, where they were.
TEST(KeyPlayerControls, TheFieldShowsThroughUntilAFingerTouches) {
  Driver driver({.size = {1280, 720}, .offline = true});
  if (!driver.draw()) GTEST_SKIP() << "this machine cannot draw";
  ASSERT_EQ(run_battle_script(driver, std::string{first_level_in_the_air} + "wait 30\n"), "");
  Game& game = driver.game();
  const Vec2 gui = game.screen.gui_size();
  const Image by_keys = driver.draw()->renderer.read_pixels();
  game.input.note_real_touch();
  const Image by_touch = driver.draw()->renderer.read_pixels();
  const double pixels_per_unit = by_keys.height / gui.y;

  const struct {
    const char* control;
    Vec2 at;
  } controls[]{{"stick knob", battle_state(game).stick_knob},
               {"gun", button_place(CockpitButton::gun, gui).centre},
               {"rocket", button_place(CockpitButton::rocket, gui).centre},
               {"lever", lever_place(gui).point_of(1)}};
  for (const auto& [control, at] : controls) {
    EXPECT_GT(difference(by_keys, by_touch, at, pixels_per_unit), 30) << control;
  }
  // The field itself is drawn as before.
  EXPECT_LT(difference(by_keys, by_touch, gui / 2, pixels_per_unit), 3);
}

// The brightest channel of the pixels within 8 units of the point, as GUI units.
int brightest(const Image& image, Vec2 gui_point, double pixels_per_unit) {
  const Vec2 at = gui_point * pixels_per_unit;
  const int reach = static_cast<int>(8 * pixels_per_unit);
  int most = 0;
  for (int y = static_cast<int>(at.y) - reach; y <= static_cast<int>(at.y) + reach; ++y) {
    for (int x = static_cast<int>(at.x) - reach; x <= static_cast<int>(at.x) + reach; ++x) {
      const std::uint8_t* pixel = image.pixel(x, y);
      most = std::max({most, int{pixel[0]}, int{pixel[1]}, int{pixel[2]}});
    }
  }
  return most;
}

// A base battle cannot be paused, so its pause button is drawn out of use: the bars of its symbol, light
// where a pause is offered, are dimmed.
TEST(KeyPlayerControls, ABaseBattlesPauseButtonIsDrawnOutOfUse) {
  const auto pause_symbol = [](bool base_battle) {
    Driver driver({.size = {1280, 720}, .offline = !base_battle});
    if (!driver.draw()) return -1;
    const std::string into = base_battle ? base_attack_under_way : first_level_in_the_air;
    EXPECT_EQ(run_battle_script(driver, into + "wait 60\n"), "");
    const Image picture = driver.draw()->renderer.read_pixels();
    const Vec2 gui = driver.game().screen.gui_size();
    return brightest(picture, StatusLayout{gui}.pause.centre(), picture.height / gui.y);
  };
  const int offered = pause_symbol(false);
  if (offered < 0) GTEST_SKIP() << "this machine cannot draw";
  EXPECT_GT(offered, 200);
  EXPECT_LT(pause_symbol(true), 160);
}

}  // namespace
}  // namespace parvaz
