// Timing whole frames of a screen: stepped, drawn and read back.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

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

// The processor time of the whole process, the GL driver's threads included. Other work on the machine
// stretches it far less than the time by the clock, so it tells a change in the renderer from a busy moment.
class ProcessTime {
 public:
  void start() { started = now(); }
  void stop() { total += now() - started; }
  // In milliseconds a frame.
  void report(benchmark::State& state) const {
    state.counters["process_ms"] = {total * 1000, benchmark::Counter::kAvgIterations};
  }

 private:
  static double now() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }

  double started = 0;
  double total = 0;
};

// By the clock, with the processor time of all the renderer's threads beside it.
inline void in_milliseconds(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

}  // namespace parvaz
