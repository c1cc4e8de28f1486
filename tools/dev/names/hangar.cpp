#include <fmt/core.h>

#include "core/fleet.hpp"
#include "dev/named_state.hpp"
#include "engine/game.hpp"
#include "hangar/older/older_roster.hpp"

namespace parvaz {

void name_hangar_state(NamedState& names) {
  Game& game = names.game;
  // The older hangar's choice in its own numbering; -2 for none.
  names.add_number("older_select", [&game] { return older_selected_id(game).value_or(-2); });
  names.add("number_air", game.state<OlderHangar>().number_air);
  // Whether the card of that older id is owned, by the catalog's flag or by the hangar's own.
  for (const OlderJet& jet : older_roster()) {
    names.add_number(
        fmt::format("older_owned_{}", jet.id), [&game, &jet] { return older_is_owned(game, jet); },
        [&game, &jet](double owned) {
          if (jet.twin) {
            game.state<Fleet>().jets[static_cast<std::size_t>(*jet.twin)].owned = owned != 0;
          } else {
            load_older_hangar(game);
            game.state<OlderHangar>().owned[static_cast<std::size_t>(jet.id - first_older_id)] = owned != 0;
          }
        });
  }
}

}  // namespace parvaz
