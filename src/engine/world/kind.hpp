#pragma once

#include <cstdint>

namespace parvaz {

// The game lists its kinds of instance and its rooms; to the engine they are numbers counted from 0.
enum class Kind : std::uint16_t;
enum class Room : std::uint16_t;

}  // namespace parvaz
