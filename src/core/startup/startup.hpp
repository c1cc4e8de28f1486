// From launch to the main menu: `room831` is black for a moment, `room41` shows the logo and the loading
// bar, and the loading screen hands over to `room4`. Saves, account and ledger are open before all this.
#pragma once

namespace parvaz {

class Registry;

void register_startup(Registry& registry);

}  // namespace parvaz
