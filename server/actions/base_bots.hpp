#pragma once

#include "server/database.hpp"

namespace parvaz {

// The bot players whose bases may be attacked beside the players' own, so that a lone player always finds a
// rival: one of each strength, from a few buildings to a base that fights back with every defence. Makes
// their table when it is missing and puts back any bot that is not in it.
void keep_base_bots(Database& db);

}  // namespace parvaz
