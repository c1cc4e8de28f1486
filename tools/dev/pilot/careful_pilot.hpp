#pragma once

#include "dev/pilot/attack_run.hpp"
#include "dev/pilot/pilot.hpp"
#include "dev/pilot/self_defence.hpp"
#include "dev/pilot/strike_plan.hpp"

namespace parvaz {

// Plays as a good player would: plans a strike, flies it, keeps out of reach while it sees what came of it,
// and plans again. It goes home when nothing on board can do any more good, or flies into a target that is
// taken rather than destroyed once that is the last.
class CarefulPilot final : public Pilot {
 public:
  using Pilot::Pilot;

 private:
  std::optional<double> fight(const PlayerAircraft& jet) override;
  double travel(const PlayerAircraft& jet, Way way, double y) const override;
  std::optional<double> evade(const PlayerAircraft& jet) override;
  void stand_by() override;

  void end_run(const PlayerAircraft& jet);
  // Leaves out a foe whose last strike is still under way.
  void plan_run(const PlayerAircraft& jet, const Handle<>& awaited);
  bool is_pressing(const Foe& foe, const PlayerAircraft& jet) const;
  Stocks stocks() const;
  void notice_refills();
  Worths worths() const;

  SelfDefence defence{hands};
  std::optional<AttackRun> run;
  int until_plan = 0;  // frames
  int watching = 0;    // frames for which it may still wait for the last strike's outcome
  Way waiting_way = Way::east;
  double waiting_y = 0;
  Handle<> watched;                   // the target of the last strike
  std::optional<Stocks> last_stocks;  // in the last frame in the air
  std::array<bool, arsenal.size()> refills{};
};

}  // namespace parvaz
