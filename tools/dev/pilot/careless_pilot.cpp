#include "dev/pilot/careless_pilot.hpp"

#include "dev/pilot/arsenal.hpp"

namespace parvaz {
namespace {

// Pixels.
constexpr double flying_height = 500;  // above the ground at the airfield
constexpr double turning_point = 300;  // from the west end
constexpr double home_ground = 2900;   // from the east end; it holds its fire there

constexpr double firing_chance = 1.0 / 150;  // for each weapon, in each frame

}  // namespace

std::optional<double> CarelessPilot::fight(const PlayerAircraft& jet) {
  turned_back |= jet.position.x < turning_point;
  const bool over_the_enemy = jet.position.x < survey.width() - home_ground;
  if (turned_back && !over_the_enemy) return std::nullopt;
  if (over_the_enemy) {
    hands.hold_gun();
    for (const WeaponRow& weapon : arsenal) {
      if (whim.chance(firing_chance)) hands.tap(weapon.button);
    }
  }
  return travel(jet, turned_back ? Way::east : Way::west, survey.surface_at(survey.width()) - flying_height);
}

double CarelessPilot::travel(const PlayerAircraft& jet, Way way, double y) const {
  return heading_for_height(jet, way, y);
}

}  // namespace parvaz
