/*
 * Gives ground targets their shared handling of hits, wear, counting, pay and ruins. take_hits
 * ties each rule to a kind of hitter; a contact then runs take_hit, which lowers joon, plays the
 * rule's effect and may destroy either side. A target that is still alive gets after_hit, where a
 * derived class can look at its health. Score, kills and the number of burning targets are kept in
 * the game's shared state.
 */
#include "ground/targets/target.hpp"

#include "battle/actor_look.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/property.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "weapons/effects/blast.hpp"
#include "weapons/munitions/pooled.hpp"

namespace parvaz {
namespace {

// Taken off bound_to to get an index: 3 gives 1, which is ex5_obj3 and moj_obj3. A bound_to has to
// lie in 2 to 6.
constexpr int first_number = 2;
constexpr Kind numbered_zones[]{Kind::ex5_obj2, Kind::ex5_obj3, Kind::ex5_obj4, Kind::ex5_obj5,
                                Kind::ex5_obj6};
constexpr Kind numbered_rings[]{Kind::moj_obj2, Kind::moj_obj3, Kind::moj_obj4, Kind::moj_obj5,
                                Kind::moj_obj6};

constexpr double sound_health = 40;
constexpr Color brick_dust = rgb(0x804040);

}  // namespace

Target::Target(const Spawn& spawn, SpriteName picture, double usual_depth, Health health)
    : Instance(spawn), Health{health} {
  sprite = picture;
  depth = spawn.property("depth").number(usual_depth);
}

Vec2 Target::somewhere_within(Vec2 reach) const {
  Random& chance = game.cosmetic_random;
  return position + Vec2{chance.real(-reach.x, reach.x), chance.real(-reach.y, reach.y)};
}

void Target::take_hits(std::span<const HitRule> rules, std::optional<int> bound_to) {
  for (const HitRule& rule : rules) {
    // Holds the rule by reference, so the caller's list must live as long as the target.
    const auto handler = [this, &rule](Instance& hitter) { take_hit(rule, hitter); };
    on_contact(rule.by, handler);
    if (!bound_to) continue;
    if (rule.by == Kind::ex5_obj) on_contact(numbered_zones[*bound_to - first_number], handler);
    if (rule.by == Kind::moj_obj) on_contact(numbered_rings[*bound_to - first_number], handler);
  }
}

void Target::take_hit(const HitRule& rule, Instance& hitter) {
  // Comes first, because effects such as bomb_flash choose by the joon that is left.
  joon -= rule.damage;
  if (rule.effect) rule.effect(*this, hitter);
  if (rule.fatal) destroy();
  if (rule.hitter == Hitter::destroyed) hitter.destroy();
  if (rule.hitter == Hitter::explodes) hitter.is(Kind::bomb) ? explode(hitter) : explode_rocket(hitter);
  // Skipped once the target is destroyed, so a fatal hit sets off no further health check.
  if (alive()) after_hit(rule);
}

void Target::count_after(int frames) {
  frames > 0 ? counting.start(frames) : counted.take();
}

void Target::show_damage(std::span<const DamageBand> bands) {
  for (const DamageBand& band : bands) {
    // Both ends are left out: with bands {50, 80} and {80, open}, a joon of exactly 80 matches
    // neither, and the frame stays as it was.
    if (joon > band.above && joon < band.below) frame = band.frame;
  }
}

void Target::count_as_burning() {
  // The old value of tamer decides, so repeated calls from check_health add 1 to tamere once.
  if (!std::exchange(tamer, true)) ++game.state<GroundWar>().tamere;
}

void Target::stop_counting_as_burning() {
  if (std::exchange(tamer, false)) --game.state<GroundWar>().tamere;
}

void Target::pay(const KillReward& reward) const {
  battle_state(game).score_anime += reward.score;
  if (reward.counter) ++game.state<KillLog>()[*reward.counter].kills;
  pay_own_coins(game, reward.coins);
}

void Target::leave_ruin(SpriteName wreck, int wreck_frame) const {
  if (!wreck) return;
  Instance& ruin = world.create<Instance>(Kind::ruin, position);
  ruin.sprite = wreck;
  ruin.frame = wreck_frame;
  ruin.scale = scale;
  ruin.tint = tint;
  ruin.depth = building_depth + 1;
}

void Target::draw(Canvas& canvas) const {
  if (!counted.counted()) return draw_self(canvas);
  draw_inked(canvas, *this, Inking::standing);
  draw_target_pointer(canvas, *this);
}

void bullet_puff(Target& target, Instance&) {
  target.game.particles.effect(Effect::smoke, target.position, effect_size::small, brick_dust);
}

void crash_fireball(Target& target, Instance&) {
  target.game.particles.effect(Effect::explosion, target.position, effect_size::large, fireball_orange);
}

void bomb_flash(Target& target, Instance&) {
  const bool sound = target.joon > sound_health;
  target.game.particles.effect(Effect::explosion, target.position,
                               sound ? effect_size::large : effect_size::medium,
                               sound ? white : fireball_orange);
}

void hit_with_a_bang(Target& target, Instance&) {
  play_explosion_sound(target.game);
}

void burn_or_burst(Target& target) {
  if (target.random.chance(0.5)) {
    target.world.spawn(Kind::fire_obj, target.position + Vec2{0, 10});
  } else {
    target.world.spawn(Kind::part_ex, target.position);
  }
}

double loose_prop_depth(Game& game) {
  return game.cosmetic_random.real(9, 40);
}

}  // namespace parvaz
