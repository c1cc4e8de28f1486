// The Baghdad operation, the widest room, at 1280 x 720: the test pilot flies it out over the city, where
// the fighting is, and every unit of the room is in play. Only the battle is measured, not the pilot's
// thinking.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/careful_pilot.hpp"
#include "engine/world/frame_renderer.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int flight_out_frames = 1500;  // from the runway to the city's edge
constexpr int measured_steps = 1000;     // over the city, while its targets stand
constexpr int tutorial_done = 7;
constexpr int operation_jet = 1;
constexpr int steps_between_drawings = 10;

class BaghdadRaid {
 public:
  BaghdadRaid() {
    game.state<Milestones>().tuto = tutorial_done;
    game.state<Fleet>().air_select = operation_jet;
    save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
    driver.open(Room::benhaet_room_baqdad);
    pilot.emplace(game);
    for (int frame = 0; frame < flight_out_frames; ++frame) {
      pilot->think();
      driver.step();
    }
  }

  void prepare_step() { pilot->think(); }

  void skip_to_next_drawing() {
    for (int frame = 1; frame < steps_between_drawings; ++frame) {
      pilot->think();
      driver.step();
    }
    pilot->think();
  }

  void report(benchmark::State& state) {
    double instances = 0;
    for ([[maybe_unused]] const Instance& each : game.world.all()) ++instances;
    state.counters["instances"] = instances;
    state.counters["targets"] = battle_state(game).no_anim;
    const Instance* jet = game.world.first(Kind::obj_airplane);
    state.counters["jet_x"] = jet ? jet->position.x : 0;
  }

  Driver driver{{.size = {1280, 720}, .offline = true}};

 private:
  Game& game = driver.game();
  std::optional<CarefulPilot> pilot;
};

void step_baghdad(benchmark::State& state) {
  BaghdadRaid raid;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    raid.prepare_step();
    state.ResumeTiming();
    const std::int64_t before = allocation_count();
    raid.driver.step();
    allocations += allocation_count() - before;
  }
  raid.report(state);
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  state.counters["times_real_time"] = {seconds_per_frame, benchmark::Counter::kIsIterationInvariantRate};
}

// From the step to the last pixel. Read its wall time: the driver fills the pixels on threads of its own.
void render_baghdad(benchmark::State& state) {
  BaghdadRaid raid;
  if (!raid.driver.draw()) {
    state.SkipWithError("this machine cannot draw");
    return;
  }
  for (int warm_up = 0; warm_up < 60; ++warm_up) {
    raid.skip_to_next_drawing();
    raid.driver.step();
    raid.driver.draw()->renderer.wait_for_device();
  }
  for (auto _ : state) {
    state.PauseTiming();
    raid.skip_to_next_drawing();
    state.ResumeTiming();
    raid.driver.step();
    raid.driver.draw()->renderer.wait_for_device();
  }
  raid.report(state);
  state.counters["draw_calls"] = raid.driver.draw()->renderer.statistics().draw_calls;
}

BENCHMARK(step_baghdad)->Name("step/baghdad")->Unit(benchmark::kMicrosecond)->Iterations(measured_steps);
BENCHMARK(render_baghdad)->Name("render/baghdad")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace parvaz
