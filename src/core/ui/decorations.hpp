#pragma once

namespace parvaz {

class Registry;

// The twinkling light and the two gliding streaks that menu rooms place.
void register_decorations(Registry& registry);

}  // namespace parvaz
