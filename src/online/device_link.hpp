// Moving an account between devices. The old one shows two codes, which the player types into the new one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "online/api_client.hpp"

namespace parvaz {

// Shared state. The popups show it; answers are applied whether or not one is open.
struct DeviceLink {
  TrackedRequest link_request;
  std::string link_shown_account_code;
  std::string link_shown_code;
  std::int64_t link_shown_expires_at = 0;  // UTC seconds

  TrackedRequest link_confirm;
  TrackedRequest recovery_set;
  TrackedRequest recover;
};

// None of these sends anything while its last request is pending.

// Asks for the codes to show. Without an account it fails at once.
void sync_link_request(Game& game);
// On success this device holds that account, with its own stars and jets merged in.
void sync_link_confirm(Game& game, std::string_view account_code, std::string_view link_code);

// The same move by a pass, of six characters or more, that was set beforehand. No screen offers it yet.
void account_set_recovery(Game& game, std::string_view pass);
void account_recover(Game& game, std::string_view account_code, std::string_view pass);

}  // namespace parvaz
