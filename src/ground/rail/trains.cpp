// The enemy's two trains: a locomotive that runs east along the ground and drags a chain of wagons, each
// wagon dragging the next. Trains do not fire. Every member can be shot to pieces on its own, and a burning
// one lets go of the rest of the train behind it.
#include <cmath>
#include <optional>
#include <vector>

#include "battle/view_bounds.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/effects/wreck_fire.hpp"

namespace parvaz {
namespace {

constexpr double coupling = 185;        // pixels from one member's origin to the next one's
constexpr double settling_speed = 0.5;  // pixels a frame, down onto the ground
constexpr double dropping_speed = 10;   // a locomotive's, at first
constexpr double rocket_damage = 20;
constexpr int counted_after = 3;  // frames
constexpr double battered_below = 60;
constexpr Vec2 gate_offset{80, -316};  // of the landing gate that the armoured train carries
constexpr double gate_angle = -90;
constexpr Spread fresh_joon{100, 150};

constexpr KillReward locomotive_reward{.counter = KillCounter::a_car_des, .coins = 21, .coin2 = -6};

// Frames of every member's sprite: four turns of the wheels, whole and then battered, and the wreck.
constexpr int wheel_frames = 4;
constexpr int battered_frames = wheel_frames;
constexpr int wreck_frame = 2 * wheel_frames;
constexpr double wheel_turn = 9;  // pixels of travel between two wheel frames

enum class Role { locomotive, wagon };

struct TrainRow {
  Kind kind;
  std::vector<SpriteName> looks;  // it takes one at random
  std::optional<Kind> next;       // the wagon that it makes and drags
  Role role = Role::wagon;
  std::vector<HitRule> hits;
  std::optional<double> joon;  // otherwise a fresh one
  double speed = 0;            // pixels a frame east
  bool counted = false;
  bool wraps = false;         // at the far end it comes round to the west again
  double ground_push = 1;     // pixels up from the ground, each frame of touching it
  bool landing_gate = false;  // it carries one
  bool heard_when_withheld = false;

  double burning_below() const { return role == Role::locomotive ? 25 : 15; }
};

// ---- The rows ----

HitRule zone(double damage) {
  return {Kind::ex5_obj, damage};
}

const HitRule rocket{Kind::racket_obj, rocket_damage, Hitter::explodes};

const std::vector<SpriteName> freight_wagons{"tran2_sp"_sprite, "tran3_sp"_sprite, "tran4_sp"_sprite,
                                             "tran5_sp"_sprite};

TrainRow freight_wagon(Kind kind, std::optional<Kind> next, double zone_damage = 1, bool rockets = true) {
  std::vector<HitRule> hits{zone(zone_damage)};
  if (rockets) hits.push_back(rocket);
  return {.kind = kind, .looks = freight_wagons, .next = next, .hits = std::move(hits)};
}

TrainRow military_wagon(Kind kind, SpriteName look, std::optional<Kind> next, double zone_damage = 1) {
  return {.kind = kind, .looks = {look}, .next = next, .hits = {zone(zone_damage), rocket}};
}

// clang-format off
const TrainRow trains[]{
    {.kind = Kind::obj_tran1, .looks = {"freight_locomotive"_sprite}, .next = Kind::obj_tran2,
     .role = Role::locomotive, .hits = {zone(1), rocket}, .speed = 5, .counted = true, .wraps = true},
    freight_wagon(Kind::obj_tran2, Kind::obj_tran3, 2),
    freight_wagon(Kind::obj_tran3, Kind::obj_tran4, 1, false),
    freight_wagon(Kind::obj_tran4, Kind::obj_tran5),
    [] {
      TrainRow row = freight_wagon(Kind::obj_tran5, Kind::obj_tran6);
      row.heard_when_withheld = true;
      return row;
    }(),
    freight_wagon(Kind::obj_tran6, {}),

    {.kind = Kind::obj_tran11049, .looks = {"armoured_locomotive"_sprite}, .next = Kind::obj_tran21050,
     .role = Role::locomotive, .hits = {zone(1), rocket}, .joon = 100, .speed = 3, .ground_push = 4,
     .landing_gate = true},
    military_wagon(Kind::obj_tran21050, "tank_flatcar"_sprite, Kind::obj_tran41051, 2),
    military_wagon(Kind::obj_tran41051, "missile_flatcar"_sprite, Kind::obj_tran241),
    military_wagon(Kind::obj_tran241, "armoured_wagon"_sprite, Kind::obj_tran35),
    military_wagon(Kind::obj_tran35, "fuel_wagon"_sprite, {}),
};
// clang-format on

// ---- The members ----

// A locomotive or a wagon. Each makes its successor where it stands, and puts it behind itself every frame
// for as long as it is not burning. A member that is gone or burning leaves the rest of the train where it
// last put it.
class TrainCar final : public Target, public SweepExempt {
 public:
  TrainCar(const Spawn& spawn, const TrainRow& train_row)
      : Target(spawn, pick_look(spawn, train_row), ground_depth + 201,
               {train_row.joon.value_or(fresh_joon.draw(spawn.game.random))}),
        row(train_row) {
    take_hits(row.hits);
    if (row.role == Role::locomotive) {
      set_speed_y(dropping_speed);
      on_contact(Kind::t2_obj, [this](Instance&) {
        position.y -= row.ground_push;
        set_speed_y(0);
      });
    }
    if (row.counted) count_after(counted_after);
    if (row.landing_gate) {
      gate = world.spawn(Kind::frod_obj, position);
      if (Instance* marker = gate.get()) marker->angle = gate_angle;
    }
    if (row.next) {
      if (auto* wagon = as<TrainCar>(world.spawn(*row.next, position))) {
        wagon->pulled_by = this;
        successor = wagon;
      }
    }
  }

