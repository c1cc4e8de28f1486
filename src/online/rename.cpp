/*
 * Sends one rename at a time and tracks it in the shared PlayerRename, whose pending state turns
 * further requests away.
 */
#include "online/rename.hpp"

#include "core/profile.hpp"
#include "engine/game.hpp"

namespace parvaz {

void rename_request(Game& game, std::string_view name) {
  PlayerRename& rename = game.state<PlayerRename>();
  if (rename.pending()) return;
  rename.begin(SendApiRequest(game, "rename", {{"name", std::string(name)}}, [&](const ApiAnswer& answer) {
    const std::string kept_name = answer["name"].text().value_or("");
    // A successful answer without a name does not count as confirmed, so the profile keeps its old
    // name.
    const bool confirmed = answer.succeeded() && !kept_name.empty();
    if (confirmed) profile_name_adopt(game, kept_name);
    rename.finish(answer, confirmed);
  }));
}

}  // namespace parvaz
