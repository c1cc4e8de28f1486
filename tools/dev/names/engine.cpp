/*
 * Names a few live values of the game, none with a setter here; each lambda holds the game by
 * reference and reads it when called, so it must not be called once the game is gone.
 */
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/dialogs.hpp"
#include "engine/world/world.hpp"

namespace parvaz {

void name_engine_state(NamedState& names) {
  Game& game = names.game;
  names.add_text("room", [&game] { return std::string{game.world.room_name()}; });
  names.add_number("frame", [&game] { return static_cast<double>(game.clock.frame()); });
  names.add_number("particle_systems", [&game] { return game.particles.system_count(); });
  names.add_number("dialog_open", [&game] { return game.dialogs.is_open(); });
  names.add_number("quit_requested", [&game] { return game.device.quit_requested(); });
}

}  // namespace parvaz
