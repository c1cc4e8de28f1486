#pragma once

#include "dev/pilot/pilot.hpp"
#include "engine/random.hpp"

namespace parvaz {

// The measure of a level that is too easy: flies to the far end and back at one height, fires whatever it
// has at random moments and never evades. It does land, re-arm and try again.
class CarelessPilot final : public Pilot {
 public:
  CarelessPilot(Game& played, std::uint64_t seed) : Pilot(played, &whim), whim(seed) {}

 private:
  std::optional<double> fight(const PlayerAircraft& jet) override;
  double travel(const PlayerAircraft& jet, Way way, double y) const override;
  void stand_by() override { turned_back = false; }

  Random whim;
  bool turned_back = false;
};

}  // namespace parvaz
