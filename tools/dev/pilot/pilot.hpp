#pragma once

#include "dev/pilot/airmanship.hpp"
#include "dev/pilot/hands.hpp"
#include "dev/pilot/helicopter_flight.hpp"
#include "dev/pilot/survey.hpp"

namespace parvaz {

// Flies the battle of the current room by touches, and must not outlive that room. This base takes off,
// minds the fuel and lands; what happens in between is a style's own. See README.md beside this file.
class Pilot {
 public:
  explicit Pilot(Game& played, Random* whim = nullptr)
      : game(played), hands(played), survey(played), helicopter(played, hands, survey, whim) {}
  virtual ~Pilot() = default;

  // Places the fingers for the next step.
  void think();
  // Takes the hands off the screen until it thinks again, however many steps later.
  void let_go();

 protected:
  // The heading for the stick while there is fighting to do; nothing once it is time to go home.
  virtual std::optional<double> fight(const PlayerAircraft& jet) = 0;
  // The heading that takes the jet along the room, on its way to the height `y`.
  virtual double travel(const PlayerAircraft& jet, Way way, double y) const = 0;
  // In every frame in the air. A heading that it gives comes before everything else.
  virtual std::optional<double> evade(const PlayerAircraft&) { return std::nullopt; }
  // In every frame on the runway.
  virtual void stand_by() {}

  Game& game;
  Hands hands;
  Survey survey;

 private:
  void watch_fuel();
  bool fuel_is_low(const PlayerAircraft& jet);
  // Whether the fuel left takes it that far, with a reserve, at the rate at which it burns.
  bool fuel_reaches(const PlayerAircraft& jet, Vec2 point, double reserve_frames);
  void note_fighters();
  // Without an airfield, the height at which it waits about `x` with nothing to strike; nothing while it
  // waits at the top.
  std::optional<double> waiting_height(double x) const;
  double go_home(const PlayerAircraft& jet);
  // Whether the jet must land now for a helicopter that waits to take over to get clear of the fire at it.
  bool hand_over_due(const PlayerAircraft& jet) const;
  // The way to a tanker's boom while the tank wants filling and one is ready; nothing otherwise.
  std::optional<double> take_fuel(const PlayerAircraft& jet);

  HelicopterFlight helicopter;
  bool homeward = false;
  bool tanking = false;
  bool closing_in = false;   // on the tanker's boom
  bool going_round = false;  // it is past the gate, and flies west to have room for an approach
  std::optional<double> last_fuel;
  double fuel_use = 0;                     // percent a frame, as last seen
  std::vector<Handle<>> fighters_seen;     // that are still in the air
  std::optional<double> fighters_come_in;  // y
};

}  // namespace parvaz
