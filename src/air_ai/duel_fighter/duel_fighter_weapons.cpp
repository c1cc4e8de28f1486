// What a fighter attacks, and when each of its six weapons fires.
#include <algorithm>
#include <cmath>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "air_ai/duel_fighter/fighter_munitions.hpp"
#include "battle/player_aircraft.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/pooled.hpp"
#include "weapons/munitions/team_missile.hpp"

namespace parvaz {
namespace {

constexpr int retarget_period = 60;  // frames
constexpr double bomb_gravity = 0.2;
constexpr double gbomb_gravity = 0.05;
constexpr double salvo_reach = 2400;  // pixels
constexpr int salvo_size = 4;
constexpr double salvo_fan = 8;  // degrees between missiles

}  // namespace

// The player is a candidate only for red fighters, and comes first in the list. The order matters
// because choose_targets picks by index.
std::vector<Instance*> DuelFighter::air_candidates() const {
  std::vector<Instance*> candidates;
  if (team == Team::red) {
    if (PlayerAircraft* jet = player_jet(world)) candidates.push_back(jet);
  }
  for (DuelFighter& other : world.each<DuelFighter>(Kind::anim1air)) {
    if (&other != this && other.team != team) candidates.push_back(&other);
  }
  return candidates;
}

// A fighter busy with aircraft bombs only if its last choice of targets rolled
// opportunistic_bombing; with a base or no target it is always allowed.
bool DuelFighter::bombing_allowed() const {
  return target_type != TargetType::aircraft || opportunistic_bombing;
}

// Lets go of a ground target that is now a friendly base, or that only get_even_suspended still
// finds. Any bombing run ends with it. If the fighter was attacking that base, its current target
// is cleared too, which makes attack choose again.
void DuelFighter::check_ground_target() {
  const Instance* target = ground_target.get();
  const bool friendly =
      target && std::ranges::any_of(friendly_bases, [target](Kind kind) { return target->is(kind); });
  if (!ground_target.get_even_suspended() && !friendly) return;
  if (target && !friendly) return;
  ground_target = {};
  is_bombing = false;
  if (target_type == TargetType::base) {
    current_target = {};
    target_type = TargetType::none;
  }
}

// Picks an air target and a ground target side by side, so a dogfighting fighter can still bomb.
// Opponents are shared out by id: with two candidates, ids 0, 1, 2 and 3 take the first, second,
// first and second.
void DuelFighter::choose_targets() {
  const std::vector<Instance*> candidates = air_candidates();
  if (candidates.empty()) {
    current_target = {};
    target_type = TargetType::none;
  } else {
    current_target = candidates[static_cast<std::size_t>(my_ai_id) % candidates.size()];
    target_type = TargetType::aircraft;
  }
  Instance* base = world.nearest(enemy_base, position);
  ground_target = base ? base : aa_nearest();
  // The ground target also becomes the main one for a blue fighter on bomb support, or when there
  // is no aircraft to fight.
  if (ground_target && ((team == Team::blue && support_type == Support::bomb) || !current_target)) {
    current_target = ground_target;
    target_type = TargetType::base;
  }
  // Rolled anew with every choice of targets, with a chance of 15 in 100.
  opportunistic_bombing = random.whole(0, 99) < 15;
}

// Targets are chosen again every 60 ticks, or at once when the current one is gone. The air or
// base attack steers and fires guided by current_target, then the bombing steps work from
// ground_target, whichever attack ran.
void DuelFighter::attack(const Frame& frame) {
  if (ai_tick % retarget_period == 0 || !current_target) choose_targets();
  Instance* target = current_target.get();
  if (!target) {
    is_shooting = false;
  } else if (target_type == TargetType::aircraft) {
    attack_aircraft(*target, frame);
  } else {
    attack_base(*target);
  }
  if (bombing_allowed() && ground_target) start_bombing_run();
  launch_glide_bomb();
}

void DuelFighter::attack_aircraft(Instance& target, const Frame& frame) {
  const double d = distance(position, target.position);
  const double bearing = heading_to(position, target.position);
  const double engage = frame.engage_distance;
  // Time to cover the distance at 30 above the fighter's own speed: 900 pixels at speed 15 and a
  // factor of 1 gives 20 frames of lead.
  const double lead_time = d / (speed() + 30) * frame.lead_factor;
  // Grows from 0 at 0.6 of the engage distance to 1 at 1.8 of it, and shifts the aim point up to
  // 260 pixels behind the target. With an engage distance of 1000, a target 1200 away gives 0.5,
  // so 130 pixels.
  const double far = std::clamp((d - 0.6 * engage) / (1.2 * engage), 0.0, 1.0);
  const Vec2 lead = target.position + target.velocity() * lead_time - polar(260 * far, target.heading());

  const double off = std::abs(angle_difference(heading(), bearing));
  // Orbiting starts inside 0.5 of the engage distance with the target over 100 degrees off, and
  // ends at 0.6 or at 60 degrees. The gap between the limits stops it from switching on and off
  // every frame.
  if (!is_orbiting && d < 0.5 * engage && off > 100) is_orbiting = true;
  if (is_orbiting && !(d < 0.6 * engage && off > 60)) is_orbiting = false;
  if (is_orbiting) {
    // Flies at right angles to the target, on the side it already leans to: with the bearing at 0
    // and the heading at 120 it steers for 90.
    target_dir = angle_difference(heading(), bearing) > 0 ? bearing + 90 : bearing - 90;
  } else {
    target_dir = heading_to(position, lead);
  }

  // Rockets and missiles are judged by the error to the steering direction, the gun by the error
  // to the target itself.
  const double predicted_error = std::abs(angle_difference(heading(), target_dir));
  const double real_error = off;
  const double tolerance = std::max(3.0, skill->accuracy + pilot_accuracy_offset);
  // Counts frames of unbroken aim; a single frame outside the tolerance or range starts it again
  // from zero.
  aim_lock_time = real_error < tolerance && d < engage ? aim_lock_time + 1 : 0;
  const bool on_target = real_error < tolerance && d < engage && aim_lock_time >= skill->aim_lock_frames;
  if (on_target) {
    if (!is_shooting && burst_delay <= 0 && total_ammo > 0) {
      is_shooting = true;
      burst_count = random.whole(skill->burst_low, skill->burst_high);
    }
  } else if (is_shooting) {
    is_shooting = false;
    burst_delay = skill->burst_delay + random.whole(-10, 10);
  }

  // The cooldown is set here because fire_rocket only launches and counts the round. Its callers
  // must check both first.
  if (rocket_ammo > 0 && rocket_cooldown <= 0 && d < 1.1 * engage && predicted_error < 25) {
    fire_rocket();
    rocket_cooldown = random.whole(skill->rocket_cooldown_low, skill->rocket_cooldown_high);
  }

  // A missile needs the target to stay in the window for the pilot's hesitation. The timer is -1
  // outside it, is loaded on entry and counts down from that same frame, so a value of 20 clears
  // on the twentieth frame. Each launch puts it back to -1, so the next one hesitates again.
  const bool in_window = pilot_missile_min_dist < d && d < pilot_missile_max_dist && predicted_error < 40;
  bool cleared = false;
  if (!in_window) {
    missile_hesitate_timer = -1;
  } else {
    if (missile_hesitate_timer < 0) missile_hesitate_timer = pilot_missile_hesitate;
    if (missile_hesitate_timer > 0) --missile_hesitate_timer;
    cleared = missile_hesitate_timer <= 0;
  }
  if (!cleared || missile_ammo <= 0) return;
  if (has_multi_missile && salvo_cooldown <= 0) {
    fire_salvo();
  } else if (!has_multi_missile && missile_cooldown <= 0) {
    fire_missile();
  }
}

void DuelFighter::attack_base(Instance& target) {
  const double bearing = heading_to(position, target.position);
  target_dir = bearing;
  if (std::abs(angle_difference(heading(), bearing)) < 15 && distance(position, target.position) < 900 &&
      rocket_ammo > 0 && rocket_cooldown <= 0) {
    fire_rocket();
    rocket_cooldown = random.whole(55, 65);
  }
}

void DuelFighter::fire_rocket() {
  fire_team_rocket(world, team, position, heading(), speed() + random.real(18, 22));
  --rocket_ammo;
}

void DuelFighter::fire_missile() {
  TeamMissile& missile = fire_team_missile(world, position, {.owner_team = team});
  missile.locked_target = current_target;
  missile.set_motion(heading(), speed() + random.real(13, 17));
  missile.angle = heading();
  --missile_ammo;
  missile_cooldown = random.whole(110, 130);
  missile_hesitate_timer = -1;
}

// Spreads up to four missiles over the nearby enemies. The current target opens the pool, so it is
// never empty and the modulo below is valid. With two targets, four missiles go to the first,
// second, first and second.
void DuelFighter::fire_salvo() {
  std::vector<Handle<>> pool{current_target};
  for (DuelFighter& other : world.each<DuelFighter>(Kind::anim1air)) {
    if (pool.size() >= salvo_size) break;
    if (&other == this || other.team == team || &other == current_target.get()) continue;
    if (distance(position, other.position) < salvo_reach) pool.emplace_back(other);
  }
  if (team == Team::red && pool.size() < salvo_size) {
    if (PlayerAircraft* jet = player_jet(world); jet && jet != current_target.get()) pool.emplace_back(*jet);
  }
  const int shots = std::min(salvo_size, missile_ammo);
  for (int i = 0; i < shots; ++i) {
    TeamMissile& missile = fire_team_missile(world, position, {.owner_team = team});
    missile.locked_target = pool[static_cast<std::size_t>(i) % pool.size()];
    // Centres the fan on the heading: four missiles leave at -12, -4, 4 and 12 degrees, three at
    // -8, 0 and 8, and a single one straight ahead.
    const double fan = heading() + (i - (shots - 1) / 2.0) * salvo_fan;
    missile.set_motion(fan, speed() + random.real(13, 17));
    missile.angle = fan;
    const double spiral = random.real(9, 15);
    missile.spiral_speed = random.chance(0.5) ? spiral : -spiral;
  }
  missile_ammo -= shots;
  salvo_cooldown = random.whole(260, 320);
  missile_hesitate_timer = -1;
}

// Starts a run when a bomb released now would land within 400 pixels of the target, and ends it
// once the fighter is over 600 pixels to either side.
void DuelFighter::start_bombing_run() {
  const Instance* target = ground_target.get();
  if (!target) return;
  if (position.y < target->position.y - 30) {
    const Vec2 v = velocity();
    const double dy = target->position.y - position.y;
    const double root = v.y * v.y + 2 * bomb_gravity * dy;
    if (root > 0) {
      // Solves the fall for time: in level flight 1000 pixels above the target the root is 400, so
      // the fall takes 100 frames, and at 10 pixels a frame the bomb lands 1000 ahead.
      const double fall = (-v.y + std::sqrt(root)) / bomb_gravity;
      const bool has_bombs = bomb_ammo > 0 || cluster_ammo > 0 || tbomb_ammo > 0;
      if (std::abs(position.x + v.x * fall - target->position.x) <= 400 && !is_bombing &&
          bomb_cooldown <= 0 && has_bombs) {
        is_bombing = true;
        bomb_burst_count = random.whole(3, 5);
      }
    }
  }
  if (std::abs(position.x - target->position.x) > 600) is_bombing = false;
}

// Glide bombs are for the middle distance, between 900 and 2200 pixels, from more than 250 above
// the target and within 50 degrees of the heading. They wait while a bombing run is on.
void DuelFighter::launch_glide_bomb() {
  const Instance* target = ground_target.get();
  if (!bombing_allowed() || !target || gbomb_ammo <= 0 || gbomb_cooldown > 0 || is_bombing) return;
  const double d = distance(position, target->position);
  if (d <= 900 || d >= 2200 || position.y >= target->position.y - 250) return;
  if (std::abs(angle_difference(heading(), heading_to(position, target->position))) >= 50) return;
  auto& bomb = world.create<FighterGlideBomb>(Kind::bomb_gbomb, position, ground_target);
  // The bomb's constructor leaves it motionless and weightless, so both values must be set after
  // creation.
  bomb.set_motion(heading(), speed());
  bomb.gravity = gbomb_gravity;
  --gbomb_ammo;
  gbomb_cooldown = random.whole(220, 260);
}

// Calls off a run over a friendly base that is within 450 pixels to either side and not more than
// 50 above the fighter. The cooldown of at least 30 keeps the run from starting again at once.
void DuelFighter::keep_clear_of_own_bases() {
  if (!is_bombing) return;
  for (const Kind kind : friendly_bases) {
    const Instance* base = world.nearest(kind, position);
    if (base && std::abs(base->position.x - position.x) <= 450 && base->position.y > position.y - 50) {
      is_bombing = false;
      bomb_burst_count = 0;
      bomb_cooldown = std::max(bomb_cooldown, 30);
      return;
    }
  }
}

void DuelFighter::drop_bombs() {
  if (!is_bombing) return;
  if (bomb_drop_cooldown > 0) {
    --bomb_drop_cooldown;
    return;
  }
  if (bomb_burst_count <= 0 || (bomb_ammo <= 0 && cluster_ammo <= 0 && tbomb_ammo <= 0)) {
    is_bombing = false;
    bomb_cooldown = random.whole(170, 190);
    return;
  }
  // Below 30 the roll asks for a cluster bomb, from 30 to 54 for a timed one, otherwise for a
  // plain one. A special bomb that is not available falls through to a plain one: 40 without timed
  // bombs drops a plain bomb.
  const int roll = random.whole(0, 99);
  Instance* dropped = nullptr;
  if (cluster_ammo > 0 && cluster_cooldown <= 0 && roll < 30) {
    --cluster_ammo;
    cluster_cooldown = random.whole(55, 65);
    dropped = world.spawn(Kind::bomb_khoshe, position);
  } else if (tbomb_ammo > 0 && roll >= 30 && roll < 55) {
    --tbomb_ammo;
    const int fuse = random.whole(0, 99);
    // Out of 100 rolls, 55 give an impact fuse, 25 a delay and 20 a proximity fuse.
    const FuseMode mode = fuse < 55 ? FuseMode::impact : fuse < 80 ? FuseMode::delay : FuseMode::proximity;
    dropped = &world.create<FighterTimedBomb>(Kind::bomb_tbomb, position, mode, random.whole(30, 60),
                                              ground_target);
  } else if (bomb_ammo > 0) {
    --bomb_ammo;
    dropped = &world.create<FighterBomb>(Kind::bomb_1, position);
  }
  if (dropped) {
    dropped->set_motion(heading(), speed());
    dropped->gravity = bomb_gravity;
  }
  // Counted even when the roll found nothing to drop, so the run still comes to an end.
  --bomb_burst_count;
  bomb_drop_cooldown = random.whole(10, 15);
}

void DuelFighter::fire_gun() {
  if (!is_shooting) return;
  if (shoot_cooldown > 0) {
    --shoot_cooldown;
    return;
  }
  // The target is tested too, because a bullet created without one destroys itself. Each pair of
  // bullets costs one round.
  if (burst_count > 0 && total_ammo > 0 && current_target) {
    for (int bullet = 0; bullet < 2; ++bullet) {
      world.create<FighterBullet>(Kind::ter_air_anime_online, position, current_target, heading(), team);
    }
    --total_ammo;
    --burst_count;
    shoot_cooldown = random.whole(1, 3);
  } else {
    is_shooting = false;
    burst_delay = skill->burst_delay + random.whole(-5, 5);
  }
}

}  // namespace parvaz
