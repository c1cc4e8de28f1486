#pragma once

#include <array>
#include <span>
#include <string>

#include "air_ai/duel_fighter/pilot_rows.hpp"
#include "battle/health.hpp"
#include "core/kinds.hpp"
#include "core/text/label.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// The second base of a supply crate, which a fighter claims by writing itself in. An empty handle, or one
// whose fighter is gone, leaves the crate free.
struct SupplyClaim {
  Handle<> claimed_by;
};

inline SupplyClaim* claim_of(Instance* crate) {
  return dynamic_cast<SupplyClaim*>(crate);
}

enum class AiFlightState {
  on_runway,
  accelerating,
  climbing,
  in_combat,
  returning,
  descending,
  rolling,
  landed
};

// "ON_RUNWAY" and the like, as the duel's panels and logs name them.
std::string_view flight_state_name(AiFlightState state);

enum class Support { both, bomb, dogfight };

enum class TargetType { none, aircraft, base };

// `anim1air`: a computer-flown jet of the duel's team battle, red or blue. It waits on its parking spot,
// takes off, fights the other team's aircraft and bases, and lands there again once nothing hostile is left.
// Its creator configures it before its first step; unconfigured it is a red fighter of the lowest skill.
// Its flight is in this file's .cpp, its combat steering in duel_fighter_combat.cpp, its weapons in
// duel_fighter_weapons.cpp, its damage and drawing in duel_fighter_damage.cpp. It holds while play is frozen.
class DuelFighter final : public Instance, public Health, public TeamMember {
 public:
  explicit DuelFighter(const Spawn& spawn);

  // Gives it its side, jet, pilot and skill. Landing geometry, ammunition and personality stay.
  void configure(Team side, int jet_id, Label name, int difficulty, Support support);

  // ---- What the duel reads ----
  Label pilot_name{"AI Pilot"};
  double max_joon = 100;
  int total_ammo = 100;  // gun shots; each fires a pair of bullets
  AiFlightState ai_flight_state = AiFlightState::on_runway;
  Support support_type = Support::both;
  int wingman_slot = 0;  // blue only: 1 + the other blue fighters at configuration
  int ai_difficulty = 1;

  // ---- Stocks ----
  int missile_ammo = 5;
  int rocket_ammo = 10;
  int bomb_ammo = 5;
  int cluster_ammo = 4;
  int gbomb_ammo = 2;
  int tbomb_ammo = 3;
  int flare_ammo = 10;  // pairs

  // ---- Personality, drawn at creation ----
  int pilot_archetype = 0;
  int ai_tactic = 1;
  double climb_altitude_goal = 0;  // y
  double pilot_boldness = 1;
  double pilot_boost_eagerness = 0.5;
  double pilot_engage_offset = 0;
  double pilot_missile_min_dist = 1000;
  double pilot_missile_max_dist = 2000;
  double personal_speed_offset = 0;  // px a frame
  double personal_turn_offset = 0;   // degrees a frame
  int pilot_missile_hesitate = 0;    // frames
  double pilot_accuracy_offset = 0;  // degrees
  bool has_multi_missile = false;

  // ---- Landing geometry ----
  Vec2 start;  // the parking spot
  double start_direction = 0;
  Vec2 touchdown;
  Vec2 approach;
  double ceiling_margin = 0;  // y above which it does not climb
  double ceiling_zone = 0;    // y above which climbs flatten

  double base_scale = 1;
  Handle<> my_claimed_supply;
  Handle<> current_target;
  TargetType target_type = TargetType::none;
  Handle<> ground_target;
  bool is_retreating = false;
  bool is_flaring = false;

 private:
  // ---- Flight (duel_fighter.cpp) ----
  void on_step() override;
  void on_end_step() override;
  void setup_team_refs();
  void check_mission_over();
  void run_state();
  void take_off_roll();
  void climb();
  void fly_home();
  void glide_down();
  void roll_out();
  void orient();
  double distance_gain() const;
  double along_landing(Vec2 point) const;

