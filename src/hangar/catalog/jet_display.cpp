/*
 * Shows the browsed jet as one large picture above a soft shadow. A change of jet replaces the
 * whole instance: the old one is destroyed, a new one is spawned at the given point, and its
 * sprite and lock flag are then filled in. The caller's handle is the link between the two and may
 * be empty on the first call.
 */
#include "hangar/catalog/jet_display.hpp"

#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr double preview_scale = 1.5;
constexpr double preview_depth = -9999;  // just behind the hangar's panels
constexpr Color silhouette = black.faded(0.55);

// On the pad beneath the wheels, from the middle of the picture.
constexpr Vec2 shadow_offset{0, 116};
constexpr Vec2 shadow_radii{350, 34};

}  // namespace

void JetDisplay::draw_gui(Canvas& canvas) const {
  // Drawn first so that the jet covers it; its size is fixed and does not follow the sprite's
  // scale.
  canvas.ellipse(position + shadow_offset, shadow_radii, Paint::radial(black.faded(0.6), black.faded(0)));
  canvas.sprite(sprite, position, {.scale = scale, .color = is_locked_display ? silhouette : white});
}

void jet_spawn_preview(Game& game, Handle<JetDisplay>& display, const JetConfig& jet, Vec2 at) {
  if (display) display->destroy();
  display = game.world.spawn<JetDisplay>(Kind::obj_jet_display, at,
                                         {.depth = preview_depth, .scale = {preview_scale, preview_scale}});
  display->sprite = jet.preview_sprite;
  game.sprites.keep_only_while_drawn(jet.preview_sprite);
  display->is_locked_display = !game.state<Fleet>().jet_is_owned(jet);
}

}  // namespace parvaz
