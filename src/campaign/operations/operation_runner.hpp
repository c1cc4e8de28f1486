// `manage_level`: the runner of an operation's battle. It drains the fuel at the operation's own rate, and
// plays the operation's script: the escorts that fly out with the player, and over the reactor the radar
// that sees a jet flying high, releases the missile sites, calls the interceptors and counts the alerts.
#pragma once

#include "engine/world/instance.hpp"
#include "engine/world/timer.hpp"

namespace parvaz {

class Registry;
class EscortJet;

// The reactor's run. x falls toward the target; "high" is above y 1421, 579 on the altimeter.
namespace radar_zone {
inline constexpr double high_above_y = 1421;
inline constexpr double seen_west_of = 18113;   // the radar watches from here
inline constexpr double sites_west_of = 13413;  // being seen here releases the sites
inline constexpr double passed_west_of = 8264;  // the radar zone is behind the jet
inline constexpr double alert_west_of = 8268;   // the alert counter runs here
inline constexpr int alert_limit = 7;           // alerts before the sites are released
}  // namespace radar_zone

// Fuel taken per frame in the air, in percent, in the order of the operations.
inline constexpr double operation_fuel_drain[]{0.01, 0.009, 0.03};

class OperationRunner final : public Instance {
 public:
  explicit OperationRunner(const Spawn& spawn);

  bool cr2 = false;  // the radar's warning is under way
  bool upp = false;  // the jet has passed the radar zone
  bool alm = false;  // the alert counter has been started

 private:
  enum class LeadStage { escorting, diving, bombing, turning_back, leaving };

  void on_step() override;
  void on_room_end() override;
  void drain_fuel();
  void watch_radar(const Instance& jet);
  void steer_tanker();
  void count_alert();
  void call_interceptor();
  void play_warning();
  void release_sites();

  void start_escorts();
  void fly_reactor_escorts(const Instance& jet);
  void fly_formation(const Instance& jet);
  EscortJet& escort(Vec2 at, Vec2 aim, int tag);
  double player_speed() const;

  const int operation;
  const int own_jet;  // the player's `air_select`, which the operation's jet takes over while it flies
  bool ticking = false;
  bool escorts_started = false;
  LeadStage lead_stage = LeadStage::escorting;
  bool broke_away = false;
  double turn_back_x = 0;

  Timer start_delay{*this, [this] { ticking = true; }};
  Timer alert_timer{*this, [this] { count_alert(); }};
  Timer interceptor_timer{*this, [this] { call_interceptor(); }};
  Timer warning_timer{*this, [this] { play_warning(); }};
};

void register_operation_runner(Registry& registry);

}  // namespace parvaz
