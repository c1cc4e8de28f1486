#include "dev/pilot/self_defence.hpp"

#include "battle/player_aircraft.hpp"

namespace parvaz {
namespace {

// Frames.
constexpr int manoeuvre_rest = 760;
constexpr int manoeuvre_onset = 11;  // from the lever's movement until missiles lose their lock
constexpr int flare_burn = 45;
constexpr double manoeuvre_warning = 30;
constexpr double flare_warning = 24;

// Pixels.
constexpr double manoeuvre_range = 600;
constexpr double flare_range = 380;
constexpr double too_close = 170;  // however slowly it closes

}  // namespace

void SelfDefence::step(const PlayerAircraft& jet, const std::optional<IncomingMissile>& missile) {
  ++since_lever_moved;
  ++since_flares;
  since_manoeuvre = jet.evade_on() ? 0 : since_manoeuvre + 1;
  const auto arrives_within = [&](double frames, double range) {
    return missile &&
           (missile->range < too_close || (missile->frames_away < frames && missile->range < range));
  };

  // Slamming the lever down starts a cobra, or a kulbit if the stick is up.
  const bool rested = since_manoeuvre > manoeuvre_rest && since_lever_moved > 4 * manoeuvre_onset;
  const bool slams = rested && arrives_within(manoeuvre_warning, manoeuvre_range) && missile->evadable;
  if (slams) since_lever_moved = 0;
  hands.move_lever(slams ? 0 : lever_top_position);

  const bool covered = since_lever_moved <= manoeuvre_onset || since_flares < flare_burn;
  if (!covered && arrives_within(flare_warning, flare_range) && hands.tap(CockpitButton::flare))
    since_flares = 0;
}

}  // namespace parvaz
