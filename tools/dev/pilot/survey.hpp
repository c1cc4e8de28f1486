#pragma once

#include <optional>
#include <span>
#include <vector>

#include "dev/pilot/arsenal.hpp"
#include "dev/pilot/foes.hpp"
#include "engine/world/instance.hpp"

namespace parvaz {

// Something of the enemy's that is still in the fight.
struct Foe {
  Handle<> identity;
  const FoeRow* row = nullptr;
  Vec2 position;
  Vec2 velocity;
  Rect box;
  double health = 0;            // that it must lose to be finished
  double reach = 0;             // of its weapons, on this difficulty
  double helicopter_reach = 0;  // of those that fire at a helicopter, the gun that it carries included

  bool moves() const { return length(velocity) > 1; }
};

// A missile that is after the jet.
struct IncomingMissile {
  double bearing = 0;  // from the jet
  double range = 0;
  double frames_away = 0;  // at the present closing speed
  bool evadable = false;   // a manoeuvre breaks its lock
  double course = 0;       // the way it flies
  double closing = 0;      // pixels a frame; below 0 once it has gone past
  bool climbing = false;   // straight up, as a rocket does before it turns toward the jet
  double beside = 0;       // how far along the room it is from the jet
  bool vertical = false;   // launched straight up; then twice as fast as the jet, it homes for long
  Vec2 position;
  Vec2 velocity;
};

// How a rocket launched straight up homes once it has climbed: it turns toward the jet the harder the more
// the jet lies off its nose, gathers speed, and falls once it flies into the last stretch above the ground.
struct VerticalRocketFlight {
  static constexpr double sharpest_turn = 3;   // degrees a frame, with the jet square to its nose
  static constexpr double acceleration = 0.5;  // pixels a frame, each frame
  static constexpr double top_speed = 20;      // pixels a frame
  static constexpr double ground_band = 135;   // pixels above the room's bottom
};

// How a missile that a manoeuvre fools homes: on the jet, or on a flare of the jet's that it comes near and
// is spent on, turning at a bounded rate and ever faster.
struct HomingMissileFlight {
  static constexpr double sharpest_turn = 9;    // degrees a frame, of the most agile of them
  static constexpr double speed_growth = 0.08;  // pixels a frame, each frame
  static constexpr double top_speed = 32;       // pixels a frame
  static constexpr double flare_pull = 420;     // pixels from a flare's middle
};

// A fighter that turns after the jet (`chase_turn` in its row), as the pilot foresees it a frame at a time:
// further off than `passes_within` it turns its nose toward the jet and gathers speed up to `chase_speed`;
// nearer, it flies straight on at the speed that it has, until it is past.
struct ChasingFighter {
  Vec2 position;
  double course = 0;
  double speed = 0;
  const FoeRow* row = nullptr;

  // One frame after the jet at `jet`, of which it flies the share `flown`. Whether it chased.
  bool fly_after(Vec2 jet, double flown = 1);
};

// One of the jet's own flares, as it burns down: from a size of 1 to 1.5 it shrinks evenly, and it is out
// once it is smaller than `burnt_out`.
struct BurningFlare {
  static constexpr double burnt_out = 0.1;
  static constexpr double burnt_each_frame = 0.02;
  // From the smallest size that it starts at: the burn that can be counted on.
  static constexpr int shortest_burn = static_cast<int>((1 - burnt_out) / burnt_each_frame + 0.5);

  Vec2 position;
  Vec2 velocity;
  double frames_left = 0;
};

// An enemy round that will hit the jet if both fly on as they do.
struct IncomingRound {
  double course = 0;  // the way it flies
  double frames_away = 0;
  double side = 0;  // of its line on which the jet's middle lies: above 0 to its left
};

// An enemy round in flight: it flies straight.
struct FlyingRound {
  Vec2 position;
  Vec2 velocity;
};

// A tanker's boom that can take the jet now: the tip that the jet's receptacle must meet, and the way that
// the jet faces while it is refuelled.
struct TankerBoom {
  Vec2 tip;
  double heading = 0;
};

// The pilot's eyes: the lie of the land, which it learns once, and the enemy, which it reads anew in each
// frame. It changes nothing.
class Survey {
 public:
  explicit Survey(Game& game);

  void look(const Instance& jet);
  // The looks taken so far, one each frame in the air: the clock of what lasts some frames, whatever the
  // pilot is about meanwhile.
  int frame() const { return looks; }

