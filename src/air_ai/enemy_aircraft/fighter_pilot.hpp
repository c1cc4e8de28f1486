#pragma once

#include "air_ai/enemy_aircraft/enemy_aircraft.hpp"
#include "air_ai/enemy_aircraft/fighter_tactics.hpp"

namespace parvaz {

// A member that chooses where a fighter flies. First comes staying in the room, then clearing the ground,
// then keeping clear of the other fighters, and last the attack.
class FighterPilot {
 public:
  // `look_ahead` is how far it watches for terrain, in pixels.
  FighterPilot(EnemyAircraft& owner, double look_ahead);

  // `frames` have passed since the last choice. `jet` may be null.
  void choose_heading(const Instance* jet, const FighterTactics& tactics, int frames);
  // Breaks to one side, away from a missile.
  void jink();

  bool evading() const { return evasion_left > 0; }
  double wanted_heading() const { return wanted; }

 private:
  void watch_terrain(int frames);
  double attack_heading(const Instance& jet, const FighterTactics& tactics) const;
  const Instance* crowding_fighter() const;
  void stay_in_room();
  // The heading that climbs by `degrees` to the side to which it flies.
  double climbing(double degrees) const;

  EnemyAircraft& fighter;
  double look;
  double stand_off;  // pixels; nearer than this it holds its course and passes the jet
  double wanted = 0;
  double evasion_heading = 0;
  // Frames.
  int evasion_left = 0;
  int dive_ban_left = 0;
};

}  // namespace parvaz
