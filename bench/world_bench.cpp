// The cost of a step must grow with the number of instances, not with its square.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "engine/game.hpp"
#include "engine/game_setup.hpp"
#include "engine/storage/files.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

// Steps a field of drifting bodies whose area grows with their number, so that crowding stays the
// same and the sizes can be compared. Each body adds its contacts to one counter owned by the
// benchmark, which is cleared after the warm-up.
constexpr Kind body{0};
constexpr std::string_view names[] = {"body"};
constexpr double area_each = 80 * 80;  // px²

// Drifts round a square field and counts its contacts.
class Body final : public Instance {
 public:
  Body(const Spawn& spawn, double field_side, std::int64_t& contact_count)
      : Instance(spawn), side(field_side) {
    set_mask({-12, -12, 12, 12});
    set_heading(random.real(360));
    set_speed(random.real(1, 6));
    // Captured by reference, so the counter must outlive the stepping.
    on_contact(body, [&contact_count](Instance&) { ++contact_count; });
  }

 private:
  void on_step() override {
    // Adding the side first keeps the remainder from going negative: on a side of 2000, -3 becomes
    // 1997 and 2003 becomes 3.
    position = {std::fmod(position.x + side, side), std::fmod(position.y + side, side)};
  }

  double side;
};

void step_moving_bodies(benchmark::State& state) {
  const TemporaryDirectory folder;
  const Registry registry{names, {}, names};
  Game game{registry, {.data_directory = folder.path(), .save_key = "bench"}};
  // 500 bodies get a side of about 1789 px and 2000 get about 3578, four times the area.
  const double side = std::sqrt(area_each * static_cast<double>(state.range(0)));
  std::int64_t contacts = 0;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    game.world.create<Body>(body, {game.random.real(side), game.random.real(side)}, side, contacts);
  }
  for (int warm_up = 0; warm_up < 600; ++warm_up) game.step();

  contacts = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = allocation_count();
    game.step();
    allocations += allocation_count() - before;
  }
  state.counters["contacts"] = {static_cast<double>(contacts), benchmark::Counter::kAvgIterations};
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(step_moving_bodies)->Name("step/instances")->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parvaz