  // A wagon that its train still drags may come round beyond the west end of the battle with it.
  bool exempt_from_sweep() const override {
    const TrainCar* leader = pulled_by.get();
    return leader && !leader->burning();
  }

 private:
  static SpriteName pick_look(const Spawn& spawn, const TrainRow& row) {
    return row.looks.size() == 1 ? row.looks.front() : spawn.game.random.pick(row.looks);
  }

  bool burning() const { return joon < row.burning_below(); }

  void on_step() override {
    row.role == Role::locomotive ? run() : follow();
    show_wear();
  }

  void run() {
    if (row.wraps && position.x > wrap_beyond()) position.x = wrap_to;
    if (Instance* marker = gate.get()) marker->position = position + gate_offset;
    drag_successor();
    if (!inactive(game)) {
      if (joon < 0) return destroy();
      if (burning()) {
        smoke();
      } else {
        position.x += row.speed;
      }
    }
    position.y += settling_speed;
  }

  void follow() {
    if (inactive(game)) return;
    if (joon < 0) return destroy();
    if (burning()) return smoke();
    drag_successor();
  }

  void drag_successor() const {
    if (TrainCar* wagon = successor.get()) wagon->position = position - Vec2{coupling, 0};
  }

  // Black smoke, over the flames of the load.
  void smoke() {
    const double size = game.cosmetic_random.pick({0.0, 0.1, 0.3});
    game.particles.effect(Effect::smoke_up, position + smoke_offset, size, black, EffectLayer::above);
    if (enemy_fx_ok(game, position)) fx_burst(game, Fx::wreck_fire, position + fire_offset);
  }

  // The wheels turn with the distance that it covers, wherever that comes from.
  void show_wear() {
    const int turn = static_cast<int>(std::floor(position.x / wheel_turn)) % wheel_frames;
    frame = (turn + wheel_frames) % wheel_frames + (joon < battered_below ? battered_frames : 0);
  }

  void on_destroy() override {
    if (WreckFire* fire = get_destro(game)) fire->ignite(position + smoke_offset, WreckFire::usual_life);
    leave_ruin(sprite, wreck_frame);
    enemy_blast(game, position);
    const BattleState& battle = battle_state(game);
    if (!battle.hack_danger || row.heard_when_withheld) play_wreck_sound(game);
    if (battle.hack_danger || row.role != Role::locomotive) return;
    pay(locomotive_reward);
    game.state<Wallet>().coin2 += locomotive_reward.coin2;
  }

  // Just past the east end of the battle, so that a train in a field narrower than the bases' comes round
  // before the camera's sweep takes it for gone: 19300 in the bases' field, 19200 wide.
  double wrap_beyond() const { return world.room_size().x + wrap_margin; }
  static constexpr double wrap_margin = 100;
  static constexpr double wrap_to = -160;
  static constexpr Vec2 smoke_offset{0, -30};
  static constexpr Vec2 fire_offset{0, -40};

  const TrainRow& row;
  Handle<TrainCar> successor;
  Handle<TrainCar> pulled_by;
  Handle<> gate;
};

}  // namespace

void register_trains(Registry& registry) {
  registry.add_rows<TrainCar>(trains);
}

}  // namespace parvaz
