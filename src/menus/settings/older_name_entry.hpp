// The older name entry, `room_rej_keybord`: it asks for a name in the text dialog and has the server take
// it. The older settings panel's price is paid once the server has confirmed the name.
#pragma once

namespace parvaz {

class Registry;

void register_older_name_entry(Registry& registry);

}  // namespace parvaz
