/*
 * Answers both questions by comparing gaps with a limit. The comparisons are strict, so a gap
 * exactly at the limit counts as outside.
 */
#include "ground/allies/allied_fire.hpp"

#include "core/kinds.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double earshot = 2000;  // pixels

}  // namespace

bool enemy_within(const Instance& unit, double pixels) {
  return unit.world.gap_to(unit, Kind::irag_soljer1) < pixels ||
         unit.world.gap_to(unit, Kind::abrams_obj1) < pixels;
}

bool near_helicopter(const Instance& unit) {
  return unit.world.gap_to(unit, Kind::hilecopter_obj) < earshot;
}

}  // namespace parvaz
