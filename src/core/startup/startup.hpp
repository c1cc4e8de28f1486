// From launch to the main menu: `room831` opens the account, `room41` shows the logo and the loading bar,
// and the loading screen hands over to `room4`.
#pragma once

#include <functional>

namespace parvaz {

class Game;
class Registry;

// `open_account` runs once, in the first room: it loads the stored account and opens the coin ledger.
void register_startup(Registry& registry, const std::function<void(Game&)>& open_account);

}  // namespace parvaz
