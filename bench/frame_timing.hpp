// Timing whole frames of a screen: stepped, drawn and read back.
#pragma once

#include <benchmark/benchmark.h>

#include "dev/driver.hpp"
#include "engine/world/frame_renderer.hpp"

namespace parvaz {

inline void measure_frames(benchmark::State& state, Driver& driver) {
  if (!driver.draw()) return state.SkipWithError("this machine cannot draw");
  for ([[maybe_unused]] auto iteration : state) {
    driver.step();
    Renderer& renderer = driver.draw()->renderer;
    renderer.read_pixels();
    state.counters["draw_calls"] = renderer.statistics().draw_calls;
    state.counters["triangles"] = renderer.statistics().triangles;
  }
}

// By the clock, with the processor time of all the renderer's threads beside it.
inline void in_milliseconds(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

}  // namespace parvaz
