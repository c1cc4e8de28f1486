#pragma once

#include <array>
#include <string_view>

#include "engine/asset_name.hpp"
#include "engine/color.hpp"

namespace parvaz {

struct RoomPlan;

// The look of a battlefield: its sky, and the pictures that assets/art/landscapes/ paints in that sky's
// light.
struct Landscape {
  struct Sun {
    double elevation = 0;  // pixels above the farthest band's foot
    double radius = 0;
    Color color;
  };

  std::string_view name;
  std::array<Color, 4> sky;  // from high above down to the horizon
  Sun sun;
  Color daylight = white;           // tints the scenery that all landscapes share, which is painted at noon
  std::array<SpriteName, 5> bands;  // from the farthest
  SpriteName flats;                 // streaks on the level between two bands
  SpriteName cloud;
  SpriteName ground;
  SpriteName subsoil;  // below the ground's strip, where a hill shows it
  SpriteName scatter;  // lies on the ground, in front of its edge
  SpriteName prop;     // stands on the edge, behind the battle
  SpriteName water;
  SpriteName surf;
  SpriteName runway;
  SpriteName airfield;
  SpriteName peak;
  SpriteName massif;
  SpriteName quay;  // the wall where land meets water; without one there is a beach
  // Weather, for a look that has it.
  SpriteName rain;  // streaks that repeat both ways, falling across the whole view
  SpriteName bolt;  // lightning that now and then strikes in the sky and lights the land
};

// Null for an unknown name.
const Landscape* landscape_named(std::string_view name);
// The desert, for a room that names none.
const Landscape& landscape_of(const RoomPlan& plan);

}  // namespace parvaz
