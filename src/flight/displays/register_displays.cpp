/*
 * Ties three kinds to the classes behind them, so that a room or a spawn that names the kind gets
 * the matching display.
 */
#include "core/kinds.hpp"
#include "engine/world/registry.hpp"
#include "flight/displays/airfield_guide.hpp"
#include "flight/displays/radar.hpp"
#include "flight/displays/status_display.hpp"
#include "flight/register_flight.hpp"

namespace parvaz {

void register_displays(Registry& registry) {
  registry.add<StatusDisplay>(Kind::contrul_puy);
  registry.add<Radar>(Kind::o_radar);
  registry.add<AirfieldGuide>(Kind::target_frod);
}

}  // namespace parvaz
