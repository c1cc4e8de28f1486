// The hangar at 1280 x 720, stepped, drawn and read back.
#include <benchmark/benchmark.h>

#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "engine/world/frame_renderer.hpp"
#include "hangar/catalog/hangar_layout.hpp"

namespace parvaz {
namespace {

// At its busiest the pilot talks behind an open popup.
void hangar_screen(benchmark::State& state, bool busiest) {
  const HangarLayout layout{{1920, 1080}};
  Driver driver{{.size = {1280, 720}, .offline = true}};
  driver.open(Room::buy_jet_room);
  if (busiest) {
    driver.tap(layout.pilot_button.centre());
    driver.tap(layout.specs_button.centre());
  }
  driver.step(90);
  if (!driver.draw()) return state.SkipWithError("this machine cannot draw");
  for ([[maybe_unused]] auto iteration : state) {
    driver.step();
    driver.draw()->renderer.read_pixels();
  }
  state.counters["draw_calls"] = driver.draw()->renderer.statistics().draw_calls;
  state.counters["triangles"] = driver.draw()->renderer.statistics().triangles;
}

BENCHMARK_CAPTURE(hangar_screen, at_rest, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(hangar_screen, busiest, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace parvaz
