// What the things that stand still and take hits have in common: structures, props, launchers and ships.
#pragma once

#include <limits>
#include <optional>
#include <span>

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/kills.hpp"
#include "core/kinds.hpp"
#include "engine/color.hpp"
#include "ground/terrain/depths.hpp"

namespace parvaz {

class Target;

// Buildings stand behind every vehicle, and in front of their own smoke.
inline constexpr double building_depth = 340;

// What becomes of the munition or aircraft that touches a target.
enum class Hitter { passes, destroyed, explodes };

// What a touch does, in each frame of overlap and in the order of the members.
struct HitRule {
  Kind by;
  double damage = 0;
  Hitter hitter = Hitter::passes;
  void (*effect)(Target& target, Instance& hitter) = nullptr;
  bool fatal = false;  // whatever health is left
};

// A damage frame. Both bounds are left out, so health that lies on one changes nothing.
struct DamageBand {
  static constexpr double open = std::numeric_limits<double>::infinity();

  double above;
  double below;
  int frame;
};

// Intact, scarred and battered. Below 40 each kind goes its own way.
inline constexpr DamageBand usual_wear[]{{80, DamageBand::open, 0}, {70, 80, 1}, {40, 70, 2}};

// Something that stands in a battle to be hit. Its kind's table says what each touch does to it.
class Target : public Instance, public Health {
 public:
  // A point up to `reach` either side of it, for smoke.
  Vec2 somewhere_within(Vec2 reach) const;
  // Takes it off the count of burning units again, if it was on it.
  void stop_counting_as_burning();

 protected:
  // A room may give it another `depth`.
  Target(const Spawn& spawn, SpriteName picture, double usual_depth = ground_unit_depth, Health health = {});

  // The rules must outlive it. One that is bound to a number, 2 to 6, takes the blast zone and the shock ring
  // of that number by its rules for the ordinary ones.
  void take_hits(std::span<const HitRule> rules, std::optional<int> bound_to = {});
  virtual void after_hit(const HitRule&) {}

  // Joins the live targets after so many frames, or at once.
  void count_after(int frames);
  void show_damage(std::span<const DamageBand> bands);
  // Joins the count of burning units, once.
  void count_as_burning();
  // Pays as a unit that pays by itself, even while rewards are withheld.
  void pay(const KillReward& reward) const;
  // Leaves a frame of `wreck` in its place for the rest of the battle. Nothing touches or hurts that.
  void leave_ruin(SpriteName wreck, int wreck_frame = 0) const;

  void draw(Canvas& canvas) const override;

  TargetToken counted{*this};

 private:
  void take_hit(const HitRule& rule, Instance& hitter);

  Timer counting{*this, [this] { counted.take(); }};
  bool tamer = false;  // it is counted in `tamere`
};

// Effects for hit rules.
void bullet_puff(Target& target, Instance& bullet);
void crash_fireball(Target& target, Instance& aircraft);
// Large and white on a sound target, smaller and orange on a weak one.
void bomb_flash(Target& target, Instance& bomb);
void hit_with_a_bang(Target& target, Instance& hitter);

inline constexpr Color fireball_orange = rgb(0xD56928);

// How a launcher ends: with even chances, a fire or an explosion.
void burn_or_burst(Target& target);
// Loose things lie in front of the ground, in no particular order.
double loose_prop_depth(Game& game);

}  // namespace parvaz
