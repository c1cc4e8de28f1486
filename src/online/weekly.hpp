// The weekly challenge: endless-battle scores go up, and the prizes of finished weeks come down.
#pragma once

#include "engine/net/http.hpp"

namespace parvaz {

class Game;

// Shared state.
struct WeeklyChallenge {
  bool weekly_claim_done = false;  // the server has accepted a claim in this run
  HttpRequest claim_request;
  HttpRequest submit_request;
  HttpRequest start_request;
  bool start_after_submit = false;  // an endless battle began while the last one's score was on its way
};

// Collects what the server has awarded; it follows every sync until one claim is accepted.
void weekly_claim_request(Game& game);

// Tells the server that an endless battle has begun: the score that it reports later counts only up to what
// the time since allows.
void weekly_battle_started(Game& game);

// A score offered while offline, without an account or while another is on its way is dropped.
void weekly_submit_score(Game& game, double score);

}  // namespace parvaz
