// Whole frames of the campaign's screens at 1280 x 720, with every level won.
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "engine/input/input.hpp"
#include "frame_timing.hpp"

namespace parvaz {
namespace {

// Each run starts its own game, passes the loading screen, gives every level record full stars and
// only then opens the screen. The shared timing loop takes over once the screen has settled.
constexpr int settling_frames = 120;

void campaign_screen(benchmark::State& state, Room room, int notches_out) {
  Driver driver{{.size = {1280, 720}, .offline = true}};
  Game& game = driver.game();
  driver.step(8 * frames_per_second);  // past the loading screen
  Progress& progress = game.state<Progress>();
  for (LevelRecord& level : progress.levels) level.stars = {3, 3, 3};
  progress.sub_score = progress.sub_score_recalc_local();

  driver.open(room);
  driver.step(settling_frames);
  // At most one notch is turned per frame, so notches_out must stay within settling_frames: 20
  // notches use frames 0 to 19 and leave 100 to settle.
  for (int frame = 0; frame < settling_frames; ++frame) {
    if (frame < notches_out) game.input.turn_wheel(-1);
    driver.step();
  }
  measure_frames(state, driver);
}

BENCHMARK_CAPTURE(campaign_screen, chapters, Room::chapter_choose_room, 0)->Apply(in_milliseconds);
BENCHMARK_CAPTURE(campaign_screen, map, Room::room_chapter_1_levels, 0)->Apply(in_milliseconds);
BENCHMARK_CAPTURE(campaign_screen, whole_map, Room::room_chapter_1_levels, 20)->Apply(in_milliseconds);

}  // namespace
}  // namespace parvaz
