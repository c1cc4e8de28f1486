#pragma once

#include <vector>

#include "ground/common/death_effects.hpp"
#include "ground/targets/target.hpp"

namespace parvaz {

struct StructureRow {
  // When it looks at its health: every so many frames, or as one of these.
  static constexpr int every_step = 1;
  static constexpr int after_damaging_hits = 0;

  Kind kind;
  SpriteName sprite;
  SpriteName wreck;
  double joon = 100;                             // means nothing to one without `bands`, `smoke` or `spent`
  std::optional<int> counted_after;              // frames until it is a live target
  std::optional<double> depth = building_depth;  // none for a loose prop
  std::vector<double> animation_speeds;          // it takes one of them
  int looks = 1;                                 // it keeps one of its first frames for life

  std::vector<HitRule> hits;
  std::optional<int> bound_to;  // the number of its own blast zone and shock ring

  int check = every_step;
  std::vector<DamageBand> bands;
  std::optional<double> burns_below;
  void (*smoke)(Target&) = nullptr;
  bool (*spent)(double joon) = nullptr;  // without it, only a fatal hit destroys it

  void (*on_death)(Target&) = nullptr;  // before the effects
  std::vector<DeathEffect> death;
  // A parked aircraft is tallied among the aircraft of its family that the battle destroyed, for nothing.
  std::optional<KillCounter> tallied_as;
};

// A building, tower, store or parked aircraft. It shows its damage, smokes and blows up as its row says, and
// pays nothing.
class Structure : public Target {
 public:
  Structure(const Spawn& spawn, const StructureRow& structure_row);

 private:
  void on_step() override;
  void after_hit(const HitRule& rule) override;
  void on_destroy() override;
  void check_health();

  const StructureRow& row;
  Timer next_check{*this, [this] {
                     next_check.start(row.check);
                     check_health();
                   }};
};

// `oil_dakal_obj`: swallows a bomb, and feels it a moment later.
class OilDerrick final : public Structure {
 public:
  OilDerrick(const Spawn& spawn, const StructureRow& structure_row);

 private:
  void feel_bomb();

  Timer buried_bomb{*this, [this] { feel_bomb(); }};
};

// What a town house takes from each touch, how often it looks at its health, and its smoke. The reactor
// stands as one does.
std::vector<HitRule> town_house_hits();
inline constexpr int town_house_check = 10;  // frames
void house_smoke(Target& house);

}  // namespace parvaz
