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
constexpr double radar_ratio = radar_radius / radar_range;
constexpr double sweep_speed = 3;  // degrees a frame, clockwise

constexpr Color blue_blip = rgb(0x50A8FF);
constexpr Color red_blip = rgb(0xFF4A3A);
constexpr Color missile_blip = rgb(0xFFE070);
constexpr Color crate_blip = rgb(0x7CF08C);
constexpr Color ground_blip = rgb(0xD0D4DA);
constexpr Color scope_green = rgb(0x5AEB78);

class DuelRadar final : public Instance {
 public:
  explicit DuelRadar(const Spawn& spawn)
      : Instance(spawn), centre{radar_radius + 40, game.screen.gui_size().y / 2 - 350} {
    persistent = false;
  }

 private:
  void on_step() override {
    sweep_angle -= sweep_speed;
    if (sweep_angle < 0) sweep_angle += 360;
  }

  Vec2 placed(Vec2 from, Vec2 thing) const {
    const double r = std::min(distance(from, thing) * radar_ratio, radar_radius);
    return centre + polar(r, heading_to(from, thing)) * Vec2{1, 1};
  }

  static void jet_blip(Canvas& canvas, Vec2 at, double direction, Color color) {
    canvas.triangle(at + polar(7, direction), at + polar(5, direction + 140), at + polar(5, direction - 140),
                    color);
  }

  void draw_gui(Canvas& canvas) const override {
    canvas.disc(centre, radar_radius + 4, rgb(0x0A1410).faded(0.75));
    canvas.ring(centre, radar_radius + 2, 3, rgb(0x2C3A34));
    for (const double share : {0.33, 0.66})
      canvas.ring(centre, radar_radius * share, 1, scope_green.faded(0.25));
    canvas.line(centre - Vec2{radar_radius, 0}, centre + Vec2{radar_radius, 0}, 1, scope_green.faded(0.18));
    canvas.line(centre - Vec2{0, radar_radius}, centre + Vec2{0, radar_radius}, 1, scope_green.faded(0.18));
    canvas.pie(centre, radar_radius, sweep_angle, sweep_angle + 40, scope_green.faded(0.25));
    const PlayerAircraft* jet = player_jet(world);
    if (!jet) return;
    const Vec2 from = jet->position;
    for (const Instance& thing : world.each(Kind::b5_obj111))
      canvas.disc(placed(from, thing.position), 3, ground_blip);
    for (const Instance& thing : world.each(Kind::magar1_obj1)) {
      canvas.rect(Rect::around(placed(from, thing.position), {6, 6}), ground_blip);
    }
    for (const Instance& crate : world.each(Kind::obj_supply_drop)) {
      canvas.rect(Rect::around(placed(from, crate.position), {6, 6}), crate_blip);
    }
    for (const Instance& missile : world.each(Kind::racket_hdaet_obj_Online_anime)) {
      canvas.disc(placed(from, missile.position), 2.2, missile_blip);
    }
    for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
      jet_blip(canvas, placed(from, fighter.position), fighter.heading(),
               fighter.team == Team::blue ? blue_blip : red_blip);
    }
    jet_blip(canvas, centre, jet->heading(), white);
    canvas.line(centre, centre + polar(radar_radius, sweep_angle), 2, scope_green);
  }

  Vec2 centre;
  double sweep_angle = 0;
};

}  // namespace

void register_duel_radar(Registry& registry) {
  registry.add<DuelRadar>(Kind::obj_radar_online);
}

}  // namespace parvaz
