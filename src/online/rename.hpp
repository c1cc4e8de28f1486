#pragma once

#include <string_view>

#include "online/api_client.hpp"

namespace parvaz {

// Shared state. Besides the client's own reasons, the error may be the server's "too_short", "too_long",
// "bad_chars", "invalid_name", "name_taken" or "too_many_attempts".
struct PlayerRename : TrackedRequest {};

// Asks for a new display name, unless a rename is pending. The name changes when the server confirms it.
void rename_request(Game& game, std::string_view name);

}  // namespace parvaz
