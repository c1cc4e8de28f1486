#pragma once

namespace parvaz {

class Registry;

// The objects that give single levels an objective of their own.
void register_objectives(Registry& registry);

}  // namespace parvaz
