#pragma once

#include "air_ai/enemy_aircraft/enemy_aircraft.hpp"
#include "air_ai/enemy_aircraft/fighter_pilot.hpp"
#include "air_ai/enemy_aircraft/fighter_weapons.hpp"
#include "air_ai/enemy_aircraft/flare_dispenser.hpp"

namespace parvaz {

// `mig23_obj`: the enemy's fighter in the campaign and in endless battle. It decides every six frames, and in
// between only flies toward what it has decided. It starts to the right unless its creator turns it. Damage
// first slows it and makes it smoke, then takes it out of the pilot's hands.
class EnemyFighter final : public EnemyAircraft {
 private:
  const FighterTuning& tuning;
  const double own_pace;

 public:
  EnemyFighter(const Spawn& spawn, SpriteName look);

  FighterTactics tactics{tuning, own_pace, std::nullopt};
  FighterWeapons weapons{*this, tuning};
  FlareDispenser flares{*this};

 private:
  void add_contact_rules();
  void think();
  void decoy_missile();
  void fly();
  void leave_puffs();

  void on_step() override;
  void on_destroy() override;

  FighterPilot pilot{*this, tuning.look};
  bool has_heading = false;  // the pilot has chosen one
  double fall_gravity = 0;
  // Frames.
  int until_smoke = 0;
  int until_trail = 0;
  Timer thinking{*this, [this] { think(); }};
};

}  // namespace parvaz
