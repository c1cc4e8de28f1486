#pragma once

#include <cstdint>

namespace parvaz {

// How often this thread has called `operator new`.
std::int64_t allocation_count();

}  // namespace parvaz
