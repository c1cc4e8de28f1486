/*
 * Names the jet's numbers through one helper, which looks for the first airplane in the world at
 * every read and keeps no pointer to it, so a jet may come, go or be replaced between reads.
 */
#include "core/kinds.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"

namespace parvaz {

// Each is 0 while there is no jet.
void name_jet_state(NamedState& names) {
  const auto add = [&names](const char* name, auto read) {
    // `read` is captured by copy because the parameter ends with this call to `add`.
    names.add_number(name, [&world = names.game.world, read] {
      const Jet* jet = world.first<Jet>(Kind::obj_airplane);
      return jet ? static_cast<double>(read(*jet)) : 0;
    });
  };
  add("up_t", [](const Jet& jet) { return jet.up_t(); });
  add("turn_rate", [](const Jet& jet) { return jet.turn_rate(); });
  // 1 kulbit, 2 roll, 3 loop, 4 Immelmann, 5 cobra.
  add("manoeuvre", [](const Jet& jet) { return jet.manoeuvres.current(); });
  add("evade_on", [](const Jet& jet) { return jet.evade_on(); });
  add("land_btn_vis", [](const Jet& jet) { return jet.land_button() != LandButton::hidden; });
  add("auto_land", [](const Jet& jet) { return jet.landing_aid.auto_land(); });
  add("fuel_dead", [](const Jet& jet) { return jet.fuel.exhausted(); });
}

}  // namespace parvaz
