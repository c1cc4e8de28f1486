#pragma once

namespace parvaz {

class Registry;

// The player's aircraft and all that works and shows it.
void register_flight(Registry& registry);

// Its parts, each beside its classes.
void register_jet(Registry& registry);
void register_helicopter(Registry& registry);
void register_airfield(Registry& registry);
void register_stick(Registry& registry);
void register_take_off_buttons(Registry& registry);
void register_cameras(Registry& registry);
void register_cockpit(Registry& registry);
void register_displays(Registry& registry);

}  // namespace parvaz
