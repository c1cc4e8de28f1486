/*
 * Runs the fighter at two rates. Each frame `on_step` checks its health and then either lets it
 * fall or turns and accelerates it toward the wanted heading and speed. At each decision `think`
 * rebuilds the tactics, has the pilot choose that heading, and then sees to flares and weapons.
 * Contacts lower `joon` or destroy the fighter, and `killed` carries the question of a reward over
 * to `on_destroy`.
 */
#include "air_ai/enemy_aircraft/enemy_fighter.hpp"

#include "air_ai/enemy_aircraft/enemy_bomb.hpp"
#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"

namespace parvaz {
namespace {

constexpr int most_fighters = 5;
constexpr KillReward reward{.score = 10, .counter = KillCounter::a_air_des, .coins = 20, .coin2 = 20};

// Frames.
constexpr int thinking_period = 6;
constexpr int smoke_period = 4;
constexpr int trail_period = 10;

// Health.
constexpr double damaged_below = 40;
constexpr double crippled_below = 20;
constexpr double dead_below = 5;
constexpr double bullet_damage = 3;
constexpr Spread rocket_damage{70, 160};  // in each frame of contact

// Factors.
constexpr Spread paces{0.92, 1.08};
constexpr double entry_speed = 0.7;
constexpr double damaged_turn = 0.6;
constexpr double damaged_speed = 0.85;

// Pixels a frame, each frame.
constexpr double acceleration = 0.3;
constexpr double braking = 0.2;
constexpr double damaged_sag = 0.015;
constexpr double fall_growth = 0.05;
constexpr double strongest_fall = 2;

constexpr double bombing_chance = 0.02;  // at each decision
constexpr double decoy_range = 280;      // pixels
constexpr double trail_offset = 18;      // pixels behind its middle
constexpr double strike_priority = 6;

constexpr ParticleType mig_trail{.sprite = particle_shape::disk,
                                 .size = {0.2, 0.2, 0.01},
                                 .colors = {white, rgb(0xC0C0C0), rgb(0x794613)},
                                 .alphas = {0.3, 0.16, 0},
                                 .life = {2, 30}};

}  // namespace

// `tuning` and `own_pace` stand first in the class because the initialisers of the later members
// read them. The pace is drawn once: a tuned speed of 10 with a pace of 1.08 gives an entry speed
// of 7.56.
EnemyFighter::EnemyFighter(const Spawn& spawn, SpriteName look)
    : EnemyAircraft(spawn, look), tuning(jet_cfg[difficulty_column(game)]), own_pace(paces.draw(random)) {
  // Leaving here keeps a surplus fighter from starting its timer or adding contact rules.
  if (turned_away(most_fighters)) return;
  set_speed(entry_speed * tuning.speed * own_pace);
  // Fighters that come together do not all think and smoke in the same frame.
  thinking.start(random.whole(1, thinking_period));
  // The counter is lowered before it is tested, so a draw of 0 or 1 makes smoke due in the first
  // step.
  until_smoke = game.cosmetic_random.whole(0, smoke_period - 1);
  until_trail = game.cosmetic_random.whole(0, trail_period - 1);
  add_contact_rules();
}

void EnemyFighter::add_contact_rules() {
  on_contact(Kind::ter_air, [this](Instance& bullet) {
    joon -= bullet_damage;
    enemy_sound(game, any_strike_sound(game), strike_priority, Gate::tair);
    if (enemy_gate(game, Gate::flash)) hit_flash(game, position);
    bullet.destroy();
  });
  take_passing_rockets(rocket_damage);
  // `killed` is set before `destroy()`, so that `on_destroy` finds it whenever it runs.
  on_contact({Kind::racket_hdaet_obj, Kind::racket_hdaet_obj1, Kind::racket_hdaet_obj_grap},
             [this](Instance& missile) {
               killed = true;
               destroy();
               missile.destroy();
               applaud_hit();
             });
  on_contact({Kind::t2_obj, Kind::water_obj}, [this](Instance&) {
    // Flying into the ground or water pays only if the fighter was already damaged: at 39 health
    // it counts as a kill, at 40 it does not.
    killed = joon < damaged_below;
    destroy();
  });
  on_contact(Kind::dakall_obj, [this](Instance&) {
    destroy();
    play_impact_sound(game);
  });
}

// ---- Deciding ----

void EnemyFighter::think() {
  // The timer is restarted before the early returns, or one inactive moment would end the thinking
  // for good. Flares and refills also run on while inactive, but the weapons' cooldowns wait.
  thinking.start(thinking_period);
  flares.pass(thinking_period);
  weapons.resupply(thinking_period);
  if (out_of_area()) return discard();
  if (inactive(game)) return;

  const PlayerAircraft* jet = player_jet(world);
  // The tactics are built afresh each time, so a top speed raised to match a fast jet falls back
  // once the jet slows down.
  tactics = {tuning, own_pace, endless_on(game) ? std::optional{endless_intensity(game)} : std::nullopt};
  if (jet) tactics.keep_up_with(jet->speed());

  bomb_marked_zone(*this, bombing_chance);
  pilot.choose_heading(jet, tactics, thinking_period);
  // Until this is set the pilot's wanted heading is just 0, and `on_step` keeps the course given
  // at creation.
  has_heading = true;
  // This has to follow `choose_heading`, whose result a jink replaces. It also comes before the
  // weapons, since an evading fighter does not shoot.
  decoy_missile();
  weapons.cool_down(thinking_period);
  if (jet && !pilot.evading() && joon >= crippled_below) weapons.engage(*jet, tactics);
}

void EnemyFighter::decoy_missile() {
  const Instance* missile = world.nearest(Kind::racket_hdaet_obj, position);
  // The kind is compared again, so that any other kind the search may return draws no flare.
  if (flares.flar == 0 || !missile || missile->kind != Kind::racket_hdaet_obj) return;
  // `decoy_chance` is 0 outside an endless battle, so only there does this way of dropping a flare
  // come into play.
  if (distance(position, missile->position) > decoy_range || !random.chance(tactics.decoy_chance)) return;
  flares.drop();
  pilot.jink();
}

// ---- Flying ----

void EnemyFighter::on_step() {
  // `fall_gravity` is left alone here, so a crippled fighter later resumes its fall at the
  // strength it had reached.
  if (inactive(game)) {
    set_speed(0);
    gravity = 0;
    return;
  }
  gravity = fall_gravity;
  if (joon < dead_below) {
    killed = true;
    return destroy();
  }
  // Below 20 health the pilot no longer steers. The pull grows by 0.05 a frame and reaches its
  // limit of 2 after 40 frames.
  if (joon < crippled_below) {
    fall_gravity = std::min(fall_gravity + fall_growth, strongest_fall);
  } else if (has_heading) {
    fly();
  }
  face_motion();
  leave_puffs();
}

void EnemyFighter::fly() {
  const bool damaged = joon < damaged_below;
  const double turn = tactics.turn_r * (damaged ? damaged_turn : 1);
  // When damaged, a top speed of 12 becomes 10.2. A fighter still flying at 12 then brakes by 0.2
  // a frame instead of dropping to it at once.
  const double wanted_speed = tactics.vmax * (damaged ? damaged_speed : 1);
  set_motion(angle_rotate(heading(), pilot.wanted_heading(), turn),
             approach(speed(), wanted_speed, speed() < wanted_speed ? acceleration : braking));
  // The sag is added after `set_motion`, which would otherwise overwrite it.
  if (damaged) set_speed_y(speed_y() + damaged_sag);
}

void EnemyFighter::leave_puffs() {
  const bool smoke_due = --until_smoke <= 0;
  const bool trail_due = --until_trail <= 0;
  // The counters restart even when the effect is then refused, so a puff that was held back is
  // skipped and not saved up.
  if (smoke_due) until_smoke = smoke_period;
  if (trail_due) until_trail = trail_period;
  if (!(smoke_due || trail_due) || !enemy_fx_ok(game, position)) return;
  if (smoke_due && joon < damaged_below) fx_burst(game, Fx::damage_smoke, position);
  if (trail_due) fx_burst(game, mig_trail, position - polar(trail_offset, heading()));
}

void EnemyFighter::on_destroy() {
  if (enemy_gate(game, Gate::boom)) play_explosion_sound(game);
  fx_burst(game, Fx::aircraft_blast, position);
  // Two zones, so that what is near takes its damage twice.
  blast_zone(game, position);
  blast_zone(game, position);
  // Contact with `dakall_obj` leaves `killed` unset, so it brings the blast but no reward.
  if (killed) enemy_reward(game, reward);
}

}  // namespace parvaz
