/*
 * Runs a spoken presentation of the jet on show as a small state machine: hidden, talking,
 * exiting. A press on the button starts the voice line and opens the panel; a press on the panel,
 * or the end of the line, closes it. The drawing methods read the same state, so the button and
 * the panel are not shown together.
 */
#include "hangar/catalog/pilot_presenter.hpp"

#include "core/sounds.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/pictures.hpp"
#include "core/ui/plates.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/input/input.hpp"
#include "hangar/catalog/hangar_looks.hpp"
#include "hangar/catalog/hangar_view.hpp"

namespace parvaz {
namespace {

constexpr SpriteName pilot_spr = "character_m"_sprite;
constexpr int frames_per_pose = 5;
constexpr double voice_priority = 10;

constexpr ButtonColors teal_button{Paint::vertical(rgb(0x2CB8A0), rgb(0x126C62)), rgb(0x96F5E1), white};

void draw_speaker(Shapes& shapes, Vec2 centre, double size, int time) {
  const Vec2 mouth = centre - Vec2{0.04 * size, 0};
  // Points are given as shares of the size, measured from the mouth, so the whole sign scales with
  // one number.
  const auto at = [&](double x, double y) { return mouth + Vec2{x, y} * size; };
  shapes.polygon(
      {at(-0.42, -0.14), at(-0.24, -0.14), at(0.02, -0.36), at(0.02, 0.36), at(-0.24, 0.14), at(-0.42, 0.14)},
      white);
  for (int wave = 0; wave < 2; ++wave) {
    const double opacity = 0.55 + 0.45 * ui_pulse(0.12 * time - 1.3 * wave, 1);
    shapes.arc(mouth, size * (0.26 + 0.2 * wave), 3.5, -45, 45, white.faded(opacity));
  }
}

void draw_level_bars(Shapes& shapes, Vec2 first, int time) {
  for (int bar = 0; bar < 4; ++bar) {
    const double reach = 6 + 12 * ui_pulse(0.35 * time + 1.4 * bar, 1);
    shapes.rounded_rect(Rect::around(first + Vec2{10.0 * bar, 0}, {5, 2 * reach}), 2, Palette::teal);
  }
}

}  // namespace

PilotPresenter::PilotPresenter(Game& owner) : game(owner) {
  game.sprites.prefetch(pilot_spr, WantedFor::this_room);
}

void PilotPresenter::step(const HangarView& view) {
  const Touch& touch = game.input.touch();
  // While hidden, just the button is heeded, and otherwise just the panel, so one press cannot
  // open and close it in the same step.
  if (hidden()) {
    if (pressed_in(touch, view.layout.pilot_button)) begin(view);
  } else if (pilot_state == State::exiting || pressed_in(touch, view.layout.pilot_panel)) {
    dismiss();
  } else if (!game.audio.is_playing(line)) {
    // The end of the line is noted here and the panel goes in the next step. For that one step it
    // is still drawn, but without the level bars.
    pilot_state = State::exiting;
  }
}

void PilotPresenter::begin(const HangarView& view) {
  play_click_sfx(game);
  line = play_sfx(game, jet_voice_line(view.jet), voice_priority);
  // The pose is counted from this frame, so a new presentation starts at pose 0.
  began_at = view.anim_time;
  // If the line did not start, the state goes straight to exiting and the next step hides the
  // panel; it cannot stay open waiting for a voice.
  pilot_state = game.audio.is_playing(line) ? State::talking : State::exiting;
}

void PilotPresenter::dismiss() {
  game.audio.stop(line);
  line = {};
  pilot_state = State::hidden;
}

void PilotPresenter::draw_button(Canvas& canvas, const HangarView& view, bool pressed) const {
  if (!hidden()) return;
  const Rect& box = view.layout.pilot_button;
  ui_btn(canvas, box, {}, {.colors = teal_button, .glow = 0.14 + 0.18 * view.pulse(), .pressed = pressed});
  draw_speaker(canvas, box.centre(), 46, view.anim_time);
}

void PilotPresenter::draw_panel(Canvas& canvas, const HangarView& view) const {
  if (hidden()) return;
  const Rect& panel = view.layout.pilot_panel;
  ui_plate(canvas, panel,
           {.face = Paint::vertical(rgb(0x2A3850).faded(0.9), Palette::ink.faded(0.9)),
            .brackets = Palette::teal,
            .shadow = 0.5});
  canvas.glow(panel.centre() - Vec2{0, 30}, 125, Palette::teal.faded(0.3));
  // A pose lasts five frames: ten frames after the beginning, pose 2 is shown.
  ui_picture_fit(canvas, pilot_spr, {panel.left, panel.top + 10, panel.right, panel.bottom - 6},
                 {.frame = (view.anim_time - began_at) / frames_per_pose});
  if (pilot_state == State::talking)
    draw_level_bars(canvas, {panel.right - 52, panel.top + 38}, view.anim_time);
}

}  // namespace parvaz
