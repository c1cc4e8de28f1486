/*
 * Runs the cockpit's controls, step by step. Each step first catches up on frames lost to a pause,
 * then takes one snapshot of the battle, a `Situation`, and hands it to everything that follows,
 * so that all controls judge by the same state. Keys are turned into touches at the controls'
 * places, and from there keys and fingers share one path: find the control, check that it is
 * usable, then act. Drawing takes a snapshot of its own and changes nothing.
 */
#include "flight/cockpit/cockpit.hpp"

#include <utility>

#include "battle/battle_state.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/cockpit/lever_position.hpp"
#include "flight/helicopter/helicopter.hpp"
#include "flight/register_flight.hpp"
#include "weapons/munitions/launch.hpp"

namespace parvaz {
namespace {

constexpr double cockpit_depth = -1000;
constexpr double ceiling_y = 90;  // at or above this, most weapons are hidden

constexpr int caps_fixed_at_age = 3;  // by then the aircraft has taken on any ammunition boost
constexpr int speed_applied_every = 5;
constexpr int gun_flash_frames = 3;

// Counts a flash down by one frame and stops at 0.
void fade(int& flash) {
  flash = std::max(0, flash - 1);
}

}  // namespace

Cockpit::Cockpit(const Spawn& spawn) : Instance(spawn), ctl_ai(jet_column(game.state<Fleet>().air_select)) {
  depth = cockpit_depth;
  // One entry for each table row, in the table's order, because `slot` and `state_of` index this
  // list by the button's enum value.
  for (const ButtonRow& row : button_table()) buttons.push_back({{game, row, ctl_ai}});
}

Cockpit::Situation Cockpit::assess() const {
  const BattleState& battle = battle_state(game);
  const bool ended = world.exists(Kind::win_obj1) || world.exists(Kind::game_over_plan);
  // The aircraft may be null, so whoever reads it must check first or rely on a condition that
  // includes it.
  Situation now{.aircraft = player_aircraft(game),
                .on_show = battle.tekup == FlightState::airborne && !ended,
                .frozen = battle.inactive(),
                .gliding = static_cast<bool>(battle.active_gbomb)};
  now.answering = now.on_show && !now.frozen && battle.invent_view;
  now.low_enough = now.aircraft && now.aircraft->position.y > ceiling_y;
  // Otherwise `land` stays hidden. A visible land button therefore implies an aircraft, which
  // `press_land_button` relies on.
  if (now.aircraft && now.on_show) now.land = now.aircraft->land_button();
  return now;
}

bool Cockpit::is_shown(CockpitButton button, const Situation& now) const {
  const bool in_helicopter = now.aircraft && now.aircraft->kind == Kind::hilecopter_obj;
  if (in_helicopter && !button_row(button).on_helicopter) return false;
  // The turbo's state lives in `turbo`, not in its slot, so here and in `is_usable` it is asked
  // separately.
  const bool available = button == CockpitButton::turbo ? turbo.fitted() : slot(button).carried();
  return available && now.on_show && (now.low_enough || !button_row(button).needs_y);
}

bool Cockpit::is_usable(CockpitButton button, const Situation& now) const {
  if (!is_shown(button, now)) return false;
  // While a glide bomb is steered this button hands control back instead of firing, so an empty or
  // reloading slot must not block it.
  if (button == CockpitButton::winged && now.gliding) return true;
  const bool ready = button == CockpitButton::turbo ? turbo.ready() : slot(button).ready();
  // For a button that fires, a true result guarantees an aircraft, and callers dereference it on
  // that ground.
  return ready && now.answering && now.aircraft;
}

std::optional<CockpitButton> Cockpit::button_at(Vec2 point, const Situation& now) const {
  std::optional<CockpitButton> nearest;
  double least_reach = 0;
  for (const ButtonRow& row : button_table()) {
    const ControlPlace place = button_place(row.id, game.screen.gui_size());
    if (!place.is_hit(point) || !is_shown(row.id, now)) continue;
    // Where hit areas overlap, the smallest reach wins, measured in each button's own radius: 30
    // units off centre is 0.56 for a radius of 54 but 0.42 for one of 72. On a tie the earlier row
    // stays.
    if (nearest && place.reach_to(point) >= least_reach) continue;
    nearest = row.id;
    least_reach = place.reach_to(point);
  }
  return nearest;
}

void Cockpit::on_step() {
  const std::int64_t missed = frames_missed();
  // Comes before the snapshot and the touches, so that locks and refills are up to date when a
  // press is judged.
  make_up_for(missed);
  ++age;
  const Situation now = assess();
  // Must precede the gun and the dispatch below, which read the touches that the keys make.
  touch_by_keys(now);
  fade(land_press_t);
  step_buttons();
  turbo.step(age);
  fire_gun_while_held(now);
  dispatch_new_touches(now);
  step_lever(now, missed > 0);
}

std::int64_t Cockpit::frames_missed() {
  const std::int64_t frame = game.clock.frame();
  const std::optional<std::int64_t> last = std::exchange(last_stepped, frame);
  // The first step has no predecessor and misses nothing. After a step at frame 100, one at 101
  // gives 0 and one at 160 gives 59.
  return last ? std::max<std::int64_t>(0, frame - *last - 1) : 0;
}

// Its clocks run on while play is frozen, the pause included: locks, flashes, refills and the turbo.
void Cockpit::make_up_for(std::int64_t frames) {
  for (; frames > 0; --frames) {
    // Raised one frame at a time, so that `step_buttons` meets the age at which caps are fixed
    // even during a catch-up.
    ++age;
    fade(land_press_t);
    step_buttons();
    turbo.step(age, false);
  }
}

void Cockpit::touch_by_keys(const Situation& now) {
  const Vec2 gui = game.screen.gui_size();
  for (const ButtonRow& row : button_table()) touch_by_key(game, row.key, button_place(row.id, gui).centre);
  touch_by_key(game, Control::land, land_button_place(gui).centre);
  lever_keys.step(game, lever.position(), lift_off_lever(now));
}

// Where the take-off key puts the lever: only a helicopter on the ground lifts off by it.
std::optional<int> Cockpit::lift_off_lever(const Situation& now) {
  const bool standing =
      now.aircraft && now.aircraft->kind == Kind::hilecopter_obj && now.aircraft->up_t() == FlightPhase::free;
  return standing ? std::optional(Helicopter::cruise_lever) : std::nullopt;
}

void Cockpit::step_buttons() {
  for (Button& button : buttons) {
    // Done once, ahead of that frame's own step.
    if (age == caps_fixed_at_age) button.slot.fix_cap();
    button.slot.step();
    fade(button.press_t);
  }
}

void Cockpit::fire_gun_while_held(const Situation& now) {
  if (!is_usable(CockpitButton::gun, now)) return;
  const ControlPlace place = button_place(CockpitButton::gun, game.screen.gui_size());
  // Any held touch counts, wherever it began, so a finger that slides onto the gun starts it
  // firing.
  const auto on_gun = [&](const Touch& touch) { return touch.held && place.is_hit(touch.position); };
  Button& gun = state_of(CockpitButton::gun);
  if (std::ranges::any_of(game.input.touches(), on_gun) && gun.slot.fire(*now.aircraft))
    gun.press_t = gun_flash_frames;
}

void Cockpit::dispatch_new_touches(const Situation& now) {
  const Vec2 gui = game.screen.gui_size();
  const std::span<const Touch> touches = game.input.touches();
  for (std::size_t id = 0; id < touches.size(); ++id) {
    if (!touches[id].pressed) continue;
    const Vec2 at = touches[id].position;
    // A touch goes to the first control that claims it: land button, weapon button, then lever. A
    // button that is shown but not usable still claims its touch, so the lever cannot be grabbed
    // through it.
    if (now.land != LandButton::hidden && land_button_place(gui).is_hit(at)) {
      press_land_button(now);
    } else if (const auto button = button_at(at, now)) {
      press(*button, now);
    } else if (now.answering && lever_place(gui).grab_zone().contains(at)) {
      // The lever is given the touch's index, which tells it which finger to follow.
      lever.grab(id);
    }
  }
}

void Cockpit::press(CockpitButton button, const Situation& now) {
  if (!is_usable(button, now)) return;
  Button& state = state_of(button);
  // The click comes before the attempt to fire, so a shot that fails is heard but leaves no flash.
  if (button_row(button).sfx) ctl_click(game);

  if (button == CockpitButton::gun) {
    state.press_t = gun_flash_frames;  // its bullets come from being held
    return;
  }
  if (button == CockpitButton::turbo) {
    turbo.start();
  } else if (button == CockpitButton::winged && battle_state(game).active_gbomb) {
    gbomb_return_control(game);
  } else if (!state.slot.fire(*now.aircraft)) {
    return;
  }
  state.press_t = press_flash_frames;
}

void Cockpit::press_land_button(const Situation& now) {
  if (now.frozen) return;
  ctl_click(game);
  land_press_t = press_flash_frames;
  now.aircraft->press_land_button();
}

// The pause takes the lever from the finger too.
void Cockpit::step_lever(const Situation& now, bool after_pause) {
  // Letting go has to come before `drag`, or the old finger would move the lever once more.
  if (!now.answering || after_pause) lever.let_go();
  lever.drag();
  lever.follow_helicopter();
  // Applied at age 3 and then at 5, 10, 15 and so on.
  if (age == caps_fixed_at_age || age % speed_applied_every == 0) lever.apply_speed();
}

ButtonLook Cockpit::look_of(CockpitButton button, const Situation& now) const {
  ButtonLook look{.usable = is_usable(button, now),
                  .flash = buttons[static_cast<std::size_t>(button)].press_t};
  if (button == CockpitButton::turbo) {
    look.glowing = turbo.boosting();
    look.progress = turbo.progress();
    // The rest concerns a stock, which the turbo lacks.
    return look;
  }
  const WeaponSlot& stock = slot(button);
  look.returns_control = button == CockpitButton::winged && now.gliding;
  // The count is left unset while the button serves to hand control back.
  if (!look.returns_control) look.count = stock.count();
  look.progress = stock.progress();
  // A refill that runs while rounds are still in hand and no lock holds them; the gun is left out.
  look.topping_up = button != CockpitButton::gun && stock.count() > 0 && !stock.locked();
  return look;
}

void Cockpit::draw_gui(Canvas& canvas) const {
  const Situation now = assess();
  if (!now.on_show) return;
  const CockpitPicture::Frame frame_now{game, canvas, age, now.frozen};
  picture.draw_lever(frame_now, lever, lift_off_lever(now));
  for (const ButtonRow& row : button_table()) {
    if (is_shown(row.id, now)) picture.draw_button(frame_now, row, look_of(row.id, now));
  }
  if (now.land != LandButton::hidden)
    picture.draw_land_button(frame_now, now.land == LandButton::cancel, land_press_t);
}

int lever_position(Game& game) {
  const auto* cockpit = game.world.first<Cockpit>(Kind::control_hud);
  // Without a cockpit in the world, the battle's own speed setting stands in for the lever.
  return cockpit ? cockpit->lev_pp() : static_cast<int>(battle_state(game).speed_p_h);
}

void register_cockpit(Registry& registry) {
  registry.add<Cockpit>(Kind::control_hud);
}

}  // namespace parvaz