  // Fighters first, then in the order in which a jet from the airfield meets them or their fire.
  const std::vector<Foe>& foes() const { return seen; }
  const Foe* find(const Handle<>& identity) const;
  // A target that is taken by flying into it, once nothing else that counts is left.
  const Foe* last_to_take() const;
  // The one that will arrive first.
  const std::optional<IncomingMissile>& incoming() const { return missile; }
  // All that are after the jet.
  const std::vector<IncomingMissile>& missiles() const { return all_missiles; }
  // The first that will arrive.
  const std::optional<IncomingRound>& round() const { return next_round; }
  // Every one in the air.
  const std::vector<FlyingRound>& rounds() const { return rounds_seen; }
  // The jet's own flares in the air.
  const std::vector<BurningFlare>& flares() const { return flares_seen; }
  // The short-lived zones of explosions, which hurt the jet too.
  const std::vector<Rect>& blasts() const { return blasts_seen; }
  // A shot of the jet's own has not yet done its work.
  bool shots_under_way() const;

  // The y of the ground, a mountain or the water.
  double surface_at(double x) const { return surface[column_of(x)]; }
  // The same with whatever stands there and would stop a jet, and no lower than where the camera may crash
  // it.
  double skyline_at(double x) const { return skyline[column_of(x)]; }
  // The y above which nothing on the ground can reach the jet at `x`.
  double out_of_reach_at(double x) const;
  // The y above which the jet loses its weapons or wakes a heavy launcher, or, while the pilot minds it, is
  // seen by a radar: the altimeter has flashed red at that height. The radar counts no longer once the
  // screen counts an alert.
  double ceiling() const { return minding_radar && !alerted ? std::max(ceiling_y, radar_floor) : ceiling_y; }
  void mind_radar(bool on) { minding_radar = on; }
  const std::optional<TankerBoom>& tanker() const { return boom; }
  bool is_defended(Vec2 point) const { return point.y > out_of_reach_at(point.x); }
  bool has_line_of_fire(Vec2 from, Vec2 to, const Foe& target, Delivery delivery) const;
  // Where it will be; a vehicle turns back at the ends of its beat, and a fighter that chases the jet turns
  // toward where the jet will be: frame by frame along `jet_course`, as far as that goes, and else where it
  // flies on as it does.
  Vec2 foresee(const Foe& foe, double frames, std::span<const Vec2> jet_course = {}) const;

  // Against the convoy some weapons fire shots of the convoy's own.
  bool against_convoy() const { return convoy; }
  // Where a unit that drives past it costs one of the lives that the screen counts: learnt from the count as
  // it falls, as a player learns it, once only one place fits every loss seen. Nothing until then.
  const std::optional<double>& life_line() const { return line; }
  // How many frames a target has left before it drives past the life line; nothing for one that is not on
  // its way there, or while the line is not known.
  std::optional<double> frames_to_line(const Foe& foe) const;
  double width() const { return room_width; }
  double height() const { return room_height; }
  // Where a landing begins.
  const std::optional<Vec2>& gate() const { return airfield_gate; }

 private:
  std::size_t column_of(double x) const;
  void learn_land();
  void read_foes();
  void learn_life_line(const std::vector<Foe>& before);
  void rank_along_the_way(const Instance& jet);
  void watch_for_missiles(const Instance& jet);
  void watch_for_rounds(const Instance& jet);
  void watch_altimeter(const Instance& jet);
  void look_for_tanker();

  Game& game;
  double room_width;
  double room_height;
  bool convoy;
  std::vector<double> surface;
  std::vector<double> skyline;
  std::optional<Vec2> airfield_gate;

  int looks = 0;
  std::vector<Foe> seen;
  Vec2 jet_position;
  Vec2 jet_velocity;
  std::optional<int> lives;
  std::vector<std::pair<double, double>> line_spans;  // each holds the line, as far as the losses tell
  std::optional<double> line;
  double ceiling_y = 0;
  double radar_floor = 0;
  bool minding_radar = false;
  bool alerted = false;
  std::optional<IncomingMissile> missile;
  std::vector<IncomingMissile> all_missiles;
  std::optional<IncomingRound> next_round;
  std::vector<FlyingRound> rounds_seen;
  std::vector<Rect> blasts_seen;
  std::vector<BurningFlare> flares_seen;
  std::optional<TankerBoom> boom;
};

}  // namespace parvaz
