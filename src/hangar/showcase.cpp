#include "hangar/showcase.hpp"

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "hangar/older/older_roster.hpp"

namespace parvaz {
namespace {

// No rotor is to be heard beyond the room that shows its helicopter.
class Showcase : public Instance {
 public:
  using Instance::Instance;

 private:
  void on_room_end() override { game.audio.stop("hilicopter_sound"_sound); }
};

// The catalog jet's preview, standing still on its shadow.
class ParkedShowcase final : public Showcase {
 public:
  explicit ParkedShowcase(const Spawn& spawn) : Showcase(spawn) {
    sprite = game.state<Fleet>().jet_get_selected_config().preview_sprite;
  }

 private:
  static constexpr Vec2 shadow_offset{-4, 70};  // in the picture's units
  static constexpr Vec2 shadow_radii{290, 40};
  static constexpr Color shadow_color = rgb(0x080A1C);

  void draw(Canvas& canvas) const override {
    canvas.ellipse(position + shadow_offset * scale, shadow_radii * scale,
                   Paint::radial(shadow_color, shadow_color.faded(0)));
    draw_self(canvas);
  }
};

// By the older hangar's jet id, from -1.
constexpr int first_older_id = -1;
constexpr SpriteName older_pictures[]{"f35_ui_sp"_sprite,      "f5_m_ui_sp1"_sprite,    "f4_m_ui_sp1"_sprite,
                                      "miraj_m_ui_sp1"_sprite, "mig29_m_ui_sp1"_sprite, "su24_ui_sp1"_sprite,
                                      "f14_ui_sp1"_sprite,     "f16_ui_sp1"_sprite,     "a10_ui_sp1"_sprite,
                                      "pakafa57_ui_sp"_sprite, "cobra_sp_ui"_sprite,    "mig24_sp_ui"_sprite};

// The older hangar's aircraft in flight: it breathes, bobs, and rocks its wings at random intervals.
class FlyingShowcase final : public Showcase {
 public:
  explicit FlyingShowcase(const Spawn& spawn)
      : Showcase(spawn),
        base(position),
        bob_step(luck.real(3, 6)),
        bob_amplitude(luck.real(5, 10)),
        bob_axis(luck.pick({90.0, 180.0, 260.0, 360.0})) {
    sprite = "f5_m_ui_sp1"_sprite;
    scale = {start_size, start_size};
    animation_speed = own_speed;
    choose_picture();
    second_choice.start(2);
    zoom_turn.start(10);
    stop_check.start(5);
  }

 private:
  static constexpr double start_size = 2;
  static constexpr double zoom_step = 0.001;
  static constexpr int zoom_turn_frames = 40;
  static constexpr double own_speed = 0.5;
  static constexpr double resting_frame = 1;

  void on_step() override {
    const double size = scale.x + (growing ? zoom_step : -zoom_step);
    scale = {size, size};
    bob_phase = wrap_degrees(bob_phase + bob_step);
    position = base + polar(bob_amplitude * sin_deg(bob_phase), bob_axis);
  }

  // By the older hangar's choice, or the card of the jet that flies. A catalog jet without a card keeps the
  // picture it has; only a selection that is no catalog jet is read in the older numbering.
  void choose_picture() {
    const int flying = game.state<Fleet>().air_select;
    std::optional<int> id = older_selected_id(game);
    if (!id && !jet_find_config(flying)) id = flying;
    if (id && *id >= first_older_id && *id < first_older_id + std::ssize(older_pictures)) {
      sprite = older_pictures[*id - first_older_id];
    }
  }

  void turn_zoom() {
    growing = !growing;
    zoom_turn.start(zoom_turn_frames);
  }

  void stop_at_last_frame() {
    if (frame >= frame_count() - animation_speed) {
      animation_speed = 0;
      frame = resting_frame;
    } else {
      stop_check.start(1);
    }
    if (luck.chance(0.5)) {
      stop_check.start(luck.whole(20, 50));
    } else {
      restart.start(luck.whole(150, 200));
    }
  }

  void play_again() {
    animation_speed = 1;
    (luck.chance(0.5) ? restart : stop_check).start(luck.whole(20, 50));
  }

  Random& luck = game.cosmetic_random;
  Vec2 base;
  double bob_step;  // degrees a frame
  double bob_amplitude;
  double bob_axis;
  double bob_phase = 0;
  bool growing = false;
  Timer second_choice{*this, [this] { choose_picture(); }};
  Timer zoom_turn{*this, [this] { turn_zoom(); }};
  Timer stop_check{*this, [this] { stop_at_last_frame(); }};
  Timer restart{*this, [this] { play_again(); }};
};

class ShowcaseEcho final : public Instance {
 public:
  using Instance::Instance;

 private:
  void draw(Canvas& canvas) const override {
    for (const Kind echoed : {Kind::sky_m_ui, Kind::air_m_ui}) {
      for (const Instance& picture : world.each(echoed)) picture.draw_self(canvas);
    }
  }
};

}  // namespace

void register_showcases(Registry& registry) {
  registry.add<ParkedShowcase>(Kind::air_m_ui_1);
  registry.add<FlyingShowcase>(Kind::air_m_ui);
  registry.add<ShowcaseEcho>(Kind::object525);
}

}  // namespace parvaz
