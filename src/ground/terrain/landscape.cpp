#include "ground/terrain/landscape.hpp"

#include <fmt/core.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/world/room_file.hpp"

namespace parvaz {
namespace {

// What sets each look apart; its pictures are all named after it, "<look>_band0" to "<look>_massif".
struct Look {
  std::string_view name;
  std::array<Color, 4> sky;
  Landscape::Sun sun;
  Color daylight = white;
  bool quay = false;
  Color rain = white.faded(0);
  bool bolt = false;
};

constexpr Look looks[] = {
    {.name = "desert",
     .sky = {rgb(0x2F6CB4), rgb(0x62A2D4), rgb(0xB4D0DC), rgb(0xFBE2BC)},
     .sun = {.elevation = 400, .radius = 30, .color = rgb(0xFFF6DC)},
     .daylight = rgb(0xFFF3E0)},
    {.name = "coast",
     .sky = {rgb(0x1C68C4), rgb(0x429EE4), rgb(0x94D2F2), rgb(0xE4F6F6)},
     .sun = {.elevation = 520, .radius = 26, .color = rgb(0xFFFFF4)}},
    {.name = "highlands",
     .sky = {rgb(0x2C5AA4), rgb(0x5E94D0), rgb(0xA8CCE8), rgb(0xF6EEDC)},
     .sun = {.elevation = 430, .radius = 28, .color = rgb(0xFFF8E4)}},
    {.name = "port",
     .sky = {rgb(0x3A4688), rgb(0x8870A8), rgb(0xE6968C), rgb(0xFFD494)},
     .sun = {.elevation = 215, .radius = 46, .color = rgb(0xFFE8B4)},
     .daylight = rgb(0xECC0A8),
     .quay = true},
    {.name = "city",
     .sky = {rgb(0x1A2860), rgb(0x40509C), rgb(0x9478B8), rgb(0xF8B4A0)},
     .sun = {.elevation = 440, .radius = 20, .color = rgb(0xE8E4FF)},
     .daylight = rgb(0xB0A0C4),
     .quay = true},
    {.name = "desert_dusk",
     .sky = {rgb(0x27346E), rgb(0x6E5494), rgb(0xE0826E), rgb(0xFFBC78)},
     .sun = {.elevation = 170, .radius = 52, .color = rgb(0xFFD8A0)},
     .daylight = rgb(0xF4C4A0)},
    {.name = "highlands_snow",
     .sky = {rgb(0x36588E), rgb(0x7898C6), rgb(0xB8CEE6), rgb(0xEEF2F8)},
     .sun = {.elevation = 470, .radius = 24, .color = rgb(0xFFFFFA)},
     .daylight = rgb(0xEEF2FA)},
    // Sunrise over the sea: the night's blue overhead, gold on the horizon.
    {.name = "coast_dawn",
     .sky = {rgb(0x22366C), rgb(0x5474AE), rgb(0xA6BEDC), rgb(0xFFE4B6)},
     .sun = {.elevation = 120, .radius = 40, .color = rgb(0xFFF0C8)},
     .daylight = rgb(0xF2E2D6)},
    // The city by night: a moon, and the windows lit.
    {.name = "city_night",
     .sky = {rgb(0x040818), rgb(0x0C1840), rgb(0x1C3068), rgb(0x405890)},
     .sun = {.elevation = 520, .radius = 18, .color = rgb(0xE4ECFF)},
     .daylight = rgb(0x8C98C8),
     .quay = true},
    // The reed marshes of the south on a humid morning: still water, reed beds and palms in a low haze.
    {.name = "marsh",
     .sky = {rgb(0x5A86B0), rgb(0x8CB0C8), rgb(0xC2D4D4), rgb(0xECEAD8)},
     .sun = {.elevation = 250, .radius = 30, .color = rgb(0xFFF2D8)},
     .daylight = rgb(0xF4F0E4)},
    // The hills under a thunderstorm: no sun, rain across the view and lightning now and then.
    {.name = "storm",
     .sky = {rgb(0x161C28), rgb(0x283040), rgb(0x404A5C), rgb(0x5E6A7C)},
     .sun = {.elevation = 0, .radius = 0, .color = rgb(0x000000)},
     .daylight = rgb(0xA4ACB8),
     .rain = rgb(0xDCE6F4),
     .bolt = true},
};

// The names live as long as the program, since a sprite name only points at its text.
SpriteName picture(std::string_view look, std::string_view part) {
  static std::deque<std::string> names;
  return SpriteName{names.emplace_back(fmt::format("{}_{}", look, part))};
}

Landscape landscape_from(const Look& look) {
  const auto named = [&look](std::string_view part) { return picture(look.name, part); };
  Landscape landscape{.name = look.name, .sky = look.sky, .sun = look.sun, .daylight = look.daylight};
  for (std::size_t band = 0; band < landscape.bands.size(); ++band) {
    landscape.bands[band] = named(fmt::format("band{}", band));
  }
  landscape.flats = named("flats");
  landscape.cloud = named("cloud");
  landscape.ground = named("ground");
  landscape.subsoil = named("subsoil");
  landscape.scatter = named("scatter");
  landscape.prop = named("prop");
  landscape.water = named("water");
  landscape.surf = named("surf");
  landscape.runway = named("runway");
  landscape.airfield = named("airfield");
  landscape.peak = named("peak");
  landscape.massif = named("massif");
  if (look.quay) landscape.quay = named("quay");
  landscape.rain = look.rain;
  if (look.bolt) landscape.bolt = named("bolt");
  return landscape;
}

const std::vector<Landscape>& landscapes() {
  static const std::vector<Landscape> built = [] {
    std::vector<Landscape> all;
    for (const Look& look : looks) all.push_back(landscape_from(look));
    return all;
  }();
  return built;
}

}  // namespace

const Landscape* landscape_named(std::string_view name) {
  for (const Landscape& landscape : landscapes()) {
    if (landscape.name == name) return &landscape;
  }
  return nullptr;
}

const Landscape& landscape_of(const RoomPlan& plan) {
  const Landscape* named = landscape_named(plan.file["landscape"].text());
  return named ? *named : landscapes().front();
}

}  // namespace parvaz
