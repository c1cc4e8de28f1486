/*
 * Stops the battle while its menu is up, and undoes this however the menu ends. The constructor
 * takes the holds, each step reads the buttons and the pause control, and `act` either closes the
 * overlay or leaves the battle. Sound is resumed in `on_destroy` alone, so the paths that close
 * the overlay need not do it themselves.
 */
#include "battle/battle_mode.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/key_controls.hpp"
#include "mission/battle_end.hpp"
#include "mission/overlay/overlay.hpp"
#include "mission/register_mission.hpp"

namespace parvaz {
namespace {

constexpr int input_delay_frames = 10;

const Label title{"ایست بازی"};
const Label go_on_label{"ادامه"};
const Label hangar_label{"آشیانه"};
const Label upgrade_label{"ارتقا"};
const Label retry_label{"تکرار"};

// `puse_kadr`: holds the whole world, and every sound, until the player goes on or leaves.
class PauseOverlay final : public Overlay {
 public:
  explicit PauseOverlay(const Spawn& spawn) : Overlay(spawn, input_delay_frames) {
    // Tested before anything is held or paused, so a rejected overlay has nothing to give back.
    if (is_duplicate() || world.exists(Kind::win_obj1)) {
      discard();
      return;
    }
    freeze.hold();
    world.hold(*this);
    game.audio.pause_all();
    places = pause_layout();
    look = {.title = title, .level = shown_level(game), .radar_sweep = true, .header_glow = false};
    pressed_dark_face = Palette::steel_face;
  }

 private:
  void on_step() override {
    advance();
    read_buttons();
    // The control counts only once the overlay takes input, after the delay given to the
    // constructor.
    if (takes_input() && control_pressed(game, Control::pause)) destroy();
  }

  void act(OverlayAction action) override {
    if (action == OverlayAction::go_on) return destroy();
    // The mode is told before `leave_battle` starts the way out.
    battle_mode(game).on_left(game, false);
    leave_battle(game, action);
  }

  void on_room_end() override {
    // The sounds are stopped before `destroy`, whose clean-up resumes everything still paused;
    // otherwise they could be heard again.
    stop_battle_sounds(game);
    stop_menu_music(game);
    destroy();
  }

  void on_destroy() override { game.audio.resume_all(); }

  void draw_content(Canvas& canvas) const override {
    const auto fade = canvas.faded(ui_ramp(age, 2, 8));
    for (const OverlayButton& button : places.buttons) {
      switch (button.action) {
        case OverlayAction::hangar: draw_button(canvas, button, hangar_label, Symbol::jet); break;
        case OverlayAction::upgrade: draw_button(canvas, button, upgrade_label, Symbol::upgrade); break;
        case OverlayAction::retry: draw_button(canvas, button, retry_label, Symbol::retry); break;
        default: draw_button(canvas, button, go_on_label, Symbol::play);
      }
    }
  }
};

}  // namespace

void register_pause_overlay(Registry& registry) {
  registry.add<PauseOverlay>(Kind::puse_kadr);
}

}  // namespace parvaz
