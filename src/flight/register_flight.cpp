/*
 * Hands one registry to each part's function in turn, so a new part needs its call added here.
 */
#include "flight/register_flight.hpp"

namespace parvaz {

void register_flight(Registry& registry) {
  register_jet(registry);
  register_helicopter(registry);
  register_airfield(registry);
  register_stick(registry);
  register_take_off_buttons(registry);
  register_cameras(registry);
  register_cockpit(registry);
  register_displays(registry);
}

}  // namespace parvaz
