// The two battle cameras.
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/random.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/camera/camera.hpp"
#include "flight/camera/zoom.hpp"
#include "flight/register_flight.hpp"

namespace parvaz {
namespace {

struct LayerFactor {
  std::string_view name;
  double factor;
};

constexpr LayerFactor parallax_layers[]{{"Background_1", 0.5}, {"Background_2", 0.4}, {"Background_3", 0.3},
                                        {"Background_4", 0.2}, {"Background_5", 0.1}, {"Background_9", 0.05}};
constexpr LayerFactor rising_layers[]{{"Assets_1", 1.0 / 10}, {"Assets_2", 1.0 / 30}, {"Assets_3", 1.0 / 25}};

Vec2 aim_point_of(const Instance& aircraft) {
  const Instance* marker = aircraft.world.first(Kind::target_jet);
  return (marker ? *marker : aircraft).position;
}

bool is_flying_ally(const Instance& fighter) {
  return team_of(fighter) == Team::blue && joon_of(fighter) > 0;
}

// `fllowe_mouse`: zooms out smoothly with altitude. When the player is lost it stands still, except in a
// duel, where it goes on with an ally.
class FollowCamera final : public Camera {
 public:
  explicit FollowCamera(const Spawn& spawn) : Camera(spawn, 1.0 / 45) {}

 private:
  void aim() override {
    const BattleState& battle = battle_state(game);
    if (const Instance* aircraft = player_aircraft(game)) {
      const Instance* chosen = battle.cam_follow.get();
      track(*aircraft, chosen ? chosen->position : aim_point_of(*aircraft),
            battle.tekup != FlightState::airborne);
      if (battle.tekup == FlightState::refuelling) zoom_level = 1;  // close in on the boom
    } else if (battle_rules(game).type == BattleType::duel) {
      if (!ally || !is_flying_ally(*ally.get())) ally = nearest_ally();
      if (ally) track(*ally.get(), ally->position, false);
    }
  }

  void track(const Instance& aircraft, Vec2 point, bool on_ground) {
    follow(point, aircraft.heading());
    if (zoom_enabled()) {
      zoom_level =
          altitude_zoom(aircraft.position.y, on_ground, world.room_size(), world.default_view_size());
    }
  }

  Instance* nearest_ally() const {
    Instance* nearest = nullptr;
    for (Instance& fighter : world.each(Kind::anim1air)) {
      const bool nearer =
          !nearest || distance(position, fighter.position) < distance(position, nearest->position);
      if (nearer && is_flying_ally(fighter)) nearest = &fighter;
    }
    return nearest;
  }

  void on_end_step() override {
    for (const auto& [name, factor] : parallax_layers) {
      if (Layer* layer = world.layer(name)) layer->offset = world.view.top_left() * factor;
    }
  }

  Handle<> ally;
};

// `fllowe_mouse1101`, for a tall field seen at a slant, whose ground is a band rather than a line. It zooms
// in steps, warns of the ground and crashes a jet that goes too low.
class BandedCamera final : public Camera {
 public:
  explicit BandedCamera(const Spawn& spawn) : Camera(spawn, 1.0 / 25) {
    ground_check.start(ground_check_frames);
  }

 private:
  static constexpr int ground_check_frames = 10;
  static constexpr double warning_y = 1684;
  static constexpr double layers_rest_y =
      2000;  // the jet's y at which the layers lie where the room put them

  void aim() override {
    PlayerAircraft* jet = player_jet(world);
    if (inactive(game)) {
      zoom_level = 1;
      return;
    }
    warning = jet && jet->position.y > warning_y;
    if (!jet) return;
    const double y = jet->position.y;
    shift_layers(y);
    jet->depth = -y;
    follow(aim_point_of(*jet), jet->heading());
    if (zoom_enabled()) zoom_level = banded_zoom(y);
  }

  void shift_layers(double jet_y) {
    const double climb = std::exchange(layers_y, jet_y) - jet_y;
    for (const auto& [name, factor] : rising_layers) {
      if (Layer* layer = world.layer(name)) layer->offset.y += climb * factor;
    }
  }

  void check_ground() {
    ground_check.start(ground_check_frames);
    PlayerAircraft* jet = player_jet(world);
    if (!jet || jet->position.y <= crash_y) return;
    world.spawn(Kind::ex_sky_raket_i, jet->position, {.depth = jet->depth - 1});
    jet->destroy();
  }

  void draw_gui(Canvas& canvas) const override {
    if (warning) canvas.sprite("alarm_ground_n"_sprite, {862, 77});
  }

  double crash_y = random.real(banded_camera_crash_from, 1885);
  double layers_y = layers_rest_y;  // the jet's y that the layers are shifted for
  bool warning = false;
  Timer ground_check{*this, [this] { check_ground(); }};
};

}  // namespace

void register_cameras(Registry& registry) {
  registry.add<FollowCamera>(Kind::fllowe_mouse);
  registry.add<BandedCamera>(Kind::fllowe_mouse1101);
}

}  // namespace parvaz
