// An endless battle ten minutes on, in its widest field at 1280 x 720. The test pilot flies it, and a lost
// jet is replaced for coins, as a player may, so that the battle reaches its later bands with their crowd.
// Only the battle is measured, not the pilot's thinking.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "battle/battle_state.hpp"
#include "campaign/endless/endless_controller.hpp"
#include "core/kinds.hpp"
#include "core/milestones.hpp"
#include "core/rooms.hpp"
#include "core/wallet.hpp"
#include "dev/driver.hpp"
#include "dev/pilot/careful_pilot.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/frame_renderer.hpp"
#include "engine/world/world.hpp"
#include "frame_timing.hpp"
#include "mission/overlay/overlay.hpp"

namespace parvaz {
namespace {

constexpr int battle_age_frames = 10 * 60 * frames_per_second;
constexpr int tutorial_done = 7;
constexpr int plenty_of_coins = 1'000'000;
constexpr int steps_between_drawings = 10;

class LongEndlessBattle {
 public:
  LongEndlessBattle() {
    game.state<Milestones>().tuto = tutorial_done;
    driver.open(Room::benhaet_room_6);
    pilot.emplace(game);
    for (int frame = 0; frame < battle_age_frames; ++frame) {
      prepare_step();
      driver.step();
    }
  }

  // All of the next frame but its step: the pilot's hands, and a tap on the offer to continue.
  void prepare_step() {
    auto* offer = game.world.first<Overlay>(Kind::viseo_obj);
    if (offer && offer->takes_input()) {
      game.state<Wallet>().coin1 = plenty_of_coins;
      if (const auto place = offer->layout().place_of(OverlayAction::coin, game.screen.gui_size())) {
        driver.tap(*place);
      }
    }
    pilot->think();
  }

  void skip_to_next_drawing() {
    for (int frame = 1; frame < steps_between_drawings; ++frame) {
      prepare_step();
      driver.step();
    }
    prepare_step();
  }

  void report(benchmark::State& state) {
    const auto* controller = game.world.first<EndlessController>(Kind::creat_anime);
    state.counters["clock"] = controller ? controller->progress() : 0;
    state.counters["targets"] = battle_state(game).no_anim;
  }

  Driver driver{{.size = {1280, 720}, .offline = true}};

 private:
  Game& game = driver.game();
  std::optional<CarefulPilot> pilot;
};

void step_endless(benchmark::State& state) {
  LongEndlessBattle battle;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.prepare_step();
    state.ResumeTiming();
    const std::int64_t before = allocation_count();
    battle.driver.step();
    allocations += allocation_count() - before;
  }
  battle.report(state);
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
  state.counters["times_real_time"] = {seconds_per_frame, benchmark::Counter::kIsIterationInvariantRate};
}

// From the step to the last pixel. Read its wall time: the driver fills the pixels on threads of its own.
void render_endless(benchmark::State& state) {
  LongEndlessBattle battle;
  if (!battle.driver.draw()) {
    state.SkipWithError("this machine cannot draw");
    return;
  }
  for (int warm_up = 0; warm_up < 60; ++warm_up) {
    battle.skip_to_next_drawing();
    battle.driver.step();
    battle.driver.draw()->renderer.wait_for_device();
  }
  ProcessTime process;
  for (auto _ : state) {
    state.PauseTiming();
    battle.skip_to_next_drawing();
    state.ResumeTiming();
    process.start();
    battle.driver.step();
    battle.driver.draw()->renderer.wait_for_device();
    process.stop();
  }
  battle.report(state);
  process.report(state);
  state.counters["draw_calls"] = battle.driver.draw()->renderer.statistics().draw_calls;
}

BENCHMARK(step_endless)->Name("step/endless")->Unit(benchmark::kMicrosecond);
BENCHMARK(render_endless)->Name("render/endless")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace parvaz
