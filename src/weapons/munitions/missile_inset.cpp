/*
 * Keeps an inset view on a flying missile and draws a monitor frame over it. `show_missile_inset`
 * offers a missile to the viewer instance, which then moves the view at the end of every step. The
 * view's `visible` flag is shared through the world: hiding only clears it, and the viewer
 * destroys itself at its next end step, as it does once its missile is gone.
 */
#include "weapons/munitions/missile_inset.hpp"

#include "core/kinds.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

constexpr std::size_t missile_view = 7;
constexpr double zoom = 1.25;         // room pixels for each GUI unit
// At 50 px a frame the view aims 60 px ahead.
constexpr double lead_frames = 1.2;   // it looks this far ahead of the missile
constexpr double lead_easing = 0.15;  // a frame
constexpr int blink_period = 30;

void draw_glass(Canvas& canvas, const Game& game, const Rect& port) {
  const double shade = port.height() / 4;
  ui_fade_v(canvas, {port.left, port.top, port.right, port.top + shade}, Palette::night, 0.45, 0);
  ui_fade_v(canvas, {port.left, port.bottom - shade, port.right, port.bottom}, Palette::night, 0, 0.45);

  const Color marks = white.faded(0.7);
  ui_brackets(canvas, port.grown(-10), 0, 14, 1.5, marks);
  for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    // Each mark lies inside the port, from 6 to 18 px in from the middle of an edge.
    const Vec2 edge = port.centre() + side * port.size() / 2;
    canvas.line(edge - side * 6, edge - side * 18, 1.5, marks);
  }
  // Lit for 20 frames of every 30.
  if (game.clock.frame() % blink_period < blink_period * 2 / 3) {
    const Vec2 lamp = port.top_left() + Vec2{22, 22};
    canvas.glow(lamp, 11, Palette::red);
    canvas.disc(lamp, 4, Palette::red_light);
  }
}

void draw_bezel(Canvas& canvas, const Rect& port) {
  ui_oct_glow(canvas, port.grown(5), 8, 10, black.faded(0.35));
  ui_oct_line(canvas, port.grown(1.5), 6, 7, Palette::steel_face);
  ui_oct_line(canvas, port.grown(5), 8, 1.5, Palette::steel);
  ui_brackets(canvas, port.grown(4), 8, 20, 3, Palette::amber);
}

// `missile_inset`: keeps the inset on its missile, and frames it as a monitor.
class MissileInset final : public Instance {
 public:
  using Instance::Instance;

  void watch(Instance& missile) {
    // A new missile is taken only when the view is off or the old missile no longer exists.
    if (!inset.visible || !watched) watched = missile;
    // A port without width keeps the view off, and the viewer then ends at its next end step.
    inset.visible = inset.port.width() > 0;
    follow();
  }

 private:
  void on_end_step() override {
    // This has to come before `follow()`, which reads the missile's position.
    if (!watched || !inset.visible) return destroy();
    // Covers 15% of the remaining gap each frame, so a sharp turn swings the view gently: towards
    // a lead of 60 px it goes from 0 to 9 and then to 16.65.
    lead = mix(lead, watched->velocity() * lead_frames, lead_easing);
    follow();
  }

  void on_clean_up() override { inset.visible = false; }

  void follow() {
    const Vec2 size = inset.port.size() * zoom;
    Vec2 centre = watched->position + lead;
    // Stops the view at the room's lower edge: in a room 1000 px high, a view 250 px high is
    // centred no lower than 875.
    centre.y = std::min(centre.y, world.room_size().y - size.y / 2);
    inset.area = Rect::around(centre, size);
  }

  void draw_gui(Canvas& canvas) const override {
    if (inset.visible) draw_inset_monitor(canvas, game, inset.port);
  }

  InsetView& inset = world.insets[missile_view];
  Handle<> watched;
  Vec2 lead;
};

}  // namespace

void draw_inset_monitor(Canvas& canvas, const Game& game, const Rect& port) {
  draw_glass(canvas, game, port);
  draw_bezel(canvas, port);
}

void show_missile_inset(Instance& missile) {
  as<MissileInset>(missile.world.ensure(Kind::missile_inset))->watch(missile);
}

void hide_missile_inset(World& world) {
  world.insets[missile_view].visible = false;
}

void register_missile_inset(Registry& registry) {
  registry.add<MissileInset>(Kind::missile_inset);
}

}  // namespace parvaz
