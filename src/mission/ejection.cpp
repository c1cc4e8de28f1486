#include "battle/battle_mode.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "mission/register_mission.hpp"

namespace parvaz {
namespace {

constexpr int rise_frames = 20;
constexpr int short_frames = 25;  // until the next screen opens
constexpr int long_frames = 80;
constexpr double long_chance = 0.75;
constexpr int gust_frame = 180;        // of a short ejection: the descent begins anew
constexpr double sink_rate = 0.003;    // px a frame, each frame
constexpr double picture_rate = 0.5;   // pictures a frame
constexpr double behind_ground = 101;  // the depth

// `eject_anim1_obj`: the pilot leaves the lost jet and hangs under his parachute. After a moment the screen
// that follows the loss opens.
class Ejection final : public Instance {
 public:
  explicit Ejection(const Spawn& spawn) : Instance(spawn) {
    sprite = "ejection"_sprite;
    animation_speed = picture_rate;
    depth = behind_ground;
    game.particles.effect(Effect::smoke, position, effect_size::medium, white);
    rise.start(rise_frames);
    const bool lingers = random.chance(long_chance);
    next_screen.start(lingers ? long_frames : short_frames);
    if (!lingers) gust.start(gust_frame);
  }

 private:
  void on_animation_end() override {
    animation_speed = 0;
    frame = frame_count() - 1;
  }

  void open_next_screen() {
    set_speed(0);
    if (battle_is_decided(world)) return;
    const AfterLoss next = battle_rules(game).after_loss;
    if (next == AfterLoss::continue_offer) world.ensure(Kind::viseo_obj, position);
    if (next == AfterLoss::defeat) world.ensure(Kind::game_over_plan, position);
  }

  Timer rise{*this, [this] { gravity = sink_rate; }};
  Timer next_screen{*this, [this] { open_next_screen(); }};
  Timer gust{*this, [this] { set_speed(0); }};
};

}  // namespace

void register_ejection(Registry& registry) {
  registry.add<Ejection>(Kind::eject_anim1_obj);
}

}  // namespace parvaz
