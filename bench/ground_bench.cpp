// The cost of a battle step with hundreds of ground units driving, walking and firing over hills.
#include <benchmark/benchmark.h>

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/rooms.hpp"
#include "dev/driver.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/room_file.hpp"
#include "engine/world/world.hpp"
#include "ground/terrain/battlefield.hpp"

namespace parvaz {
namespace {

// Steps a battle on one fixed hilly field with 0, 40 or 400 extra ground units; the run with none
// shows what the field and the jet cost by themselves. The field is written to a temporary room
// file and read back as a plan, and units are then placed on its ground.
constexpr std::string_view hills = R"(
  template = 'battle'
  size = [30000, 1300]
  landscape = 'desert'
  start = 'air'
  terrain = [[2000, 0], [3000, 200], [5000, 0], [11000, 0], [12500, 300], [15000, 40], [21000, 150], [23000, 0]])";

constexpr Kind army[]{Kind::kamun_obj,      Kind::abrams_tank2,     Kind::nafarbar_obj,
                      Kind::tank_top1_obj,  Kind::tank_raket_1_obj, Kind::soljer_normal1,
                      Kind::pae_zed_terbar, Kind::tank_top_ter_obj2};

void step_ground_units(benchmark::State& state) {
  Driver driver{{.offline = true}};
  Game& game = driver.game();
  World& world = game.world;
  const TemporaryDirectory folder;
  replace_file(folder.file("hills.toml"), hills);
  world.open(Room::level1_room, read_room(folder.path(), "hills", world.registry, game.sprites));

  // Built from the opened room's plan, so it must follow world.open.
  const Battlefield field{world.room_plan()};
  world.spawn(Kind::com_obj, {100, field.ground_at(100)});
  world.spawn(Kind::back_obj, {26500, field.ground_at(26500)});
  for (std::size_t i = 0; i < static_cast<std::size_t>(state.range(0)); ++i) {
    const double x = game.random.real(200, 26000);
    // Taking the kinds in turn keeps the mix equal: 40 units are five of each of the eight kinds,
    // 400 are fifty.
    world.spawn(army[i % std::size(army)], {x, field.ground_at(x)});
  }
  // This reference is used for the whole run, so the jet must survive it; its values are set again
  // before each step.
  PlayerAircraft& jet = *player_jet(world);
  for (auto _ : state) {
    jet.position = {14000, 500};
    jet.joon = 10000;
    battle_state(game).sokht = 100;
    game.step();
  }
  state.counters["vehicles"] = world.count(Kind::abrams_obj1);
}
// The fixed iteration count makes every size cover the same stretch of the battle.
BENCHMARK(step_ground_units)
    ->Name("step/ground_units")
    ->Arg(0)
    ->Arg(40)
    ->Arg(400)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parvaz
