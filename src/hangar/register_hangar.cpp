#include "hangar/register_hangar.hpp"

namespace parvaz {

void register_hangar(Registry&) {}

}  // namespace parvaz
