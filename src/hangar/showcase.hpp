// The selected jet as an ornament of the menus.
#pragma once

namespace parvaz {

class Registry;

// `air_m_ui_1`, the older `air_m_ui`, and `object525`, which draws the latter and the sky layers again.
void register_showcases(Registry& registry);

}  // namespace parvaz
