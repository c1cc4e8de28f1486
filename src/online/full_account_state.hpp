#pragma once

#include "online/json_view.hpp"

namespace parvaz {

class Game;

// The highest jet id, avatar and rank badge that an account may name.
inline constexpr int last_profile_choice = 999;

enum class StateSource {
  own_account,    // a restore: the queued coin events stay queued
  other_account,  // a link or a recovery: they are dropped, and so are the old account's open requests
};

// Takes up the account that `state` describes. Coins, name and choices are replaced; stars, scores and jets
// are merged with this device's. Everything is saved, and a pending restore is over.
// False, with nothing changed, when the state is malformed.
bool account_apply_full_state(Game& game, JsonView state, StateSource source);

}  // namespace parvaz
