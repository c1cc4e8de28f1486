// Hands a battle to a pilot and tells how it went.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/rooms.hpp"
#include "engine/clock.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

class Driver;
class Pilot;

struct FlightOrders {
  bool careless = false;
  int most_frames = 10 * 60 * frames_per_second;
};

struct BattleReport {
  bool won = false;
  int stars = 0;
  int frames = 0;
  int targets = 0;            // that the battle had, destroyed or not
  std::optional<int> score;   // of an endless battle
  std::optional<int> cycles;  // of the convoy's countdown, survived

  std::string json() const;
};

// Flies the current battle until its victory, its defeat or the offer to continue is on the screen, or the
// frames run out. Outside a battle it does nothing.
BattleReport fly_battle(Driver& driver, const FlightOrders& orders = {});

// Where the pilot sits between the flights that a script hands it: the same pilot flies on for as long as the
// same battle lasts, with its plans and what it has learnt, so that a battle flown in pieces goes as it would
// in one. Its hands are off the screen in between.
class PilotSeat {
 public:
  PilotSeat();
  PilotSeat(const PilotSeat&) = delete;
  PilotSeat& operator=(const PilotSeat&) = delete;
  ~PilotSeat();

  BattleReport fly(Driver& driver, const FlightOrders& orders);
  // Before the game that it flies in goes.
  void vacate();

 private:
  std::unique_ptr<Pilot> pilot;
  Handle<> battle;  // the stick of the battle that the pilot knows
  bool careless = false;
};

// Starts a campaign level without the menus, open or not, flies it and lets a victory be recorded and paid.
// The level must be built.
BattleReport fly_level(Driver& driver, int level, int difficulty, const FlightOrders& orders = {});
// Any battle room, the air-force levels among them, on a difficulty.
BattleReport fly_room_on(Driver& driver, Room room, int difficulty, const FlightOrders& orders = {});

// How long an endless battle is flown at most: any pilot who lasts that long has shown what it can do.
inline constexpr int endless_flight_frames = 20 * 60 * frames_per_second;

// Buys a weapon boost with the coins of the saves, as a player does before an endless battle, then starts
// that battle in `room` and flies it until it is lost, giving its score.
BattleReport fly_endless(Driver& driver, Room room, const FlightOrders& orders = {});

// How long an operation, or the convoy, is flown at most.
inline constexpr int special_flight_frames = 30 * 60 * frames_per_second;

// Starts an operation as its briefing's start control does, in the jet that the operations' cards ask for,
// flies it and lets a victory be recorded and paid; or starts the convoy challenge as its loader does and
// flies it until the jet is lost, telling how many cycles of its countdown were survived.
BattleReport fly_special(Driver& driver, Room room, const FlightOrders& orders = {});

}  // namespace parvaz
