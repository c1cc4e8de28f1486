// The vehicles that fight back.
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/air_defence/turret.hpp"
#include "ground/common/difficulty.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/register_ground.hpp"
#include "ground/vehicles/vehicle.hpp"

namespace parvaz {
namespace {

// One kind of rocket that a tank launches. The figures are those of the easy difficulty.
struct RocketRack {
  Kind rocket;
  // Added as it stands to the tank's position, so neither facing nor lean moves the point where a
  // rocket appears.
  Vec2 exit;        // from the tank's origin
  Spread range;     // pixels, drawn for each try
  // `launch` adds the tuning's cap to it: with 4 here and a cap of 1, a rocket may still go up
  // while four are in the room.
  int live_limit;   // on such rockets in the room, whoever fired them
  int first_delay;  // frames
  Spread reload;    // frames
};

constexpr RocketRack rail_rack{Kind::character_ract_obj, {0, -40}, {490, 800}, 4, 1, {20, 85}};
constexpr RocketRack box_rack{Kind::tank_raket2_ter_obj, {0, -40}, {500, 900}, 4, 5, {20, 85}};
constexpr RocketRack vertical_rack{Kind::roct_air_n, {0, -60}, {1400}, 3, 300, {300, 900}};

constexpr double vertical_rack_least_joon = 5;
constexpr Color launch_flare = rgb(0xFFA040);

// Launches rockets at the jet, even while play is frozen. Once it burns, only its vertical tubes still work.
class RocketTank final : public Vehicle {
 public:
  RocketTank(const Spawn& spawn, const VehicleRow& vehicle_row) : Vehicle(spawn, vehicle_row) {
    homing_reload.start(homing_rack().first_delay);
    if (has_box()) vertical_reload.start(vertical_rack.first_delay);
  }

 private:
  bool has_box() const { return row.arms == VehicleArms::mixed_rockets; }
  const RocketRack& homing_rack() const { return has_box() ? box_rack : rail_rack; }

  void fire_homing() {
    // Leaving without a reload ends the chain of homing launches, as nothing else starts this
    // timer again.
    if (joon < burning_joon) return;
    if (launch(homing_rack())) show_launch();
    // A try that fails reloads as well, so a jet out of range is tried again only after a whole
    // reload.
    reload(homing_reload, homing_rack());
  }

  void fire_vertical() {
    // Burning does not stop these tubes. At 5 points or fewer a try launches nothing, but the
    // timer goes on.
    if (joon > vertical_rack_least_joon) launch(vertical_rack);
    reload(vertical_reload, vertical_rack);
  }

  bool launch(const RocketRack& rack) {
    // The range is drawn anew for each try, which makes the edge of the reach uneven: with a
    // tuning factor of 1, a jet 600 pixels away is in reach on a draw of 700 and out of reach on
    // 550. The count and the endless check run only once the range test has passed.
    const bool fires = world.gap_to(*this, Kind::obj_airplane) < rack.range.draw(random) * tuning.range &&
                       world.count(rack.rocket) < rack.live_limit + tuning.cap &&
                       endless_fire_ok(game, ShotClass::missile, position);
    if (fires) world.spawn(rack.rocket, position + rack.exit);
    return fires;
  }

  void reload(Timer& timer, const RocketRack& rack) { timer.start(rack.reload.draw(random) * tuning.fire_t); }

  // Called for homing launches only. The boxed tank gets a sound and the other a flare, each
  // behind its own gate; a closed gate drops the effect, not the rocket.
  void show_launch() {
    if (has_box()) {
      if (enemy_gate(game, Gate::launch)) play_rocket_sound(game);
    } else if (enemy_gate(game, Gate::flare)) {
      game.particles.effect(Effect::flare, position + rail_rack.exit, effect_size::small, launch_flare,
                            EffectLayer::below);
    }
  }

  // Chosen when the tank is created, so it keeps the column of the difficulty it began with.
  const VehicleTuning& tuning = veh_cfg[difficulty_column(game)];
  Timer homing_reload{*this, [this] { fire_homing(); }};
  Timer vertical_reload{*this, [this] { fire_vertical(); }};
};

// Carries a cannon, and perhaps two machine guns, until it is nearly burnt out.
class GunTank final : public Vehicle {
 public:
  GunTank(const Spawn& spawn, const VehicleRow& vehicle_row) : Vehicle(spawn, vehicle_row) {
    // A tank with only a cannon fills the first seat and leaves the other two empty, which is why
    // `on_end_step` asks `taken()`.
    const std::size_t guns = row.arms == VehicleArms::cannon ? 1 : seats.size();
    for (std::size_t i = 0; i < guns; ++i) seats[i].mount(places[i].gun, offset_of(places[i].pivot));
  }

 private:
  struct Place {
    Kind gun;
    Vec2 pivot;  // in the picture
  };
  // Seat and place share an index, and the cannon must stay first because the cannon-only tank
  // mounts just that entry.
  static constexpr Place places[]{{Kind::tank_top1_1_obj, {0, -30}},
                                  {Kind::ter_bar_tank1_1_obj, {-9, -41}},
                                  {Kind::ter_bar_tank1_1_obj, {7, -41}}};
  static constexpr double disarmed_joon = 30;

  void on_step() override {
    // This lies below the 40 points at which the tank catches fire, so a burning tank keeps its
    // guns for a while: from 36 points, six points at six frames each.
    if (joon > disarmed_joon) return;
    for (const TurretSeat& seat : seats) seat.clear();
  }

  void on_end_step() override {
    // The base step comes first because it changes the facing and the lean that `offset_of` reads;
    // the other way round, the guns would trail the hull by a frame.
    Vehicle::on_end_step();
    for (std::size_t i = 0; i < seats.size(); ++i) {
      if (seats[i].taken()) seats[i].carry(offset_of(places[i].pivot));
    }
  }

  std::array<TurretSeat, 3> seats{TurretSeat{*this}, TurretSeat{*this}, TurretSeat{*this}};
};

}  // namespace

void register_vehicles(Registry& registry) {
  for (const VehicleRow& row : vehicle_rows()) {
    switch (row.arms) {
      // Passed by reference because `Vehicle` keeps a reference to its row; the table is static,
      // so the row outlives the vehicles.
      case VehicleArms::none: registry.add<Vehicle>(row.kind, std::cref(row)); break;
      case VehicleArms::homing_rockets:
      case VehicleArms::mixed_rockets: registry.add<RocketTank>(row.kind, std::cref(row)); break;
      case VehicleArms::cannon:
      case VehicleArms::cannon_and_machine_guns: registry.add<GunTank>(row.kind, std::cref(row)); break;
    }
  }
}

}  // namespace parvaz
