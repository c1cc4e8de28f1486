/*
 * Turns the battle's state into smoothed readings, picks the banner's message and answers the
 * pause button, once in each step. `StatusPicture` then draws from the readings that these steps
 * leave in `shown`. The constructor sets the battle's own figures to their starting values, and
 * the end of the room settles the coins, silences the battle and sweeps up its effects.
 */
#include "flight/displays/status_display.hpp"

#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/wallet.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/airfield_guide.hpp"
#include "flight/displays/level_prefetch.hpp"
#include "flight/displays/status_layout.hpp"
#include "flight/key_controls.hpp"
#include "online/coin_ledger.hpp"
#include "weapons/effects/fx_tracking.hpp"

namespace parvaz {
namespace {

const Label land_text{"عملیات انجام شد. در فرودگاه فرود بیایید"};
const Label ammo_text{"مهمات تمام شد. برای لود دوباره مهمات به فرودگاه برگرد"};
// The helicopter's home is its pad.
const Label pad_land_text{"عملیات انجام شد. روی سکو فرود بیایید"};
const Label pad_ammo_text{"مهمات تمام شد. برای لود دوباره مهمات به سکو برگرد"};
constexpr std::string_view talarm = "اخطار محدود افزایش تعداد دشمن";

constexpr double display_depth = -1000;
constexpr double sky_depth = 20777216;
constexpr double full_tank = 100;

// Rates, for a second.
constexpr double entrance_rate = 2.2;
constexpr double health_rate = 14;
constexpr double trail_rate = 2;
constexpr double hit_fade_rate = 3.5;
constexpr double fuel_rate = 10;
constexpr double pause_fade_rate = 2.5;
constexpr double banner_rate = 5;

// A smaller loss between two steps moves the bar without a flash.
constexpr double least_hit = 0.002;  // of full health

// Stopped by name when the room ends, so that none of them plays on into the next room. A new
// battle sound that can outlast its room belongs in this list.
constexpr SoundName battle_sounds[]{
    "drup_bobm_sound"_sound,       "playe_room_music"_sound, "jet_fly_sound"_sound,
    "paly_min_minu_music"_sound,   "man_war_sound"_sound,    "paly_min_minu_music1"_sound,
    "paly_min_minu_music11"_sound,
};

// However the battle is left, the coins of its kills reach the ledger.
void settle_coins(Game& game) {
  // The commit goes first, so that the save includes this battle's coins.
  coin_battle_commit(game);
  save_coins(game);
}

}  // namespace

// The first reading sets all three values at once, so the bar neither grows from empty nor flashes
// at the start. After a drop from 0.8 to 0.5 the fill hurries down at rate 14 and the trail
// follows at rate 2, which leaves the lost part in sight for a while. When health rises, the trail
// goes up with the fill.
void HealthBar::read(double share) {
  if (!hp_prev) hp_prev = hp_val = hp_trail = share;
  // Compared with the last raw reading, not with the eased value, which would still be catching up
  // and would set off the flash again.
  if (share < *hp_prev - least_hit) hit_fx = 1;
  hp_prev = share;
  hp_val = eased(hp_val, share, health_rate);
  hp_trail = hp_trail > hp_val ? eased(hp_trail, hp_val, trail_rate) : hp_val;
}

StatusDisplay::StatusDisplay(const Spawn& spawn) : Instance(spawn) {
  depth = display_depth;
  BattleState& battle = battle_state(game);
  battle.padash_gameover = 0;
  battle.win_star = 0;
  battle.sokht = full_tank;
  battle.score_anime = 0;
  battle.anim_draw2 = false;
  battle.anim_timer_over = 0;
}

void StatusDisplay::on_room_start() {
  world.ensure(Kind::draw_background, position, {.depth = sky_depth});
}

void StatusDisplay::on_step() {
  // `std::exchange` returns the old flag, so this runs in the first step and not again. It waits
  // for a step, not the constructor, because it goes through the instances that are in the room by
  // then.
  if (!std::exchange(prefetched, true)) level_prefetch(game);
  take_readings();
  show_message(choose_message());
  answer_pause_button();
}

void StatusDisplay::take_readings() {
  const BattleState& battle = battle_state(game);
  // Latched: once `creat_anime` has been seen, the display treats the battle as endless even after
  // that instance is gone.
  shown.is_endless |= world.exists(Kind::creat_anime);
  shown.t_hud += seconds_per_frame;
  shown.hud_a = approach(shown.hud_a, 1, entrance_rate * seconds_per_frame);

  // Without an aircraft the bar keeps its last reading while the flash goes on fading. The `max`
  // keeps a `joonn` of 0 from being a divisor.
  if (const PlayerAircraft* aircraft = player_aircraft(game))
    shown.health.read(clamp01(aircraft->joon / std::max(1, game.state<Loadout>().joonn)));
  shown.health.hit_fx = faded(shown.health.hit_fx, hit_fade_rate);
  shown.fuel_val = eased(shown.fuel_val, clamp01(battle.sokht / full_tank), fuel_rate);

  shown.targets.step(battle.no_anim);
  shown.score.step(battle.score_anime);
  // Rounded to the nearest whole number, not cut off: 99.6 counts as 100.
  shown.reward.step(static_cast<int>(std::lround(mode.padash)));
  shown.lives.step(battle.anime_number_red);
  shown.pause_fx = faded(shown.pause_fx, pause_fade_rate);
}

// The order is the priority. Nothing is said unless the aircraft is airborne in an active battle;
// an endless battle can only warn of too many enemies; and with no targets left the call to land
// wins over an empty magazine.
StatusMessage StatusDisplay::choose_message() const {
  const BattleState& battle = battle_state(game);
  if (battle.tekup != FlightState::airborne || battle.inactive() || helicopter_set_down(game))
    return StatusMessage::none;
  if (world.exists(Kind::creat_anime)) {
    const bool warned = battle.anim_draw2 && !battle_rules(game).is_timed();
    return warned ? StatusMessage::too_many_enemies : StatusMessage::none;
  }
  if (battle.no_anim <= 0) return StatusMessage::land_now;
  return game.state<Loadout>().number_missile_c() <= 0 ? StatusMessage::out_of_ammunition
                                                       : StatusMessage::none;
}

void StatusDisplay::show_message(StatusMessage message) {
  StatusBanner& banner = shown.banner;
  banner.message = message;
  // Opens or closes in 1 / 5 = 0.2 seconds.
  banner.msg_a =
      approach(banner.msg_a, message == StatusMessage::none ? 0 : 1, banner_rate * seconds_per_frame);
  // Text and colour are left as they are, so the banner fades out with its last words.
  if (message == StatusMessage::none) return;

  banner.msg_col = message == StatusMessage::land_now ? HudColors::good : HudColors::bad;
  if (message == StatusMessage::too_many_enemies) {
    const std::string text = std::string{talarm} + " " + std::to_string(battle_state(game).anim_timer_over);
    // The countdown's text is built in each step but stored only when it differs from what the
    // banner holds.
    if (text != banner.msg_txt.logical()) banner.msg_txt = text;
    return;
  }
  const bool to_the_pad = battle_state(game).hilecopter_truee;
  if (message == StatusMessage::land_now) {
    banner.msg_txt = to_the_pad ? pad_land_text : land_text;
  } else {
    banner.msg_txt = to_the_pad ? pad_ammo_text : ammo_text;
  }
  // Calls up the guide for landing and for reloading, if there is an airfield to lead to. The
  // warning of too many enemies has returned above and brings none.
  if (guided_airfield(game)) world.ensure(Kind::target_frod, position);
}

// It answers before take-off too, when it is not yet drawn. A base battle's clock runs on whatever the player
// does, so there neither its key nor a tap asks for anything.
void StatusDisplay::answer_pause_button() {
  if (battle_rules(game).is_base_battle()) return;
  const Vec2 button = StatusLayout{game.screen.gui_size()}.pause.centre();
  // The key taps for one frame, so that a key still held from closing the overlay cannot open it again.
  const bool by_key =
      set_control_touch(game, Control::pause, control_pressed(game, Control::pause), button).released;
  const std::optional<Vec2> tap = game.input.tap();
  // The tap radius of 60 reaches a little past the plate, whose radius is 54.
  if (!by_key && !(tap && distance(*tap, button) <= StatusLayout::pause_tap_radius)) return;

  const BattleState& battle = battle_state(game);
  // A press is dropped while the controls are not in view, the battle is inactive or there is no
  // aircraft, and then neither the click nor the flash answers it.
  if (!battle.invent_view || battle.inactive() || !player_aircraft(game)) return;
  ctl_click(game);
  world.spawn(Kind::puse_kadr, position);
  shown.pause_fx = 1;
}

// `no_anim` needs no clearing: each target gives its token back as the room is emptied.
void StatusDisplay::on_room_end() {
  settle_coins(game);
  for (const SoundName sound : battle_sounds) game.audio.stop(sound);
  fx_room_end_sweep(game);
}

void StatusDisplay::on_game_end() {
  settle_coins(game);
}

void StatusDisplay::draw_gui(Canvas& canvas) const {
  picture.draw(game, canvas, shown, mode);
}

}  // namespace parvaz
