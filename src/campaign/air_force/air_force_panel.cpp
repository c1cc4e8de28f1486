/*
 * Runs the air-force level panel from the offer of a level to the change of room. A number in
 * `MenuState::havaneroz_offered` opens it, taps then pick a difficulty, close it or start the
 * level, and from the start on only the loading card is stepped. `level`, `panel` and `card` being
 * set or empty make up its state, so `shown` and `loading` need no flags of their own.
 */
#include "campaign/air_force/air_force_panel.hpp"

#include <utility>

#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "campaign/air_force/air_force_levels.hpp"
#include "campaign/map/map_layout.hpp"
#include "core/jet_catalog.hpp"
#include "core/menu_state.hpp"
#include "core/progress.hpp"
#include "core/sounds.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/easing.hpp"
#include "engine/clock.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"

namespace parvaz {
namespace {

constexpr int loading_timeout = 8 * frames_per_second;
constexpr double pulse_radians_per_second = 4;
constexpr double shade = 0.6;

}  // namespace

Rect AirForcePanelLayout::panel() const {
  return Rect::around(gui / 2 + Vec2{0, 20 * ks}, MapLayout::panel_size);
}

Rect AirForcePanelLayout::on_panel(const Rect& part) const {
  return Rect::at(panel().top_left() + part.top_left() * ks, part.size() * ks);
}

AirForcePanel::AirForcePanel(const Spawn& spawn) : Instance(spawn), warm_up(game) {
  // An offer left over from an earlier visit would otherwise open the panel at once.
  game.state<MenuState>().havaneroz_offered.reset();
}

AirForcePanelLayout AirForcePanel::layout() const {
  return {game.screen.gui_size()};
}

void AirForcePanel::on_step() {
  warm_up.step(loading());
  if (loading()) return wait_for_level();
  // The cards beneath saw the tap that closed it as taken; now they may answer again.
  if (std::exchange(closing, false)) game.state<MenuState>().havaneroz_offered.reset();
  // Read after the reset above: an offer still set after a close would raise the panel again.
  const std::optional<int> offered = game.state<MenuState>().havaneroz_offered;
  if (offered && !shown()) open(*offered);
  if (!shown()) return;
  const Touch& touch = game.input.touch();
  if (touch.pressed) pressing = true;
  // A release counts only if its press was noted here. `open` clears `pressing`, so lifting a
  // finger that went down earlier does nothing.
  if (touch.released && std::exchange(pressing, false)) tap(touch.position);
}

void AirForcePanel::open(int number) {
  const Progress& progress = game.state<Progress>();
  level = air_force_level(progress, number);
  // A locked one shows the stars of the level before it against the one that it asks for.
  panel.emplace(*level, number > 1 ? progress.havaneroz(number - 1).stars.sum() : 0);
  pressing = false;
}

void AirForcePanel::close() {
  panel.reset();
  level.reset();
  // The offer itself stays set until the next step clears it.
  closing = true;
}

void AirForcePanel::tap(Vec2 at) {
  const AirForcePanelLayout places = layout();
  if (!places.panel().contains(at)) {
    play_click_sfx(game);
    return close();
  }
  // Stops at the first row that the level doesn't offer, so the offered rows must run on from 0
  // without a gap.
  for (int row = 0; level->offers(row); ++row) {
    if (places.difficulty_row(row).contains(at) && level->selected_diff != row) {
      level->selected_diff = row;
      play_sfx(game, "snd_map_select"_sound, 1);
    }
  }
  if (places.start_button().contains(at) && level->unlocked()) start();
}

void AirForcePanel::start() {
  if (!world.is_built(air_force_room(level->entry.number))) {
    ui_go_to_room_safe(game, air_force_room(level->entry.number));  // which says so
    return;
  }
  play_click_sfx(game);
  // Rows count from 0 and `hard_level` from 1: the easy row stores 1.
  game.state<Progress>().hard_level = level->selected_diff + 1;
  card.emplace(level->entry);
}

void AirForcePanel::wait_for_level() {
  const int waited = ++card->loading_t;
  // Waits for both the card's shortest time and the warm-up, but never past `loading_timeout`, so
  // a warm-up that doesn't end can't hold the player here.
  if (waited < loading_timeout && (waited < LoadingCard::loading_min || !warm_up.done())) return;
  // The argument is worked out first, so the selected jet's loadout is already in place when the
  // file is written.
  save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
  game.state<MenuState>().level_select_room = world.room();
  game.state<MenuState>().havaneroz_offered.reset();
  world.go_to(air_force_room(level->entry.number));
}

void AirForcePanel::draw_gui(Canvas& canvas) const {
  if (!shown()) return;
  const AirForcePanelLayout places = layout();
  canvas.rect(Rect::at({}, places.gui), black.faded(shade));
  const Touch& touch = game.input.touch();
  const bool pressed = pressing && touch.held && places.start_button().contains(touch.position);
  panel->draw(
      canvas, places.panel().top_left(),
      {game.clock.seconds() * 1000, ui_pulse(game.clock.seconds(), pulse_radians_per_second), pressed});
  if (card) card->draw(canvas, {places.gui, 1});
}

}  // namespace parvaz
