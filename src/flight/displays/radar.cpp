/*
 * Keeps a short list of what lies near the player's aircraft and paints it on a round scope. A
 * timer runs `scan`, which refills `held`, while `on_step` eases the range and counts the seconds.
 * `draw_gui` then divides each mark's present distance from the aircraft by that range and leaves
 * the painting to `RadarScope`.
 */
#include "flight/displays/radar.hpp"

#include "battle/player_aircraft.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/airfield_guide.hpp"
#include "flight/displays/status_readings.hpp"

namespace parvaz {
namespace {

constexpr double radar_depth = -1000;

// The range in view widths, by jet.
constexpr double range_mult[] = {1.1, 1.25, 1.4, 1.65, 1.9, 2.2, 2.5, 2.8, 3.1, 3.4, 3.7, 4, 4.3, 4.6};
constexpr double range_rate = 5;  // of the remaining way, each second
constexpr int scan_every = 6;     // frames
// A scan looks beyond the range, for what will have come in before the next one.
constexpr double scan_reach = 1.08;

struct Tracked {
  Kind kind;
  RadarMark mark;
};

// When there are too many marks, the later rows go without.
constexpr Tracked tracked[] = {
    {Kind::mig23_obj, RadarMark::aircraft},
    {Kind::air_747, RadarMark::aircraft},
    {Kind::B_10, RadarMark::aircraft},
    {Kind::abrams_obj1, RadarMark::vehicle},
    {Kind::car_new_obj1, RadarMark::vehicle},
    {Kind::character_ract_obj, RadarMark::vehicle},
    {Kind::palaeshgah_tanker_1, RadarMark::vehicle},
    {Kind::kshte_1_obj, RadarMark::ship},
    {Kind::kshte_2_obj, RadarMark::ship},
    {Kind::racket_hdaet_obj, RadarMark::missile},
    {Kind::havak_miss, RadarMark::missile},
};

}  // namespace

Radar::Radar(const Spawn& spawn) : Instance(spawn) {
  depth = radar_depth;
  held.reserve(blip_max);
  // The first scan comes a frame after the radar is made; from then on `scan` starts the timer
  // again itself.
  next_scan.start(1);
}

// Jet 0 sees 1.1 view widths; a negative jet or one past the table takes the last entry, 4.6. This
// also gives `shown_range` its first value during construction, so it may read what the base class
// holds but none of the radar's own members.
double Radar::wanted_range() const {
  constexpr int last = std::ssize(range_mult) - 1;
  const int jet = game.state<Fleet>().air_select;
  return world.view.width() * range_mult[jet < 0 ? last : std::min(jet, last)];
}

void Radar::on_step() {
  seconds += seconds_per_frame;
  shown_range = eased(shown_range, wanted_range(), range_rate);
}

void Radar::scan() {
  // Restarted before the early returns below, so that scanning goes on after a scan that finds no
  // aircraft or fills the list.
  next_scan.start(scan_every);
  held.clear();
  const PlayerAircraft* aircraft = player_aircraft(game);
  if (!aircraft) return;
  for (const Tracked& row : tracked) {
    for (Instance& instance : world.each(row.kind)) {
      if (held.size() == blip_max) return;
      // With a range of 1000, things up to 1080 away are held. Those past 1000 stay undrawn until
      // they come inside.
      if (distance(aircraft->position, instance.position) <= scan_reach * shown_range)
        held.push_back({instance, row.mark});
    }
  }
}

void Radar::draw_gui(Canvas& canvas) const {
  const PlayerAircraft* aircraft = player_aircraft(game);
  if (!aircraft) return;
  const RadarScope scope{canvas, RadarLayout{game.screen.gui_size()}, seconds};
  const auto in_ranges = [&](const Instance& other) {
    return (other.position - aircraft->position) / shown_range;
  };

  scope.draw_face();
  scope.draw_sweep(aircraft->heading());
  for (const Blip& blip : held) {
    // What was held may have gone since the last scan; such a mark is skipped.
    if (const Instance* instance = blip.instance.get()) scope.draw_mark(blip.mark, in_ranges(*instance));
  }
  const Instance* airfield = guided_airfield(game);
  // The airfield is marked only while the guide to it is in the world.
  if (airfield && world.exists(Kind::target_frod)) scope.draw_airfield(in_ranges(*airfield));
  scope.draw_aircraft(aircraft->heading());
}

}  // namespace parvaz
