#include "ground/terrain/backdrop.hpp"

#include <cmath>

#include "core/sounds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/world.hpp"
#include "ground/terrain/landscape.hpp"
#include "ground/terrain/strips.hpp"

namespace parvaz {
namespace {

constexpr double behind_everything = 20777216;

struct BandPlace {
  double parallax;  // the share of the view's movement that it follows
  double lift;      // pixels from the plain up to its origin, in low flight
};
constexpr std::array<BandPlace, 5> band_places{{{0.5, 165}, {0.4, 115}, {0.3, 70}, {0.2, 34}, {0.1, 6}}};
constexpr double flats_below_band = 10;

// Where the camera has the view's top in low flight; it shows more of a taller room.
constexpr double low_flight_view_top(double room_height) {
  return mix(490, 850, (room_height - 1300) / 700);
}

// Pixels above the horizon at which the sky has each of its colours.
constexpr std::array<double, 5> sky_heights{1700, 860, 450, 200, 0};
constexpr Color outer_space = rgb(0x0C1A48);

// A battle's mood tints the upper sky only: lower down it must match the haze painted into the bands.
constexpr std::array<std::uint32_t, 19> moods{
    0x2060C0, 0x1080D0, 0x00A0C8, 0x20A0A8, 0x4878A8, 0x687890, 0x8890A8, 0x5050C0, 0x7050B8, 0x9058A8,
    0xB07098, 0x203078, 0x104888, 0x305068, 0x60A8F0, 0x88B8E0, 0x4090FF, 0x7080E0, 0xA098C0};
constexpr std::array<double, 5> mood_strengths{0.16, 0.16, 0.12, 0.04, 0};

constexpr double sun_across_view = 0.17;
constexpr double halo_in_radii = 6;

// Clouds lie in rows; the higher ones are nearer, so larger and faster.
struct CloudRow {
  double height;  // above the horizon
  double parallax;
  double scale;
  double pitch;  // pixels from one cloud to the next
  double drift;  // pixels a frame
  double opacity;
};
constexpr CloudRow cloud_rows[] = {{230, 0.72, 0.55, 760, 0.04, 0.7},
                                   {390, 0.62, 0.8, 1050, 0.08, 1},
                                   {640, 0.54, 1.05, 1300, 0.12, 1},
                                   {960, 0.5, 1.25, 1700, 0.16, 1}};
constexpr double cloud_half_width = 350;

// Rain falls in two layers: a fainter, slower one behind the battle and a larger one in front of it. Each is
// columns of streaks, one streak in each column for every `spacing` of height, slanted by the wind. Streaks
// cost only their own pixels, where a picture of rain the size of the view would cost every pixel of it.
struct RainLayer {
  double pitch;     // pixels from one column to the next
  double spacing;   // pixels from one streak to the next down a column
  double fall;      // pixels a frame
  double scale;     // of the streak
  double parallax;  // the share of the view's movement that it follows
  double opacity;
};
constexpr RainLayer rain_layers[] = {{18, 300, 17, 1, 0.4, 0.5}, {34, 420, 30, 1.7, 1, 0.36}};
constexpr double rain_slant = 11;  // degrees from the upright; the wind blows east

struct Strikes {
  int first = 90;  // frames
  int least_pause = 240;
  int most_pause = 600;
  int lasts = 40;
  double sky_light = 0.4;  // the share of white that the flash adds to the sky
  double land_light = 0.16;
  double view_light = 0.07;  // over the battle itself
  double bolt_height = 720;  // pixels from the bolt's top to the horizon
  // Thunder comes after the flash, the later the farther it struck.
  int least_delay = 20;  // frames
  int most_delay = 100;
  double sound_priority = 2;
};
constexpr Strikes strikes;
constexpr Color flash_color = rgb(0xE6EAFF);

}  // namespace

Backdrop::Backdrop(const Spawn& spawn) : Instance(spawn), field(world.room_plan()) {
  depth = behind_everything;
  const auto& colors = field.landscape.sky;
  sky = {mix(colors[0], outer_space, 0.45), colors[0], colors[1], colors[2], colors[3]};
  const Color mood = rgb(game.cosmetic_random.pick(moods));
  for (std::size_t i = 0; i < sky.size(); ++i) sky[i] = mix(sky[i], mood, mood_strengths[i]);

  lowest_edge = field.water_level();
  for (const Vec2 point : field.profile) lowest_edge = std::max(lowest_edge, field.plain - point.y);
  next_strike = strikes.first;
}

void Backdrop::on_step() {
  ++age;
  if (since_strike >= 0 && since_strike < strikes.lasts + strikes.most_delay) ++since_strike;
  Random& dice = game.cosmetic_random;
  if (since_strike == thunder_after) {
    // The farther, the quieter.
    const double loudness = 1 - 0.5 * (thunder_after - strikes.least_delay) /
                                    static_cast<double>(strikes.most_delay - strikes.least_delay);
    play_sfx(game, "thunder_sound"_sound, strikes.sound_priority, loudness);
  }
  if (!field.landscape.bolt || --next_strike > 0) return;
  next_strike = dice.whole(strikes.least_pause, strikes.most_pause);
  thunder_after = dice.whole(strikes.least_delay, strikes.most_delay);
  since_strike = 0;
  strike_across = dice.real(0.15, 0.85);
  bolt_frame = dice.whole(0, 2);
}

void Backdrop::on_clean_up() {
  game.audio.stop("thunder_sound"_sound);
}

// A stroke flickers: a bright flash, a darker moment, a second flash, and then it dies away.
double Backdrop::flash() const {
  if (since_strike < 0 || since_strike >= strikes.lasts) return 0;
  if (since_strike < 3) return 1;
  if (since_strike < 7) return 0.25;
  if (since_strike < 10) return 0.8;
  return 0.8 * (1 - (since_strike - 10.0) / (strikes.lasts - 10));
}

void Backdrop::draw_begin(Canvas& canvas) const {
  const Rect shown = canvas.visible().grown(2);
  const double horizon = band_origin(0).y;
  draw_sky(canvas, shown, horizon);
  draw_lightning(canvas, shown, horizon);
  draw_clouds(canvas, shown, horizon);
  draw_bands(canvas, shown);
  if (flash() > 0) {
    const auto light = canvas.additive();
    canvas.rect({shown.left, horizon - 4, shown.right, std::min(lowest_edge, shown.bottom)},
                flash_color.faded(flash() * strikes.land_light));
  }
  draw_rain(canvas, shown, 0, world.view.top_left());
}

void Backdrop::draw_gui(Canvas& canvas) const {
  const Rect shown = canvas.visible();
  if (flash() > 0) {
    const auto light = canvas.additive();
    canvas.rect(shown, flash_color.faded(flash() * strikes.view_light));
  }
  draw_rain(canvas, shown, 1, world.view.top_left());
}

void Backdrop::draw_rain(Canvas& canvas, const Rect& shown, std::size_t layer, Vec2 scroll) const {
  if (!field.landscape.rain) return;
  const RainLayer& rain = rain_layers[layer];
  // Round the view's centre, turned with the wind, so that the columns slant and the streaks fall along them.
  const auto slanted = canvas.transformed({.at = shown.centre(), .angle = rain_slant});
  const double reach = std::hypot(shown.width(), shown.height()) / 2 + rain.spacing;
  const Vec2 moved = scroll * rain.parallax;
  const auto seed = field.landscape.rain.hash + layer;
  for_each_spot(moved.x - reach, moved.x + reach, rain.pitch, seed, [&](double x, Random& dice) {
    const double speed = rain.fall * dice.real(0.85, 1.15);
    const double lead = std::fmod(dice.real(0, rain.spacing) + age * speed - moved.y, rain.spacing);
    const SpriteOptions look{.frame = dice.whole(0, 3),
                             .scale = rain.scale * dice.real(0.8, 1.1),
                             .color = white.faded(rain.opacity * dice.real(0.6, 1))};
    for (double y = lead - reach; y < reach; y += rain.spacing)
      canvas.sprite(field.landscape.rain, {x - moved.x, y}, look);
  });
}

void Backdrop::draw_lightning(Canvas& canvas, const Rect& shown, double horizon) const {
  const double light = flash();
  if (light <= 0) return;
  {
    const auto lit = canvas.additive();
    canvas.rect({shown.left, shown.top, shown.right, horizon}, flash_color.faded(light * strikes.sky_light));
  }
  if (since_strike >= 12) return;  // the channel itself is gone long before its light
  const Rect box = game.sprites.get(field.landscape.bolt).box();
  const double scale = strikes.bolt_height / box.height();
  const Vec2 at{mix(world.view.left, world.view.right, strike_across), horizon - strikes.bolt_height};
  canvas.sprite(field.landscape.bolt, at - box.top_left() * scale,
                {.frame = bolt_frame, .scale = scale, .color = white.faded(std::min(1.0, light * 1.2))});
}

Vec2 Backdrop::band_origin(std::size_t band) const {
  const Vec2 travel = world.view.top_left() - Vec2{0, low_flight_view_top(field.size.y)};
  // Rooms of different widths open on different stretches of the landscape.
  return Vec2{field.size.x, field.plain - band_places[band].lift} + travel * band_places[band].parallax;
}

void Backdrop::draw_sky(Canvas& canvas, const Rect& shown, double horizon) const {
  const auto fill = [&](double top, double bottom, Color upper, Color lower) {
    if (top >= bottom || top > shown.bottom || bottom < shown.top) return;
    const ColoredPoint top_left{{shown.left, top}, upper};
    const ColoredPoint bottom_right{{shown.right, bottom}, lower};
    canvas.triangles({top_left,
                      {{shown.right, top}, upper},
                      bottom_right,
                      top_left,
                      bottom_right,
                      {{shown.left, bottom}, lower}});
  };
  fill(shown.top, horizon - sky_heights[0], sky[0], sky[0]);
  for (std::size_t i = 1; i < sky.size(); ++i) {
    fill(horizon - sky_heights[i - 1], horizon - sky_heights[i], sky[i - 1], sky[i]);
  }
  fill(horizon, horizon + 4, sky.back(), sky.back());

  const Landscape::Sun& sun = field.landscape.sun;
  const Vec2 centre{mix(world.view.left, world.view.right, sun_across_view), horizon - sun.elevation};
  canvas.glow(centre, sun.radius * halo_in_radii, sun.color.faded(0.55));
  canvas.glow(centre, sun.radius * 2.2, sun.color);
  canvas.disc(centre, sun.radius, mix(sun.color, white, 0.6));
}

void Backdrop::draw_clouds(Canvas& canvas, const Rect& shown, double horizon) const {
  for (const CloudRow& row : cloud_rows) {
    const double shift = world.view.left * row.parallax + age * row.drift;
    const double reach = cloud_half_width * row.scale * 1.2;
    const auto seed = static_cast<std::uint64_t>(row.height + field.size.x) + field.landscape.cloud.hash;
    for_each_spot(shown.left - shift - reach, shown.right - shift + reach, row.pitch, seed,
                  [&](double x, Random& dice) {
                    const Vec2 at{x + shift, horizon - row.height * dice.real(0.82, 1.22)};
                    canvas.sprite(field.landscape.cloud, at,
                                  {.frame = dice.whole(0, 59),
                                   .scale = row.scale * dice.real(0.8, 1.2),
                                   .color = white.faded(row.opacity)});
                  });
  }
}

void Backdrop::draw_bands(Canvas& canvas, const Rect& shown) const {
  for (std::size_t band = 0; band < band_places.size(); ++band) {
    const double hidden_from = band + 1 < band_places.size() ? band_origin(band + 1).y : lowest_edge;
    const double bottom = std::min(hidden_from, lowest_edge) + 4;
    const Vec2 origin = band_origin(band);
    draw_strip(canvas, field.landscape.bands[band], origin, shown.left, shown.right, bottom);
    const Rect flats =
        game.sprites.get(field.landscape.flats).box().moved(origin + Vec2{0, flats_below_band});
    canvas.sprite_repeated(field.landscape.flats, flats, {shown.left, flats.top, shown.right, bottom});
  }
}

}  // namespace parvaz
