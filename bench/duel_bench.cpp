// The cost of a step of the duel: the player's jet and five fighters over both teams' bases, sites and
// crates. It must run at a hundred times real time or better, that is under 167 µs a step.
#include <benchmark/benchmark.h>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "duel/matchmaking.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int battle_frames = 60 * frames_per_second;  // then it starts again

void start_duel(Driver& driver) {
  Game& game = driver.game();
  DuelRecords& records = game.state<DuelRecords>();
  records.vs_opponent =
      Opponent{.name = "Viper",
               .aircraft_id = 6,
               .level = 6,
               .difficulty = 3,
               .wingmen = {{.name = "Wolf", .aircraft_id = 5}, {.name = "Raven", .aircraft_id = 7}}};
  records.vs_wingman_1 = PlayerWingman{.name = Label{"یار کمکی ۱"}, .aircraft_id = 6};
  records.vs_wingman_2 = PlayerWingman{.name = Label{"یار کمکی ۲"}, .aircraft_id = 8};
  driver.open(Room::level1_room_online);
}

// The jet sweeps to and fro high over the field, where it cannot be shot down, while the fighters fight.
void step_duel(benchmark::State& state) {
  Driver driver{{.offline = true}};
  Game& game = driver.game();
  int fighters = 0;
  for (int frame = 0; auto _ : state) {
    const bool decided = game.world.exists(Kind::win_obj1) || game.world.exists(Kind::game_over_plan);
    if (frame++ % battle_frames == 0 || decided) {
      state.PauseTiming();
      start_duel(driver);
      fighters = game.world.count(Kind::anim1air);
      state.ResumeTiming();
    }
    if (PlayerAircraft* jet = player_jet(game.world)) {
      jet->position = {game.world.room_size().x * (0.5 + 0.4 * std::sin(frame / 300.0)), 700};
      jet->joon = 10000;
      battle_state(game).sokht = 100;
    }
    game.step();
  }
  state.counters["fighters"] = fighters;
  state.counters["real_time"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / frames_per_second, benchmark::Counter::kIsRate);
}
BENCHMARK(step_duel)->Name("step/duel")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parvaz
