/*
 * Puts a button on the GUI that starts the parked jet's take-off. Each step asks `ready()` whether
 * to offer it and stamps `ready_since` when it first may; a tap then begins the take-off, resets
 * the stick and, on the newer button, stamps `tapped_at`. Drawing changes neither time and derives
 * the pop-in and the flash from them. A step that finds the button not ready clears `ready_since`,
 * so the button pops in afresh next time.
 */
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/jet/jet.hpp"
#include "flight/key_controls.hpp"
#include "flight/register_flight.hpp"
#include "flight/stick/stick.hpp"
#include "flight/stick/take_off_picture.hpp"

namespace parvaz {
namespace {

struct TakeOffButtonRow {
  Kind kind;
  double above_bottom;  // GUI units
  double tap_radius;
  bool older;  // two plain pictures, with no hint, click or flash
};

constexpr TakeOffButtonRow buttons[]{
    {Kind::contrul_fast1, take_off_button_height, 144, false},
    {Kind::contrul_fast1_5, 120, 120, true},
};

// Starts the take-off roll. It shows at the bottom of the screen whenever the jet stands parked, so one
// button serves every sortie of a battle.
class TakeOffButton final : public Instance {
 public:
  TakeOffButton(const Spawn& spawn, const TakeOffButtonRow& button_row) : Instance(spawn), row(button_row) {
    constexpr int first_delay_frames = 30;
    first_delay.start(first_delay_frames);
    if (Jet* jet = world.first<Jet>(Kind::obj_airplane)) jet->runway.park();
  }

 private:
  Vec2 centre() const { return take_off_button_centre(game.screen.gui_size(), row.above_bottom); }
  double now() const { return static_cast<double>(game.clock.milliseconds()); }

  // `jet` is tested before it is used, so a true result also promises a player's jet, which
  // `take_off()` dereferences unchecked.
  bool ready() const {
    const BattleState& battle = battle_state(game);
    const PlayerAircraft* jet = player_jet(world);
    return !first_delay.running() && jet && jet->up_t() == FlightPhase::free &&
           battle.tekup == FlightState::on_ground && !battle.inactive();
  }

  bool tapped() {
    const std::optional<Vec2> tap = game.input.tap();
    return touch_by_key(game, Control::take_off, centre()).released ||
           (tap && distance(*tap, centre()) <= row.tap_radius);
  }

  void on_step() override {
    if (!ready()) return ready_since.reset();
    if (!ready_since) ready_since = now();
    if (battle_state(game).invent_view && tapped()) take_off();
  }

  void take_off() {
    if (!row.older) {
      ctl_click(game);
      tapped_at = now();
    }
    player_jet(world)->begin_take_off();
    if (Stick* stick = find_stick(world)) stick->reset_to_default();
  }

  void draw_gui(Canvas& canvas) const override {
    const auto centred = canvas.transformed({.at = centre()});
    // Both tests are needed: `ready()` may turn true before a step has set `ready_since`, or false
    // before one has cleared it.
    if (!ready_since || !ready()) {
      // `tapped_at` is not cleared after the flash; `draw_burst` itself draws nothing once its
      // time is over.
      if (tapped_at) TakeOffPicture::draw_burst(canvas, now() - *tapped_at);
      return;
    }
    if (row.older) {
      picture.draw_older(canvas);
    } else {
      picture.draw_ready(canvas, now() - *ready_since, now());
    }
    // Measured from the button's centre, this is 25 units above the bottom of the GUI for either
    // row: 130 up, then 105 down.
    draw_key_cap(canvas, game, Control::take_off, {0, row.above_bottom - 25});
  }

  const TakeOffButtonRow& row;
  TakeOffPicture picture;
  std::optional<double> ready_since;  // ms
  std::optional<double> tapped_at;
  Timer first_delay{*this};
};

}  // namespace

void register_take_off_buttons(Registry& registry) {
  registry.add_rows<TakeOffButton>(buttons);
}

}  // namespace parvaz
