#include "core/kinds.hpp"

#include "engine/world/registry.hpp"

namespace parvaz {

std::span<const std::string_view> kind_names() {
#define PARVAZ_NAME(name) #name,
  static constexpr std::string_view names[] = {PARVAZ_KINDS(PARVAZ_NAME)};
#undef PARVAZ_NAME
  return names;
}

std::span<const KindParent> kind_parents() {
  static constexpr KindParent parents[] = {
      {Kind::abrams_obj, Kind::abrams_obj1},        {Kind::abrams_tank2, Kind::abrams_obj1},
      {Kind::car_tank_obj1, Kind::abrams_obj1},     {Kind::kamun_obj, Kind::abrams_obj1},
      {Kind::nafarbar_obj, Kind::abrams_obj1},      {Kind::nafarbar_obj2, Kind::abrams_obj1},
      {Kind::tank2_obj, Kind::abrams_obj1},         {Kind::truk_obj, Kind::abrams_obj1},
      {Kind::tank_raket_1_obj, Kind::abrams_obj1},  {Kind::tank_raket2_obj, Kind::abrams_obj1},
      {Kind::tank_top_ter_obj2, Kind::abrams_obj1}, {Kind::tank_top1_obj, Kind::abrams_obj1},
      {Kind::abrams_tank3, Kind::abrams_tank2},     {Kind::tank_raket_1_obj1, Kind::tank_raket_1_obj},
      {Kind::mig23_obj1, Kind::mig23_obj},          {Kind::mig23_obj11106, Kind::mig23_obj},
  };
  return parents;
}

}  // namespace parvaz
