// The cost of a battle step with hundreds of ground units driving, walking and firing over hills. Four times
// the units on four times the field must cost at most five times as much.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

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

// A field is made of stretches, each with one hill and as many units.
constexpr int stretch_length = 7000;
constexpr int stretch_units = 100;
constexpr int fight_frames = 20 * frames_per_second;  // before the units run out of rockets

constexpr Kind army[]{Kind::kamun_obj,      Kind::abrams_tank2,     Kind::nafarbar_obj,
                      Kind::tank_top1_obj,  Kind::tank_raket_1_obj, Kind::soljer_normal1,
                      Kind::pae_zed_terbar, Kind::tank_top_ter_obj2};

RoomPlan hills(Game& game, int stretches) {
  std::string terrain;
  for (int west = 0; west < stretches * stretch_length; west += stretch_length)
    terrain += fmt::format("[{}, 0], [{}, 200], [{}, 0],", west + 2000, west + 3000, west + 5000);
  const TemporaryDirectory folder;
  replace_file(
      folder.file("hills.toml"),
      fmt::format(
          "template = 'battle'\nlandscape = 'desert'\nstart = 'air'\nsize = [{}, 1300]\nterrain = [{}]",
          stretches * stretch_length, terrain));
  return read_room(folder.path(), "hills", game.world.registry, game.sprites);
}

void deploy(Game& game, int stretches) {
  World& world = game.world;
  world.open(Room::proving_ground, hills(game, stretches));
  const Battlefield field{world.room_plan()};
  const auto place = [&](Kind kind, double x) { world.spawn(kind, {x, field.ground_at(x)}); };
  const double length = world.room_size().x;
  place(Kind::com_obj, 100);
  place(Kind::back_obj, length - 100);
  for (int i = 0; i < stretches * stretch_units; ++i)
    place(army[static_cast<std::size_t>(i) % std::size(army)], game.random.real(300, length - 300));
}

// The jet is carried to and fro over the whole field, to draw every unit's fire, and cannot be shot down.
void step_crowd(benchmark::State& state) {
  const int stretches = static_cast<int>(state.range(0));
  Driver driver{{.offline = true}};
  Game& game = driver.game();
  double instances = 0;
  for (int frame = 0; auto _ : state) {
    if (frame++ % fight_frames == 0) {
      state.PauseTiming();
      deploy(game, stretches);
      state.ResumeTiming();
    }
    PlayerAircraft& jet = *player_jet(game.world);
    jet.position = {game.world.room_size().x * (0.5 + 0.4 * std::sin(frame / 200.0)), 600};
    jet.joon = 10000;
    battle_state(game).sokht = 100;
    game.step();
  }
  for ([[maybe_unused]] const Instance& instance : game.world.all()) ++instances;
  state.counters["instances"] = instances;
}
BENCHMARK(step_crowd)->Name("step/crowd")->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parvaz
