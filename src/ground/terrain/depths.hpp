// Where the battlefield lies among the things drawn on it. Lower is in front.
#pragma once

namespace parvaz {

inline constexpr double ground_depth = 100;  // with the runway; blasts are just in front
inline constexpr double water_depth = ground_depth + 1;
inline constexpr double ground_unit_depth = ground_depth + 2;
inline constexpr double mountain_depth = 520;  // behind every unit and effect
inline constexpr double airfield_depth = 600;

}  // namespace parvaz
