// Whole frames of the campaign's screens at 1280 x 720, with every level won.
#include <benchmark/benchmark.h>

#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "engine/input/input.hpp"
#include "engine/world/frame_renderer.hpp"

namespace parvaz {
namespace {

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
  for (int frame = 0; frame < settling_frames; ++frame) {
    if (frame < notches_out) game.input.turn_wheel(-1);
    driver.step();
  }
  if (!driver.draw()) return state.SkipWithError("this machine cannot draw");
  for ([[maybe_unused]] auto iteration : state) {
    driver.step();
    Renderer& renderer = driver.draw()->renderer;
    renderer.read_pixels();
    state.counters["draw_calls"] = renderer.statistics().draw_calls;
    state.counters["triangles"] = renderer.statistics().triangles;
  }
}

void in_milliseconds(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(campaign_screen, chapters, Room::chapter_choose_room, 0)->Apply(in_milliseconds);
BENCHMARK_CAPTURE(campaign_screen, map, Room::room_chapter_1_levels, 0)->Apply(in_milliseconds);
BENCHMARK_CAPTURE(campaign_screen, whole_map, Room::room_chapter_1_levels, 20)->Apply(in_milliseconds);

}  // namespace
}  // namespace parvaz
