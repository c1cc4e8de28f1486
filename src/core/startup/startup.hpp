// From launch to the main menu: `room831` is black for a moment, `room41` shows the logo and the loading
// bar, and the loading screen hands over to `room4`. Saves, account and ledger are open before all this.
#pragma once

namespace parvaz {

class Registry;
class World;

void register_startup(Registry& registry);

// Whether the loading screen still draws its own picture over everything, as it does over the main menu's
// first frames: nothing of the room beneath shows, whatever that room still lacks.
bool loading_picture_covers_the_screen(const World& world);

}  // namespace parvaz
