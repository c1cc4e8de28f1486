#include "flight/jet/jet.hpp"

#include "battle/battle_mode.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/settings.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet_stores.hpp"
#include "flight/register_flight.hpp"
#include "flight/stick/stick.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/pool.hpp"

namespace parvaz {
namespace {

constexpr double aim_distance = 100;   // px ahead of the aircraft
constexpr double airport_reach = 600;  // px between the jet and a runway
constexpr double least_turn_rate = 4;  // degrees a frame
constexpr double best_turn_rate = 10;
constexpr double turbo_rise = 0.7;  // of the speed factor, a frame
constexpr double turbo_fall = 0.06;
constexpr int start_frames = 3;
constexpr int controls_frames = 10;

Vec2 ahead_of(const Instance& aircraft) {
  return aircraft.position + polar(aircraft.scale.x < 0 ? -aim_distance : aim_distance, aircraft.angle);
}

// `target_jet`: the point ahead of the nose that the jet flies at and the camera follows.
class AimPoint final : public Instance {
 public:
  explicit AimPoint(const Spawn& spawn) : Instance(spawn) { visible = false; }

 private:
  void on_room_start() override { on_step(); }

  void on_step() override {
    const PlayerAircraft* aircraft = player_aircraft(game);
    visible = aircraft && game.state<Settings>().target_visible;
    if (!aircraft) return;
    position = ahead_of(*aircraft);
    angle = aircraft->angle;
  }

