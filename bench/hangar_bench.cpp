// The hangar and the avatar picker at 1280 x 720, stepped, drawn and read back.
#include "core/rooms.hpp"
#include "frame_timing.hpp"
#include "hangar/catalog/hangar_layout.hpp"

namespace parvaz {
namespace {

constexpr int settling_frames = 90;

// At its busiest the pilot talks behind an open popup.
void hangar_screen(benchmark::State& state, bool busiest) {
  const HangarLayout layout{{1920, 1080}};
  Driver driver{{.size = {1280, 720}, .offline = true}};
  driver.open(Room::buy_jet_room);
  if (busiest) {
    driver.tap(layout.pilot_button.centre());
    driver.tap(layout.specs_button.centre());
  }
  driver.step(settling_frames);
  measure_frames(state, driver);
}

void avatar_picker(benchmark::State& state) {
  Driver driver{{.size = {1280, 720}, .offline = true}};
  driver.open(Room::select_profile_room);
  driver.step(settling_frames);
  measure_frames(state, driver);
}

BENCHMARK_CAPTURE(hangar_screen, at_rest, false)->Apply(in_milliseconds);
BENCHMARK_CAPTURE(hangar_screen, busiest, true)->Apply(in_milliseconds);
BENCHMARK(avatar_picker)->Apply(in_milliseconds);

}  // namespace
}  // namespace parvaz
