// What the server's operator can do to one player's game without a release: grants, a banner and a ban.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/http.hpp"

namespace parvaz {

class Game;

// Shared state.
struct LiveOperations {
  bool liveops_started = false;
  bool player_banned = false;
  std::string ban_reason;
  HttpRequest grants_request;
};

// Asks for the grants and the banner, once in a run and only with a ready account.
void liveops_start(Game& game);

// Tells the player, once in a run.
void liveops_on_banned(Game& game, std::string_view reason);

// Fetches the jets and weapon levels that were granted, applies them and acknowledges them.
void grants_pull(Game& game);

}  // namespace parvaz
