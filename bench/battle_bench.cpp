// Level 10 and the campaign's largest level at their hardest, flown by the test pilot at 1280 x 720. Only the
// fighting is measured: not the take-off, the way home or the pilot's thinking.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "allocations.hpp"
#include "battle/battle_state.hpp"
#include "core/fleet.hpp"
#include "core/level_catalog.hpp"
#include "core/milestones.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/careful_pilot.hpp"
#include "engine/platform/paths.hpp"
#include "engine/world/frame_renderer.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "frame_timing.hpp"

namespace parvaz {
namespace {

constexpr int way_out_frames = 7 * frames_per_second;
constexpr int longest_fight_frames = 40 * frames_per_second;
constexpr int tutorial_done = 7;
// Drawings are this many steps apart, so that a short run sees all of the fight.
constexpr int steps_between_drawings = 10;

// A fight that starts again whenever it is decided.
class EndlessFight {
 public:
  explicit EndlessFight(Room fought) : room(fought) {
    const JetConfig& jet = jet_config_or_starter(0);
    for (const JetWeapon& weapon : jet.weapons)
      game.state<Fleet>()[jet].levels[weapon.key] = weapon.max_level;
    save_all_aircraft(game);
    game.state<Progress>().hard_level = difficulty_count;
    game.state<Milestones>().tuto = tutorial_done;
    take_off();
  }

  bool decided() {
    return frames > longest_fight_frames || !player_jet(game.world) || battle_state(game).no_anim == 0;
  }

  // All of the next frame but its step.
  void prepare_step() {
    if (decided()) take_off();
    pilot->think();
    ++frames;
  }

  void skip_to_next_drawing() {
    for (int frame = 1; frame < steps_between_drawings && !decided(); ++frame) {
      prepare_step();
      driver.step();
    }
    prepare_step();
  }

  void label(benchmark::State& state) { state.SetLabel(std::string{game.world.registry.name(room)}); }

  Driver driver{{.size = {1280, 720}, .offline = true}};

 private:
  void take_off() {
    pilot.reset();
    driver.open(room);
    pilot.emplace(game);
    for (int frame = 0; frame < way_out_frames; ++frame) {
      pilot->think();
      driver.step();
    }
    frames = 0;
  }

  Room room;
  Game& game = driver.game();
  std::optional<CarefulPilot> pilot;
  int frames = 0;
};

// Draws one whole fight, which loads its pages and compiles its shaders. False if this machine cannot draw.
bool rehearse(benchmark::State& state, EndlessFight& fight) {
  int most_calls = 0;
  while (!fight.decided()) {
    fight.skip_to_next_drawing();
    fight.driver.step();
    FrameRenderer* drawn = fight.driver.draw();
    if (!drawn) {
      state.SkipWithError("this machine cannot draw");
      return false;
    }
    drawn->renderer.wait_for_device();
    most_calls = std::max(most_calls, drawn->renderer.statistics().draw_calls);
  }
  state.counters["draw_calls"] = most_calls;
  return true;
}

Room tenth_level() {
  return Room::level10_room;
}

// The level with the largest field, and of two as large the one that places more; read from the rooms, so
// that it is the largest of the campaign however it grows.
Room largest_level() {
  static const Room largest = [] {
    Driver reader{{.offline = true}};
    const Game& game = reader.game();
    std::tuple<double, std::size_t, Room> best{0, 0, Room::level1_room};
    for (int level = 1; level <= level_count && game.world.is_built(level_room(level)); ++level) {
      const Room room = level_room(level);
      const RoomPlan plan = read_room(assets_directory() + "/rooms", game.world.registry.name(room),
                                      game.world.registry, game.sprites);
      best = std::max(best, {plan.size.x * plan.size.y, plan.placements.size(), room});
    }
    return std::get<Room>(best);
  }();
  return largest;
}

void step_level(benchmark::State& state, Room (*fought)()) {
  EndlessFight fight{fought()};
  fight.label(state);
  std::int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fight.prepare_step();
    state.ResumeTiming();
    const std::int64_t before = allocation_count();
    fight.driver.step();
    allocations += allocation_count() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  state.counters["times_real_time"] = {seconds_per_frame, benchmark::Counter::kIsIterationInvariantRate};
}

// Until the last draw call has been issued.
void draw_level10(benchmark::State& state) {
  EndlessFight fight{Room::level10_room};
  if (!rehearse(state, fight)) return;
  FrameRenderer& frames = *fight.driver.draw();
  std::int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    frames.renderer.wait_for_device();
    fight.skip_to_next_drawing();
    fight.driver.step();
    state.ResumeTiming();
    const std::int64_t before = allocation_count();
    frames.draw();
    allocations += allocation_count() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

// From the step to the last pixel. Read its wall time: the driver fills the pixels on threads of its own.
void render_level(benchmark::State& state, Room (*fought)()) {
  EndlessFight fight{fought()};
  fight.label(state);
  if (!rehearse(state, fight)) return;
  ProcessTime process;
  for (auto _ : state) {
    state.PauseTiming();
    fight.skip_to_next_drawing();
    state.ResumeTiming();
    process.start();
    fight.driver.step();
    fight.driver.draw()->renderer.wait_for_device();
    process.stop();
  }
  process.report(state);
}

BENCHMARK_CAPTURE(step_level, level10, tenth_level)->Name("step/level10")->Unit(benchmark::kMicrosecond);
BENCHMARK(draw_level10)->Name("draw/level10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(render_level, level10, tenth_level)->Name("render/level10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(step_level, largest_level, largest_level)
    ->Name("step/largest_level")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(render_level, largest_level, largest_level)
    ->Name("render/largest_level")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parvaz
