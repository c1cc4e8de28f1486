/*
 * Steers a fighter by repeated decisions that choose between pulling up from the ground and
 * chasing the nearer target. Each decision sets or keeps `aim` and turns a little toward it, so
 * the flight path is a slow curve. A chasing decision also starts the target review and the fire
 * check, which run two frames later. `fl` links the parts: while it is set the review aims at the
 * top of the room and the fire check only waits.
 */
#include "air_ai/older_aircraft/legacy_fighter.hpp"

#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/effects/fx.hpp"

namespace parvaz {
namespace {

constexpr int most_fighters = 5;
constexpr KillReward reward{.counter = KillCounter::a_air_des, .coins = 2};

// The base class keeps a reference to these rules, so they must outlive every fighter; a local
// object would not do. With missiles left, a draw from 60 gives a launch up to 5 and a bullet from
// 55, about one chance in twelve each. Without missiles, bullets start at 50, about one in six.
constexpr FireRules fire_rules{.draw_limit = 60,
                               .missile_up_to = 5,
                               .gun_with_missiles_from = 55,
                               .gun_alone_from = 50,
                               .aim_turn = 8,
                               .shot_ends_pull_up = false};

constexpr Spread clearances{250, 550};  // pixels
constexpr double spacing = 30;          // pixels, from another of its kind
constexpr double dead_below = 5;        // health

// The area that it never leaves alive, beyond the room's edges, in pixels.
constexpr double lowest = 2300;
constexpr double highest = -2200;
constexpr double beyond_right = 600;
constexpr double beyond_left = -700;
constexpr double spread_height = 350;  // of the points it makes for to get clear of another

// Degrees at each decision, and the top speeds, in pixels a frame.
constexpr double pull_up_turn = 8;
constexpr double aim_turn = 2;
constexpr double pull_up_speed = 15;
constexpr double cruise_speed = 10;

constexpr double bombing_chance = 1.0 / 150;  // at each decision

// Frames.
constexpr int pull_up_frames = 40;
constexpr int review_delay = 2;
constexpr Spread poll_gap{1, 10};

// Health.
constexpr double bullet_damage = 3;
constexpr Spread rocket_damage{70, 160};  // in each frame of contact
constexpr double strike_priority = 6;

}  // namespace

LegacyFighter::LegacyFighter(const Spawn& spawn)
    : OlderFighter(spawn, "mig21_sp"_sprite, fire_rules), pp(clearances.draw(random)) {
  // One that is turned away gets no contact rules.
  if (turned_away(most_fighters)) return;
  const PlayerAircraft* jet = player_jet(world);
  aim = {jet ? jet->position.x : 0, 0};
  add_contact_rules();
}

void LegacyFighter::add_contact_rules() {
  on_contact(Kind::ter_air, [this](Instance& bullet) {
    joon -= bullet_damage;
    play_sfx(game, any_strike_sound(game), strike_priority);
    hit_flash(game, position);
    bullet.destroy();
  });
  take_passing_rockets(rocket_damage);
  on_contact(Kind::racket_hdaet_obj, [this](Instance& missile) {
    destroy();
    missile.destroy();
    applaud_hit();
  });
  on_contact({Kind::t2_obj, Kind::dakall_obj}, [this](Instance&) {
    destroy();
    play_impact_sound(game);
  });
  on_contact(Kind::mig23_obj, [this](Instance&) { aim = somewhere_on_top(); });
}

void LegacyFighter::think() {
  if (hold.frozen(thinking)) return;
  const Vec2 room = world.room_size();
  if (position.y > lowest || position.y < highest || position.x > room.x + beyond_right ||
      position.x < beyond_left) {
    return destroy();
  }
  // Re-armed before the returns below, so that it goes on deciding while there is no jet and takes
  // up the chase when one appears.
  next_thought();
  bomb_now_and_then(bombing_chance);
  if (!player_jet(world)) {
    set_velocity({});
    return;
  }
  angle = heading();
  // False means that it has just been destroyed, so nothing more may be done with it.
  if (!sink(dead_below)) return;

  if (world.gap_to(*this, Kind::t2_obj) <= pp) {
    fl = true;
    steer(somewhere_on_top(), pull_up_turn, pull_up_speed);
    // Each decision near the ground starts the 40 frames again, so `fl` ends 40 frames after the
    // last of them.
    pull_up_end.start(pull_up_frames);
  } else if (!fl) {
    aim_at_nearer_jet();
    // The base fire check does not re-arm itself, so these decisions keep the firing going.
    fire_check.start(review_delay);
    target_review.start(review_delay);
  }
  // During a pull-up no decision changes `aim`: it stays where the review, a contact or
  // `keep_apart` last put it.
  steer(aim, aim_turn, cruise_speed);
}

void LegacyFighter::review_target() {
  if (world.gap_to(*this, Kind::t2_obj) < pp || fl) {
    aim = somewhere_on_top();
  } else {
    aim_at_nearer_jet();
  }
}

// Of the jet and the nearest other aircraft of the player's side; with both as far, it keeps its aim.
void LegacyFighter::aim_at_nearer_jet() {
  const Instance* jet = player_jet(world);
  const Instance* other = world.nearest(Kind::obj_airplane1, position);
  if (!jet || !other) {
    // With only one of them present it takes that one, and with neither it leaves `aim` as it was.
    if (const Instance* only = jet ? jet : other) aim = only->position;
    return;
  }
  const double to_jet = gap(box(), jet->box());
  const double to_other = gap(box(), other->box());
  // With the jet 300 pixels off and the other 200, it takes the other.
  if (to_jet != to_other) aim = (to_jet < to_other ? jet : other)->position;
}

void LegacyFighter::check_fire() {
  if (fl) {
    // Polls every 1 to 10 frames until the pull-up is over, then goes back to the shared check.
    fire_check.start(poll_gap.draw(random));
  } else {
    OlderFighter::check_fire();
  }
  keep_apart();
}

void LegacyFighter::keep_apart() {
  for (const Instance& other : world.each(Kind::mig21_obj2)) {
    // The loop also meets this fighter itself, at no distance, so it must be skipped. The first
    // neighbour within 30 pixels settles the matter.
    if (&other == this || gap(box(), other.box()) > spacing) continue;
    aim = {random.real(world.room_size().x), random.real(spread_height)};
    return;
  }
}

void LegacyFighter::on_destroy() {
  pay_own_reward(game, reward);
  fx_burst(game, Fx::aircraft_blast, position);
  blast_zone(game, position);
  play_explosion_sound(game);
}

}  // namespace parvaz