  void draw(Canvas& canvas) const override {
    const auto sight = canvas.transformed({.at = position, .angle = angle});
    for (const auto& [width, color] : {std::pair{4.5, black.faded(0.35)}, std::pair{2.0, rgb(0x8CFFB4)}}) {
      canvas.ring({}, 11, width, color);
      for (const double side : {0, 90, 180, 270}) canvas.line(polar(6, side), polar(17, side), width, color);
    }
  }
};

}  // namespace

// Each of these reads what the one before it wrote in the same frame. In any other order the jet would turn
// at half its rate.
void put_flight_in_step_order(World& world) {
  Instance* leader = nullptr;
  for (const Kind kind : {Kind::obj_analog_stick, Kind::target_jet, Kind::obj_airplane, Kind::hilecopter_obj,
                          Kind::control_hud, Kind::fllowe_mouse, Kind::fllowe_mouse1101}) {
    Instance* follower = world.first_even_suspended(kind);
    if (!follower) continue;
    if (leader) world.step_after(*follower, *leader);
    leader = follower;
  }
}

Jet::Jet(const Spawn& spawn)
    : PlayerAircraft(spawn), battle(battle_state(game)), loadout(game.state<Loadout>()) {
  if (world.first_even_suspended(kind) != this) {
    discard();
    return;
  }
  clear_stores(loadout);
  create_companions();
  take_selected_jet();
  reset_flight_state();
  damage.start();
  animation.start();
  sounds.start();
  listen_for_contacts();
  put_flight_in_step_order(world);
  start_delay.start(start_frames);
  controls_delay.start(controls_frames);
}

void Jet::create_companions() {
  const auto ensure = [this](Kind companion, Vec2 at, double at_depth) {
    if (!world.first_even_suspended(companion)) world.spawn(companion, at, {.depth = at_depth});
  };
  ensure(Kind::control_hud, position, depth);
  ensure(Kind::obj_fx_controller, parking_place, 0);
  ensure(Kind::obj_bomb_pool, parking_place, 0);
}

void Jet::take_selected_jet() {
  Fleet& fleet = game.state<Fleet>();
  loadout.air_select1 = fleet.air_select;
  load_selected_jet(game);
  // Every player has at least a stock's start level, as the hangar lists it. Of the jet that a fresh save
  // owns only the flares stand below theirs, and a player who had never opened the hangar flew without.
  jet_apply_start_floor(game, WeaponKey::flare);
  const JetConfig& config = jet_apply_selected_loadout(game);
  sprite = config.flight_sprite;
  agility = fleet.jet_get_stats_display(config).man_pct;
}

void Jet::reset_flight_state() {
  battle.number_tikup = 0;
  battle.invent_view = false;
  battle.hack_danger = false;
  battle.sizeair = scale.x = size;
  battle.last_aircraft_position = position;
  fuel.fill();
  runway.park();
}

void Jet::listen_for_contacts() {
  on_contact(Kind::frod_obj, [this](Instance&) { runway.pass_gate(); });
  on_contact(Kind::obj_supply_drop, [this](Instance& crate) { take_supply_crate(*this, crate); });
  for (const JetDamage::Hazard& hazard : JetDamage::hazards()) {
    on_contact(hazard.kind, [this, &hazard](Instance& other) { hazard.strike(*this, other); });
  }
}

void Jet::on_room_start() {
  load_heavy_bombs(game);
  put_flight_in_step_order(world);
}

// A room without a take-off button begins in the air.
void Jet::settle_start() {
  if (!world.exists(Kind::contrul_fast1) && !world.exists(Kind::contrul_fast1_5)) {
    battle.tekup = FlightState::airborne;
  }
  take_weapon_boost(loadout);
  take_shop_extras(game);
}

void Jet::open_controls() {
  battle.invent_view = true;
  battle.hack_danger = false;
  sounds.start_battle_music();
}

double Jet::turn_rate() const {
  const bool flies_itself = manoeuvres.flies_the_jet() || landing_aid.auto_land();
  return flies_itself ? 0 : mix(least_turn_rate, best_turn_rate, agility);
}

void Jet::steer_to(double new_heading) {
  set_heading(new_heading);
  angle = heading();
  scale.y = angle > 90 && angle < 260 ? -battle.sizeair : battle.sizeair;
}

void Jet::resume_in_flight() {
  runway.lift_off();
  set_motion(west, loadout.speed_p);
  // The knob still points the way that the last jet went down.
  if (Stick* stick = find_stick(world)) stick->point_knob(west);
}

bool Jet::flying() const {
  return battle.tekup == FlightState::airborne &&
         (up_t() == FlightPhase::free || up_t() == FlightPhase::airborne);
}

bool Jet::near_airport() const {
  return world.gap_to(*this, Kind::solite_air) < airport_reach;
}

Vec2 Jet::aim_point() const {
  const Instance* marker = world.first(Kind::target_jet);
  return marker ? marker->position : ahead_of(*this);
}

void Jet::bring_aim_point_ahead(double least) {
  Instance* marker = world.first(Kind::target_jet);
  if (marker)
    marker->position = position + polar(std::max(least, distance(position, marker->position)), heading());
}

void Jet::on_step() {
  hold_while_frozen();
  emit_exhaust();
  ease_turbo();
  fuel.burn_by_time();
  animation.step();
  manoeuvres.step();
  evasion.step(!battle.inactive() && joon >= 1 && manoeuvres.shakes_off_missiles());
  if (!battle.hilecopter_truee) fly();
  if (!alive()) return;
  runway.step();
  landing_aid.step();
}

void Jet::on_end_step() {
  fuel.limit_glide();
  damage.shake_view();
}

// Nobody steers it while play is frozen, so it waits in the air.
void Jet::hold_while_frozen() {
  if (battle.inactive() && flying()) {
    if (!held_speed) held_speed = speed();
    set_speed(0);
  } else if (held_speed) {
    set_speed(*std::exchange(held_speed, std::nullopt));
  }
}

void Jet::emit_exhaust() const {
  constexpr double idling_speed = 1;
  constexpr double hot_speed = 6;
  const double pitch = manoeuvres.drawn_pitch();
  const double tail = pitch == 0 ? 0 : game.sprites.get(sprite).origin.x * std::abs(scale.x);
  const int bursts = (speed() > idling_speed) + (speed() > hot_speed) +
                     (manoeuvres.current() == Manoeuvre::cobra && !battle.inactive());
  const Vec2 source = position - polar(tail, angle + pitch);
  // Spread along the last frame's way, so that a fast jet's trail has no gaps.
  for (int i = 0; i < bursts; ++i) fx_burst(game, Fx::exhaust, source - velocity() * i / bursts);
}

void Jet::ease_turbo() {
  turbo = approach(turbo, turbo_target, turbo < turbo_target ? turbo_rise : turbo_fall);
}

void Jet::fly() {
  if (const auto forced = battle_rules(game).forced_jet) game.state<Fleet>().air_select = *forced;
  const bool airborne = battle.tekup == FlightState::airborne;
  if (!airborne) set_speed(0);
  if (battle.inactive()) return;

  damage.step();
  if (!alive()) return;
  animation.pulse_and_wobble(agility);
  if (airborne) {
    sounds.sound_alerts();
    fuel.burn_by_frame();
    if (fuel.exhausted()) {
      fuel.glide();
    } else if (!manoeuvres.flies_the_jet()) {
      head_for(aim_point(), loadout.speed_p * manoeuvres.speed_factor() * turbo);
    }
  }
  sounds.follow_attitude();
}

void register_jet(Registry& registry) {
  registry.add<Jet>(Kind::obj_airplane);
  registry.add<AimPoint>(Kind::target_jet);
}

}  // namespace parvaz
