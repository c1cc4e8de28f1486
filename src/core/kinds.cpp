/*
 * Turns the one macro list of kinds into a table of their names and sets beside it a hand-written
 * table of which kind descends from which. Both functions return views of constant arrays with
 * static storage, so calling them builds and copies nothing, and the views stay valid for the
 * whole run. The names follow the list by themselves, while a new descent needs a row added by
 * hand.
 */
#include "core/kinds.hpp"

#include "engine/world/registry.hpp"

namespace parvaz {

std::span<const std::string_view> kind_names() {
// The # operator quotes the name exactly as the list spells it, so renaming a kind there also
// changes the text returned here.
#define PARVAZ_NAME(name) #name,
  // This expands the same list as the enum, in the same order, which keeps each name at the index
  // equal to its kind's value.
  static constexpr std::string_view names[] = {PARVAZ_KINDS(PARVAZ_NAME)};
#undef PARVAZ_NAME
  // The span refers to the array without owning it; were the array not static, the caller would be
  // left with a dangling view.
  return names;
}

std::span<const KindParent> kind_parents() {
  // The first member is the descendant and the second its direct parent. Each kind has at most one
  // row as a descendant, and longer lines are chained: abrams_tank3 leads to abrams_tank2, which
  // leads to abrams_obj1.
  static constexpr KindParent parents[] = {
      {Kind::abrams_obj, Kind::abrams_obj1},
      {Kind::abrams_tank2, Kind::abrams_obj1},
      {Kind::car_tank_obj1, Kind::abrams_obj1},
      {Kind::kamun_obj, Kind::abrams_obj1},
      {Kind::nafarbar_obj, Kind::abrams_obj1},
      {Kind::nafarbar_obj2, Kind::abrams_obj1},
      {Kind::tank2_obj, Kind::abrams_obj1},
      {Kind::truk_obj, Kind::abrams_obj1},
      {Kind::tank_raket_1_obj, Kind::abrams_obj1},
      {Kind::tank_raket2_obj, Kind::abrams_obj1},
      {Kind::tank_top_ter_obj2, Kind::abrams_obj1},
      {Kind::tank_top1_obj, Kind::abrams_obj1},
      {Kind::abrams_tank3, Kind::abrams_tank2},
      {Kind::tank_raket_1_obj1, Kind::tank_raket_1_obj},
      {Kind::mig23_obj1, Kind::mig23_obj},
      {Kind::mig23_obj11106, Kind::mig23_obj},
      {Kind::car_new_obj11, Kind::car_new_obj1},
      {Kind::anti_new_obj1, Kind::anti_new_obj2},
      // Wherever a base must hold a main building, any of them will do.
      {Kind::M_2, Kind::M_1},
      {Kind::M_3, Kind::M_1},
      {Kind::M_4, Kind::M_1},
      {Kind::M_5, Kind::M_1},
      {Kind::M_6, Kind::M_1},
      {Kind::M_7, Kind::M_1},
      {Kind::M_8, Kind::M_1},
      {Kind::M_9, Kind::M_1},
      {Kind::M_10, Kind::M_1},
      {Kind::M_11, Kind::M_1},
  };
  return parents;
}

}  // namespace parvaz
