/*
 * Animates the small lights and streaks behind the menus. The light is driven by two timers and a
 * goal for its opacity: one timer opens a round and starts the rest, the end of the rest sets the
 * goal, and the step moves towards it until the round is over. The streaks need no timers and turn
 * round at the limits in their table row.
 */
#include "core/ui/decorations.hpp"

#include "core/kinds.hpp"
#include "engine/random.hpp"
#include "engine/world/registry.hpp"

namespace parvaz {
namespace {

// Rests, brightens fully, dims to a level chosen anew each time, and rests again.
class TwinklingLight final : public Instance {
 public:
  explicit TwinklingLight(const Spawn& spawn) : Instance(spawn) {
    sprite = "menu_light"_sprite;
    alpha = random.real(0.2, 1);
    new_round.start(10);
  }

 private:
  static constexpr double fade_step = 0.01;  // opacity a frame

  void begin_round() {
    floor = random.real(0.1, 1);
    rest.start(random.whole(10, 50));
  }

  void on_step() override {
    if (!goal) return;
    alpha = approach(alpha, *goal, fade_step);
    // Needs `approach` to land exactly on the goal. Climbing from 0.2 to 1 takes about 80 frames.
    if (alpha != *goal) return;
    // A goal above the floor means the light was brightening, so it now dims; otherwise the round
    // is done.
    if (*goal > floor) {
      goal = floor;
    } else {
      goal.reset();
      new_round.start(1);
    }
  }

  double floor = 1;
  std::optional<double> goal;
  Timer rest{*this, [this] { goal = 1; }};
  Timer new_round{*this, [this] { begin_round(); }};
};

struct StreakRow {
  Kind kind;
  double left;
  double right;
  double first_speed;  // pixels a frame
};

constexpr StreakRow streak_rows[]{
    {Kind::line_move_ui, 25, 231, 2},
    {Kind::line_move_ui2, 656, 782, -2},
};

// A flickering streak that glides to and fro.
class GlidingStreak final : public Instance {
 public:
  GlidingStreak(const Spawn& spawn, const StreakRow& streak) : Instance(spawn), row(streak) {
    sprite = "menu_streak"_sprite;
    depth = -505;
    set_speed_x(row.first_speed);
  }

 private:
  void on_step() override {
    // Sets the direction instead of flipping it, so a streak that is still beyond its limit in the
    // next step does not turn back outwards.
    if (position.x >= row.right) set_speed_x(-std::abs(row.first_speed));
    if (position.x <= row.left) set_speed_x(std::abs(row.first_speed));
    alpha = random.real();
    scale.x = random.real(0.5, 1);
  }

  // Refers to the static table, which outlives the streaks.
  const StreakRow& row;
};

}  // namespace

void register_decorations(Registry& registry) {
  registry.add<TwinklingLight>(Kind::light_object_buy);
  registry.add_rows<GlidingStreak>(streak_rows);
}

}  // namespace parvaz