  // ---- Combat navigation (duel_fighter_combat.cpp) ----
  struct Frame {
    bool urgent = false;
    int tactic = 1;
    double turn_rate = 0;
    double lead_factor = 1;
    double engage_distance = 800;
    double evade_angle = 15;
    double flee_distance = 0;
  };
  Instance* find_nearest_hostile();
  void fight();
  void count_down_cooldowns();
  void drop_flare_pairs();
  void scan_missiles();
  void evade_missile(Frame& frame);
  void defend_home(Frame& frame);
  void run_boost();
  void apply_tactic(Frame& frame);
  void probe_terrain(const Frame& frame);
  void escape_terrain(Frame& frame);
  void react_to_hostile(Frame& frame);
  void hit_and_run(Frame& frame);
  bool steer_to_supply(Frame& frame);
  void retreat(Frame& frame, bool steering_to_crate);
  void bias_altitude(const Frame& frame);
  void flatten_at_ceiling();
  void control_speed(const Frame& frame);
  bool start_boost(int frames);
  bool needs_supply() const;
  bool out_of_weapons() const;

  // ---- Targeting and weapons (duel_fighter_weapons.cpp) ----
  void check_ground_target();
  void choose_targets();
  void attack(const Frame& frame);
  void attack_aircraft(Instance& target, const Frame& frame);
  void attack_base(Instance& target);
  void start_bombing_run();
  void launch_glide_bomb();
  void keep_clear_of_own_bases();
  void drop_bombs();
  void fire_gun();
  void fire_rocket();
  void fire_salvo();
  void fire_missile();
  std::vector<Instance*> air_candidates() const;
  bool bombing_allowed() const;

  // ---- Damage and drawing (duel_fighter_damage.cpp) ----
  void add_contact_rules();
  void death_check();
  void fly_crippled();
  void animate_manoeuvre();
  double rest_frame() const;
  void on_destroy() override;
  void draw(Canvas& canvas) const override;

  // ---- Team references ----
  std::optional<Team> refs_team;
  Kind own_base = Kind::red_home2;
  Kind enemy_base = Kind::blue_home1;
  std::span<const Kind> enemy_aa;
  std::span<const Kind> friendly_bases;
  bool aa_exists() const;
  Instance* aa_nearest() const;

  // ---- Run-time state ----
  const DifficultyRow* skill;
  int my_ai_id = 0;
  int ai_tick = 0;
  int takeoff_delay = 0;
  double target_dir = 0;
  double turn_speed = 2;
  double last_direction = 0;
  bool ret_hazard = false;
  bool going_round = false;  // it came to the approach point misaligned, and flies out to turn in again
  int tactic_timer = 0;
  bool opportunistic_bombing = false;
  Handle<> nearest_hostile;
  Handle<> incoming_missile;
  Handle<> danger_ground;
  Handle<> danger_mountain;
  Handle<> target_item;
  int avoid_timer = 0;
  int hit_run_disengage_timer = 0;
  int aim_lock_time = 0;
  int missile_hesitate_timer = -1;
  bool is_orbiting = false;
  bool is_boosting = false;
  int boost_timer = 0;
  int boost_cooldown = 0;
  bool is_shooting = false;
  int burst_count = 0;
  int burst_delay = 0;
  int shoot_cooldown = 0;
  int missile_cooldown = 0;
  int salvo_cooldown = 0;
  int rocket_cooldown = 0;
  bool is_bombing = false;
  int bomb_burst_count = 0;
  int bomb_cooldown = 0;
  int bomb_drop_cooldown = 0;
  int cluster_cooldown = 0;
  int gbomb_cooldown = 0;
  int flare_burst_count = 0;
  int flare_burst_delay = 0;
  int flare_cooldown = 0;
  int flare_global_delay = 0;
  bool is_maneuvering = false;
  bool critical_alert_played = false;
};

// The fighters of a team whose `joon` is above 0.
int online_alive_count(World& world, Team team);
// The live blue fighter nearest to `from`; null when there is none.
DuelFighter* online_pick_ally(World& world, Vec2 from);

// `pick_tactic_for_archetype`: one of the archetype's tactics, or any tactic for an unknown archetype.
int pick_tactic(Random& random, int archetype);

}  // namespace parvaz
