/*
 * Supplies the menu's moving scenery: drifting fog, sun rays, a slowly nearing backdrop, a globe
 * and the bar under the buttons, plus a coin button that only clicks. The pieces work
 * independently, each driven by its own steps or timer. The rays keep themselves going by spawning
 * their successors, and the fog by restarting its timer after each burst.
 */
#include "menus/main_menu/menu_decor.hpp"

#include "core/kinds.hpp"
#include "core/ui/entrance.hpp"
#include "core/ui/intro.hpp"
#include "core/ui/sprite_button.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "menus/older_click.hpp"

namespace parvaz {
namespace {

constexpr ParticleType fog_wisp{
    .sprite = "menu_fog"_sprite,
    .size = {2.5, 4},
    .scale = {2.2, 0.55},
    .speed = {0.7, 1},
    .direction = {-13, 14},
    .colors = {white, rgb(0xE6E6E6), rgb(0xC0C0C0)},
    .alphas = {0, 0.14, 0},
    .life = {250, 500},
};
constexpr int first_burst_frames = 2;
// Wisps live 250 to 500 and bursts come 200 to 300 frames apart, so a new burst often joins wisps
// still fading.
constexpr int wisps_in_a_burst = 5;
constexpr double deepest_fog = 500;  // units below the top

// `sky_m_ui`: the sun's rays. A layer shrinks while it fades in and out, and makes its successors on the way
// out, so that the light shimmers without a break.
class SkyLayer final : public Instance {
 public:
  explicit SkyLayer(const Spawn& spawn) : Instance(spawn) {
    sprite = "menu_rays"_sprite;
    scale = {start_scale, start_scale};
    alpha = 0;
  }

 private:
  static constexpr double start_scale = 2.9;
  static constexpr double least_scale = 0.5;
  static constexpr double shrink_step = 0.005;
  static constexpr int most_layers = 3;
  static constexpr double successor_turn = 9;  // degrees
  // Opacities, in hundredths.
  static constexpr int brightest = 90;
  static constexpr int overlap_from = 70;
  static constexpr int dimmest = 10;

  // A layer brightens for 91 steps, then dims for 82 more and ends at 9 hundredths. In those 173
  // steps its scale falls from 2.9 to about 2.04.
  void on_step() override {
    if (scale.x > least_scale) scale -= {shrink_step, shrink_step};
    percent += fading_out ? -1 : 1;
    alpha = percent / 100.0;
    if (!fading_out) {
      fading_out = percent > brightest;
    } else if (percent < dimmest) {
      // The cap on layers is not checked here, since this layer leaves as its successor comes. The
      // check below is needed, because there the layer lives on and the count grows.
      add_successor();
      destroy();
    } else if (percent == overlap_from && world.count(kind) < most_layers) {
      add_successor();
    }
  }

  void add_successor() {
    // The successor begins at zero opacity, so it appears without a jump, turned 9 degrees from
    // this layer.
    world.spawn(kind, position, {.depth = depth, .angle = wrap_degrees(angle + successor_turn)});
  }

  int percent = 0;
  bool fading_out = false;
};

// `Object1152`: the menus' backdrop, drawing slowly nearer.
class ZoomingBackdrop final : public Instance {
 public:
  // The scale given by the room is kept apart and multiplied anew on each step, so the zoom does
  // not compound. From 1 to 1.05 takes 500 steps.
  explicit ZoomingBackdrop(const Spawn& spawn) : Instance(spawn), placed_scale(scale) {
    sprite = "menu_backdrop"_sprite;
  }

 private:
  static constexpr double zoom_step = 0.0001;
  static constexpr double closest = 1.05;

  void on_step() override {
    zoom = approach(zoom, closest, zoom_step);
    scale = placed_scale * zoom;
  }

  Vec2 placed_scale;
  double zoom = 1;
};

// `rotate_erth`.
class TurningGlobe final : public Instance {
 public:
  explicit TurningGlobe(const Spawn& spawn) : Instance(spawn) {
    sprite = "menu_globe"_sprite;
    animation_speed = 0.5;
  }
};

// `bckbutton_`: the bar that the buttons stand on. Its position is the middle of its lower edge.
class BottomBar final : public Instance {
 public:
  using Instance::Instance;

 private:
  static constexpr int intro_delay_frames = 9;
  static constexpr double intro_rise = 90;
  static constexpr double half_width = 1200;

  void draw(Canvas& canvas) const override {
    const Entrance entrance{canvas, ui_intro_progress(game, intro_delay_frames), {0, intro_rise}};
    // Views up to 2400 units wide keep the natural size; one of 3000 gives 1500 / 1200 = 1.25. The
    // negative scale draws the mirrored other half.
    const double stretch = std::max(1.0, world.view.width() / 2 / half_width);
    for (const double side : {stretch, -stretch}) {
      canvas.sprite("menu_bar"_sprite, position, {.scale = {side, 1}});
    }
  }
};

// `coin_obj_ui1`: it only clicks.
class IdleCoinButton final : public SpriteButton {
 public:
  explicit IdleCoinButton(const Spawn& spawn)
      : SpriteButton(spawn, {"menu_coins"_sprite, ButtonTrigger::press, ButtonFeedback::pressed_frame}) {}

 private:
  void on_activated() override { play_older_click(game); }
};

}  // namespace

// Each fog owns its particle system, created at the fog's own depth and given back in on_clean_up.
MenuFog::MenuFog(const Spawn& spawn) : Instance(spawn), system(game.particles.create({.depth = depth})) {
  next_burst.start(first_burst_frames);
}

void MenuFog::burst() {
  // The band starts at the room's top and spans the view's width, with a new random height for
  // each burst, such as 320 units.
  const Rect sky{world.view.left, 0, world.view.right, game.cosmetic_random.real(deepest_fog)};
  game.particles.burst(system, Emitter{.type = fog_wisp, .region = sky, .burst = wisps_in_a_burst});
  next_burst.start(game.cosmetic_random.whole(200, 300));
}

void MenuFog::on_clean_up() {
  game.particles.destroy(system);
}

void register_menu_decor(Registry& registry) {
  registry.add<MenuFog>(Kind::cloud_part_main);
  registry.add<SkyLayer>(Kind::sky_m_ui);
  registry.add<ZoomingBackdrop>(Kind::Object1152);
  registry.add<TurningGlobe>(Kind::rotate_erth);
  registry.add<BottomBar>(Kind::bckbutton_);
  registry.add<IdleCoinButton>(Kind::coin_obj_ui1);
  // A bare Instance: this kind gets no behaviour of its own here.
  registry.add<Instance>(Kind::fead_down);
}

}  // namespace parvaz
