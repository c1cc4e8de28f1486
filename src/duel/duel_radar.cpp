// `obj_radar_online`: a round radar near the left edge, centred on the player's jet, with both teams'
// fighters, the team missiles, the crates and the marked ground objects, under a turning sweep.
#include "duel/duel_radar.hpp"

#include <algorithm>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double radar_radius = 64;   // GUI units
constexpr double radar_range = 2000;  // pixels of the room onto the rim
// Room pixels to GUI units: 64 / 2000 = 0.032, so a thing 500 pixels away sits 16 units from the
// centre.
constexpr double radar_ratio = radar_radius / radar_range;
constexpr double sweep_speed = 3;  // degrees a frame, clockwise

constexpr SpriteName icons = "icon_radar_o"_sprite;
constexpr SpriteName sweep = "radar_part1"_sprite;
constexpr double icon_scale = 0.7;
constexpr double sweep_scale = 0.5;
constexpr double sweep_opacity = 0.5;

// Frames of the icon sheet.
enum IconFrame { blue_jet, red_jet, missile, ground_mark, target_mark, crate_mark };
// Frames of the sweep sheet.
enum SweepFrame { sweep_disc, sweep_glow };

// Keeps only its centre and the sweep's angle. The icons are placed anew from the world at each
// drawing, so nothing has to be removed here when a thing dies.
class DuelRadar final : public Instance {
 public:
  explicit DuelRadar(const Spawn& spawn)
      : Instance(spawn), centre{radar_radius + 40, game.screen.gui_size().y / 2 - 350} {
    persistent = false;
  }

 private:
  void on_step() override {
    sweep_angle -= sweep_speed;
    // Keeps the angle from going below zero: from 0 a step gives -3, which becomes 357.
    if (sweep_angle < 0) sweep_angle += 360;
  }

  // Maps a room position onto the radar, keeping its direction from the jet. The distance is
  // capped at the radius, so a thing 3000 pixels away, which would scale to 96, stays on the rim
  // at 64.
  Vec2 placed(Vec2 from, Vec2 thing) const {
    const double r = std::min(distance(from, thing) * radar_ratio, radar_radius);
    return centre + polar(r, heading_to(from, thing)) * Vec2{1, 1};
  }

  // Both parts take the same angle, so the disc and the glow turn together.
  void draw_sweep(Canvas& canvas, SweepFrame part) const {
    canvas.sprite(
        sweep, centre,
        {.frame = part, .scale = sweep_scale, .angle = sweep_angle, .color = white.faded(sweep_opacity)});
  }

  void icon(Canvas& canvas, Vec2 at, IconFrame kind, double angle = 0) const {
    canvas.sprite(icons, at, {.frame = kind, .scale = icon_scale, .angle = angle});
  }

  void draw_gui(Canvas& canvas) const override {
    draw_sweep(canvas, sweep_disc);
    const PlayerAircraft* jet = player_jet(world);
    // Without a jet there is no origin to measure from, so only the sweep disc shows.
    if (!jet) return;
    const Vec2 from = jet->position;
    for (const Instance& thing : world.each(Kind::b5_obj111))
      icon(canvas, placed(from, thing.position), ground_mark);
    for (const Instance& thing : world.each(Kind::magar1_obj1))
      icon(canvas, placed(from, thing.position), target_mark);
    for (const Instance& crate : world.each(Kind::obj_supply_drop))
      icon(canvas, placed(from, crate.position), crate_mark);
    for (const Instance& flying : world.each(Kind::racket_hdaet_obj_Online_anime))
      icon(canvas, placed(from, flying.position), missile, flying.angle);
    for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
      icon(canvas, placed(from, fighter.position), fighter.team == Team::blue ? blue_jet : red_jet,
           fighter.angle);
    }
    // The jet itself, drawn after the other icons so that none hides it at the centre.
    icon(canvas, centre, blue_jet, jet->angle);
    // Additive blending lasts as long as `light` lives, and starts last so that only the glow is
    // drawn with it.
    const auto light = canvas.additive();
    draw_sweep(canvas, sweep_glow);
  }

  Vec2 centre;
  double sweep_angle = 0;
};

}  // namespace

void register_duel_radar(Registry& registry) {
  registry.add<DuelRadar>(Kind::obj_radar_online);
}

}  // namespace parvaz
