#include "ground/terrain/landscape.hpp"

#include "engine/world/room_file.hpp"

namespace parvaz {
namespace {

constexpr Landscape landscapes[] = {
    {.name = "desert",
     .sky = {rgb(0x2F6CB4), rgb(0x62A2D4), rgb(0xB4D0DC), rgb(0xFBE2BC)},
     .sun = {.elevation = 400, .radius = 30, .color = rgb(0xFFF6DC)},
     .daylight = rgb(0xFFF3E0),
     .bands = {"desert_band0"_sprite, "desert_band1"_sprite, "desert_band2"_sprite, "desert_band3"_sprite,
               "desert_band4"_sprite},
     .flats = "desert_flats"_sprite,
     .cloud = "desert_cloud"_sprite,
     .ground = "desert_ground"_sprite,
     .subsoil = "desert_subsoil"_sprite,
     .scatter = "desert_scatter"_sprite,
     .prop = "desert_prop"_sprite,
     .water = "desert_water"_sprite,
     .surf = "desert_surf"_sprite,
     .runway = "desert_runway"_sprite,
     .airfield = "desert_airfield"_sprite,
     .peak = "desert_peak"_sprite,
     .massif = "desert_massif"_sprite},
    {.name = "coast",
     .sky = {rgb(0x1C68C4), rgb(0x429EE4), rgb(0x94D2F2), rgb(0xE4F6F6)},
     .sun = {.elevation = 520, .radius = 26, .color = rgb(0xFFFFF4)},
     .bands = {"coast_band0"_sprite, "coast_band1"_sprite, "coast_band2"_sprite, "coast_band3"_sprite,
               "coast_band4"_sprite},
     .flats = "coast_flats"_sprite,
     .cloud = "coast_cloud"_sprite,
     .ground = "coast_ground"_sprite,
     .subsoil = "coast_subsoil"_sprite,
     .scatter = "coast_scatter"_sprite,
     .prop = "coast_prop"_sprite,
     .water = "coast_water"_sprite,
     .surf = "coast_surf"_sprite,
     .runway = "coast_runway"_sprite,
     .airfield = "coast_airfield"_sprite,
     .peak = "coast_peak"_sprite,
     .massif = "coast_massif"_sprite},
    {.name = "highlands",
     .sky = {rgb(0x2C5AA4), rgb(0x5E94D0), rgb(0xA8CCE8), rgb(0xF6EEDC)},
     .sun = {.elevation = 430, .radius = 28, .color = rgb(0xFFF8E4)},
     .bands = {"highlands_band0"_sprite, "highlands_band1"_sprite, "highlands_band2"_sprite,
               "highlands_band3"_sprite, "highlands_band4"_sprite},
     .flats = "highlands_flats"_sprite,
     .cloud = "highlands_cloud"_sprite,
     .ground = "highlands_ground"_sprite,
     .subsoil = "highlands_subsoil"_sprite,
     .scatter = "highlands_scatter"_sprite,
     .prop = "highlands_prop"_sprite,
     .water = "highlands_water"_sprite,
     .surf = "highlands_surf"_sprite,
     .runway = "highlands_runway"_sprite,
     .airfield = "highlands_airfield"_sprite,
     .peak = "highlands_peak"_sprite,
     .massif = "highlands_massif"_sprite},
    {.name = "port",
     .sky = {rgb(0x3A4688), rgb(0x8870A8), rgb(0xE6968C), rgb(0xFFD494)},
     .sun = {.elevation = 215, .radius = 46, .color = rgb(0xFFE8B4)},
     .daylight = rgb(0xECC0A8),
     .bands = {"port_band0"_sprite, "port_band1"_sprite, "port_band2"_sprite, "port_band3"_sprite,
               "port_band4"_sprite},
     .flats = "port_flats"_sprite,
     .cloud = "port_cloud"_sprite,
     .ground = "port_ground"_sprite,
     .subsoil = "port_subsoil"_sprite,
     .scatter = "port_scatter"_sprite,
     .prop = "port_prop"_sprite,
     .water = "port_water"_sprite,
     .surf = "port_surf"_sprite,
     .runway = "port_runway"_sprite,
     .airfield = "port_airfield"_sprite,
     .peak = "port_peak"_sprite,
     .massif = "port_massif"_sprite,
     .quay = "port_quay"_sprite},
    {.name = "city",
     .sky = {rgb(0x1A2860), rgb(0x40509C), rgb(0x9478B8), rgb(0xF8B4A0)},
     .sun = {.elevation = 440, .radius = 20, .color = rgb(0xE8E4FF)},
     .daylight = rgb(0xB0A0C4),
     .bands = {"city_band0"_sprite, "city_band1"_sprite, "city_band2"_sprite, "city_band3"_sprite,
               "city_band4"_sprite},
     .flats = "city_flats"_sprite,
     .cloud = "city_cloud"_sprite,
     .ground = "city_ground"_sprite,
     .subsoil = "city_subsoil"_sprite,
     .scatter = "city_scatter"_sprite,
     .prop = "city_prop"_sprite,
     .water = "city_water"_sprite,
     .surf = "city_surf"_sprite,
     .runway = "city_runway"_sprite,
     .airfield = "city_airfield"_sprite,
     .peak = "city_peak"_sprite,
     .massif = "city_massif"_sprite,
     .quay = "city_quay"_sprite},
};

}  // namespace

const Landscape* landscape_named(std::string_view name) {
  for (const Landscape& landscape : landscapes) {
    if (landscape.name == name) return &landscape;
  }
  return nullptr;
}

const Landscape& landscape_of(const RoomPlan& plan) {
  const Landscape* named = landscape_named(plan.file["landscape"].text());
  return named ? *named : landscapes[0];
}

}  // namespace parvaz
