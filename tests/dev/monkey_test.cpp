/*
 * Checks the two ways the monkey finds trouble: faults seen in a single frame, and resources that
 * stay behind from tour to tour. The first test plants two faults and runs the monkey. The second
 * takes one census after each leak and hands the whole series to faults_over_time.
 */
#include "dev/monkey/monkey.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "battle/battle_state.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/monkey/soundness.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/renderer.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "tests/support/baked_sprites.hpp"

namespace parvaz {
namespace {

TEST(Monkey, StopsAtTheFirstFaultAndSaysWhere) {
  Driver driver{{.offline = true}};
  driver.game().state<Wallet>().coin1 = -5;
  driver.game().sprites.get(SpriteName{"unheard_of"});
  std::ostringstream journal;
  // Both faults belong to the same frame, so both are listed before the run of 1000 frames is cut
  // short.
  const std::vector<std::string> expected{"frame 1, room831: coin1 is -5",
                                          "frame 1, room831: missing sprite unheard_of"};
  EXPECT_EQ(run_monkey(driver, 1000, journal).faults, expected);
}

TEST(Monkey, NoticesWhatIsLeftBehind) {
  std::vector<char> hoard;
  RenderStatistics drawn;
  const std::pair<std::string_view, std::function<void(Game&)>> leaks[]{
      {"live targets", [](Game& game) { ++battle_state(game).no_anim; }},
      {"particle systems", [](Game& game) { game.particles.create(); }},
      {"texture pages", [&](Game&) { drawn.pages_in_memory = 1; }},
      {"voices", [](Game& game) { game.audio.play("jet_fly_sound"_sound, {.loop = true}); }},
      {"bytes of memory", [&](Game&) { hoard.resize(hoard.size() + (4 << 20)); }}};
  for (const auto& [what, leak] : leaks) {
    Driver driver{{.offline = true}};
    std::vector<Census> censuses;
    // The leaks write to drawn by reference, so it is cleared or the texture page would show up in
    // later cases.
    drawn = {};
    for (int tour = 0; tour < 6; ++tour) {
      leak(driver.game());
      censuses.emplace_back(driver.game(), drawn);
    }
    const std::vector<std::string> faults = faults_over_time(censuses);
    ASSERT_EQ(faults.size(), 1u) << what;
    EXPECT_TRUE(faults[0].starts_with(what)) << faults[0];
  }
}

}  // namespace
}  // namespace parvaz
