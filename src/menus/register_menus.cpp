#include "menus/register_menus.hpp"

namespace parvaz {

void register_menus(Registry&) {}

}  // namespace parvaz
