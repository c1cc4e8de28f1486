/*
 * Flies the challenge's fighter, which chases the jet, pulls up near the ground and turns back at
 * the room's edges. `think` chooses one of these courses at each decision, and only the chase
 * starts the timers for firing and for reviewing the target. `fl` marks a pull-up and `forght` the
 * end of its attacks, and both hold back its fire. The aiming marker and the smoke trail are
 * separate objects, which `on_clean_up` has to remove with the fighter.
 */
#include "air_ai/older_aircraft/challenge_fighter.hpp"

#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/world.hpp"
#include "ground/common/spread.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

constexpr int most_fighters = 5;
constexpr KillReward reward{.score = 10, .counter = KillCounter::a_air_des, .coins = 20};

constexpr FireRules fire_rules{.draw_limit = 40,
                               .missile_up_to = 10,
                               .gun_with_missiles_from = 20,
                               .gun_alone_from = 30,
                               .aim_turn = 5,
                               .shot_ends_pull_up = true};

constexpr double starting_height = 100;  // y
constexpr double trail_depth = 1;

// Heights, as y.
constexpr double pull_up_from = 1641;
constexpr double lost_below = 1901;
constexpr double give_up_above = 1570;

constexpr double dead_below = 20;  // health

// Pixels.
constexpr double passing_range = 300;
constexpr double marker_lead = 500;
constexpr double missile_alarm = 200;
constexpr double allied_missile_alarm = 100;
constexpr Vec2 way_back{1000, 300};

// Degrees at each decision, and the top speeds, in pixels a frame.
constexpr double return_turn = 5;
constexpr double pull_up_turn = 8;
constexpr double chase_turn = 3;
constexpr double chase_speed = 14;
constexpr double pull_up_speed = 13;

constexpr double flare_chance = 0.3;          // at each decision with a missile near
constexpr double bombing_chance = 2.0 / 150;  // at each decision

// Frames.
constexpr int review_delay = 2;
constexpr int pull_up_frames = 20;
constexpr Spread poll_gap{1, 10};

constexpr ParticleType trail_puff{.sprite = particle_shape::disk,
                                  .size = {0.2, 0.2, 0.01},
                                  .colors = {white, rgb(0xC0C0C0), rgb(0x794613)},
                                  .alphas = {0.3, 0.16, 0},
                                  .life = {2, 30}};
constexpr int trail_odds = -5;  // one puff a frame, by a chance of one in five

}  // namespace

ChallengeFighter::ChallengeFighter(const Spawn& spawn)
    : OlderFighter(spawn, "mig23_challenge"_sprite, fire_rules) {
  // The height given by the spawn is replaced, and only its x is kept.
  position.y = starting_height;
  // A surplus fighter leaves before it makes a marker or a trail.
  if (turned_away(most_fighters)) return;
  marker = world.create<AimMarker>(Kind::target_air_anime, position, *this);
  trail = game.particles.create({.depth = trail_depth});
  trail_emitter = game.particles.add_emitter(trail, {.type = trail_puff});

  on_contact(Kind::racket_hdaet_obj_grap, [this](Instance& missile) {
    play_impact_sound(game);
    missile.destroy();
    destroy();
  });
  on_contact(Kind::racket_obj2, [this](Instance& rocket) {
    applaud_hit();
    rocket.destroy();
    destroy();
  });
}

void ChallengeFighter::think() {
  // This comes before the early returns, so a frozen fighter, or one without a jet, still gets its
  // call.
  next_thought();
  if (hold.frozen()) return;
  bomb_now_and_then(bombing_chance);
  const PlayerAircraft* jet = player_jet(world);
  if (!jet) return;

  // The chance is drawn first, so the distances are measured only in about three decisions of ten.
  // No stock of flares limits this.
  if (random.real() < flare_chance && (world.gap_to(*this, Kind::racket_hdaet_obj) <= missile_alarm ||
                                       world.gap_to(*this, Kind::zed_have_obj_sef) <= allied_missile_alarm)) {
    world.spawn(Kind::palse_anime_obj, position);
  }
  stream_trail();
  angle = heading();
  // When `sink` returns false the decision ends here, with no steering and no new attack.
  if (!sink(dead_below)) return;
  if (position.y > lost_below) return destroy();

  const Vec2 room = world.room_size();
  // Being outside the room comes first: beyond a side edge it heads for the way back even at a
  // height of 1700, where it would otherwise pull up.
  if (position.x < 0 || position.x > room.x || position.y < 0) {
    steer(way_back, return_turn, chase_speed);
  } else if (position.y >= pull_up_from) {
    // `fl` blocks both the chase and the gun until the pull-up is over.
    fl = true;
    steer(somewhere_on_top(), pull_up_turn, pull_up_speed);
    pull_up_end.start(pull_up_frames);
  } else if (gap(box(), jet->box()) > passing_range && !fl) {
    steer(jet->position, chase_turn, chase_speed);
    fire_check.start(review_delay);
    target_review.start(review_delay);
  }
}

void ChallengeFighter::stream_trail() {
  // The emitter is looked up at each decision and may be gone. Its region has to be moved along,
  // or the puffs would stay where the fighter was.
  if (Emitter* emitter = game.particles.emitter(trail_emitter)) {
    emitter->region = Rect::around(position, {});
    emitter->stream = trail_odds;
  }
}

// A moment without the jet ends its attacks for good: it still chases a jet that comes later, but never
// fires.
void ChallengeFighter::review_target() {
  // `think` starts the review only while there is a jet, so this catches one lost in the two
  // frames since. At y 1600, or during a pull-up, the loss is overlooked.
  if (position.y <= give_up_above && !fl && !player_jet(world)) forght = true;
}

void ChallengeFighter::check_fire() {
  // Instead of firing, it asks again after 1 to 10 frames, so fire can resume once a pull-up ends.
  // After `forght` is set it goes on asking without a shot.
  if (forght || fl) return fire_check.start(poll_gap.draw(random));
  OlderFighter::check_fire();
}

void ChallengeFighter::on_destroy() {
  // The reward is asked for on any `destroy()`, also when the fighter is lost below y 1901.
  pay_own_reward(game, reward);
  play_explosion_sound(game);
  world.spawn(Kind::ex_sky_raket1, position);
}

void ChallengeFighter::on_clean_up() {
  game.particles.destroy(trail);
  // A suspended marker has to be found too, or it would outlive its fighter.
  if (Instance* aim = marker.get_even_suspended()) aim->discard();
}

void ChallengeFighter::draw(Canvas& canvas) const {
  EnemyAircraft::draw(canvas);
  if (const Instance* aim = marker.get()) canvas.line(position, aim->position, 1, white);
}

AimMarker::AimMarker(const Spawn& spawn, Instance& fighter) : Instance(spawn), tar(fighter) {
  sprite = "aim_marker"_sprite;
  depth = fighter.depth - 1;
  // Placing it at once spares the marker a first frame at the spawn position.
  on_end_step();
}

void AimMarker::on_end_step() {
  const Instance* fighter = tar.get_even_suspended();
  // Without its fighter the marker stays where it last was.
  if (!fighter) return;
  const Vec2 ahead = polar(marker_lead, fighter->angle);
  // A fighter at x 1000 with angle 0 has its marker at 1500. If its drawing is mirrored by a
  // negative `scale.x`, the marker goes to 500.
  position = fighter->position + (fighter->scale.x > 0 ? ahead : -ahead);
}

}  // namespace parvaz
