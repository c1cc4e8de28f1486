/*
 * Shows the screen that closes a won battle and drives its payout. The constructor freezes play,
 * starts the payout and lays out the panel; each step then lets the counter and the lit stars
 * follow what the payout has handed out so far. Pressing a button settles the rest before the
 * battle is left, and clean-up does the same if the screen goes in another way. A duplicate
 * discards itself before any of this and stays inert.
 */
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "mission/overlay/emblems.hpp"
#include "mission/overlay/kill_table.hpp"
#include "mission/overlay/overlay.hpp"
#include "mission/register_mission.hpp"
#include "mission/victory_payout.hpp"
#include "online/adverts/adverts.hpp"
#include "online/coin_ledger.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

constexpr int input_delay_frames = 24;
constexpr int advert_request_frame = 3;
constexpr int counter_start_frame = 11;
constexpr int closing_words_frame = 60;
// Later than the payout's payment at frame 60, so the level's coins are already earned when the
// advert opens.
constexpr int advert_frame = 80;
constexpr double advert_chance = 0.1;
constexpr double star_pitch = 130;

constexpr SoundName elegy = "doran_sound"_sound;
constexpr SoundName low_health_music = "paly_min_minu_music1"_sound;

const Label reward_caption{"پاداش"};
const Label no_reward{"—"};
const Label kills_title{"پاداش نابودی ادوات"};
const Label levels_label{"مراحل"};
const Label retry_label{"نبرد مجدد"};
const Label menu_label{"منو"};
const Label go_on_label{"ادامه"};

// The default title serves every mode but the base battle, which replaces it. Only a campaign win
// passes its level on.
PanelLook victory_look(EndMode mode, std::optional<int> level) {
  PanelLook look{.title = "مأموریت موفق", .radar_sweep = true};
  switch (mode) {
    case EndMode::campaign: look.level = level; break;
    case EndMode::base: look.title = "پیروزی در نبرد"; break;
    case EndMode::duel:
      look.subtitle = "پیروزی یک به یک";
      look.accent = rgb(0x46AAF0);
      break;
    case EndMode::endless:
      look.subtitle = "نبرد نامحدود";
      look.accent = rgb(0x5AC882);
      break;
  }
  return look;
}

// `win_obj1`: ends a won battle, and shows its payout as that is handed out. It beats a defeat: no defeat
// screen or continue offer survives beside it.
class VictoryScreen final : public Overlay {
 public:
  explicit VictoryScreen(const Spawn& spawn) : Overlay(spawn, input_delay_frames) {
    if (is_duplicate()) {
      discard();
      return;
    }
    coin_battle_commit(game);
    if (random.chance(advert_chance)) advert_delay.start(advert_frame);
    world.ensure(Kind::ads_edet_chick);
    freeze.hold();
    suspension.take_projectiles();
    world.suspend_all(Kind::obj_airplane);
    // Must come before `play_fanfare`, which asks the payout for the stars that `start` works out.
    payout.start();
    // Such battles leave a marker whether or not a record rises; for others it depends on
    // `commit_level`.
    if (battle_rules(game).marks_every_win) world.spawn(Kind::kado_obj, position);
    play_fanfare();

    // The other modes keep an empty table. It is filled before the layout, which needs its row
    // count.
    if (mode == EndMode::campaign || mode == EndMode::endless) kills = KillTable{game.state<KillLog>()};
    places = victory_layout(mode, kills.row_count());
    look = victory_look(mode, shown_level(game));
  }

 private:
  bool has_stars() const { return mode == EndMode::campaign || mode == EndMode::base; }

  void play_fanfare() {
    stop_battle_sounds(game);
    play_sfx(game, "win_sound"_sound, 10);
    if (mode == EndMode::base) play_sfx(game, "win_sound_online"_sound, 1);
    // Closing words follow a campaign win with full stars, or a win in a mode without stars. A
    // base battle gets none.
    const bool flawless = mode == EndMode::campaign && payout.stars() == stars_per_difficulty;
    if (flawless || !has_stars()) closing_delay.start(closing_words_frame);
  }

  void play_closing_words() {
    const BattleRules rules = battle_rules(game);
    const bool baghdad =
        rules.type == BattleType::operation && rules.operation == static_cast<int>(SpecialOperation::bagdad);
    game.audio.play(baghdad ? elegy : "win_dialog_sound"_sound,
                    {.gain = offset_effects_gain(game, baghdad ? 2 : 0.8), .priority = 10});
    // Turned down so that the elegy is heard over it; `on_clean_up` puts the gain back to 1.
    if (baghdad) game.audio.set_gain(low_health_music, offset_effects_gain(game, -0.8));
  }

  void show_advert() {
    game.state<Adverts>().load(second_interstitial);
    game.state<Adverts>().show(second_interstitial);
  }

  void on_step() override {
    advance();
    // Repeated every step, because a defeat may still be spawned after this screen has opened.
    for (const Kind beaten : {Kind::viseo_obj, Kind::end_leve_obj, Kind::game_over_plan}) {
      world.destroy_all(beaten);
    }
    if (age == advert_request_frame) game.state<Adverts>().load(second_interstitial);
    // The target moves as well: it is set by the commit at frame 6 and grows by 10 with each star,
    // so the counter chases it rather than running to a fixed sum.
    if (age >= counter_start_frame) shown_reward = ease_toward(shown_reward, payout.reward(), 0.1, 0.6);
    // A star starts at -1 and reaches 0 in the first step after its award, so the number is its
    // age in frames since it lit.
    for (int star = 0; star < payout.stars_awarded(); ++star) ++lit_for[star];
    read_buttons();
  }

  void act(OverlayAction action) override {
    enemy_kills_reset(game);
    // Comes before leaving, since the payout still asks the current battle's mode and rules. The
    // later call from `on_clean_up` then does nothing.
    payout.settle();
    if (mode == EndMode::base) {
      prefetch_explosions(game);
      leave_battle_for(game, Room::room_serch_online);
    } else {
      leave_battle(game, action);
    }
  }

  // The room's end and the game's both come here.
  void on_clean_up() override {
    // A discarded duplicate must not silence the elegy of the screen that stays.
    if (!opened()) return;
    payout.settle();
    game.audio.stop(elegy);
    game.audio.set_gain(low_health_music, 1);
  }

  // The constructor fills `places` only past the duplicate check, so this relies on
  // `victory_layout` giving at least one button.
  bool opened() const { return !places.buttons.empty(); }

  void draw_content(Canvas& canvas) const override {
    if (has_stars()) {
      draw_stars(canvas);
    } else {
      draw_emblem(canvas);
    }
    // Kept in a named variable because the fade lasts as long as it lives; the stars or emblem
    // above are drawn before it and stay unfaded.
    const auto body = canvas.faded(ui_ramp(age, 4, 8));
    if (mode == EndMode::campaign) {
      draw_difficulty_row(canvas, places.row_y(0), game.state<Progress>().hard_level);
    }
    draw_reward_row(canvas, places.row_y(places.rows - 1));
    kills.draw_header(canvas, places, kills_title, look.accent);
    kills.draw_rows(canvas, places, age);
    draw_buttons(canvas);
  }

  void draw_stars(Canvas& canvas) const {
    for (int star = 0; star < stars_per_difficulty; ++star) {
      // The three stars stand at -130, 0 and 130.
      const auto slot = canvas.transformed({.at = {(star - 1) * star_pitch, places.emblem_y}});
      draw_victory_star(canvas, lit_for[star]);
    }
  }

  void draw_emblem(Canvas& canvas) const {
    const double growth = ui_ease_in_place(age, 2, 14);
    if (growth <= 0) return;
    const auto grown = canvas.transformed({.at = {0, places.emblem_y}, .scale = growth});
    (mode == EndMode::duel ? draw_duel_emblem : draw_endless_emblem)(canvas, age);
  }

  void draw_reward_row(Canvas& canvas, double y) const {
    // Outside base battles the reward is 0 until the commit, so the dash may show for the first
    // frames.
    const bool rewarded = payout.reward() > 0;
    draw_row(canvas, y, reward_caption, rewarded ? Palette::amber : Palette::steel);
    if (rewarded) {
      // The fraction is cut off, so 249.6 shows as 249.
      draw_coins_won(canvas, y, static_cast<int>(shown_reward), font_sample_2);
    } else {
      ui_text(canvas, no_reward, {row_value_x, y}, {.color = Palette::text_dim, .align = Align::left});
    }
  }

  void draw_buttons(Canvas& canvas) const {
    for (const OverlayButton& button : places.buttons) {
      switch (button.action) {
        case OverlayAction::levels: draw_button(canvas, button, levels_label, Symbol::grid); break;
        case OverlayAction::retry: draw_button(canvas, button, retry_label, Symbol::retry); break;
        case OverlayAction::menu: draw_button(canvas, button, menu_label, Symbol::home); break;
        default: draw_button(canvas, button, go_on_label, Symbol::chevrons);
      }
    }
  }

  // Declared before the members whose set-up follows it; `payout` needs only the base class to be
  // built.
  const EndMode mode = end_mode(game);
  VictoryPayout payout{*this};
  Suspension suspension{*this};
  KillTable kills;
  double shown_reward = 0;
  int lit_for[stars_per_difficulty]{-1, -1, -1};  // frames; negative for a dark star
  Timer closing_delay{*this, [this] { play_closing_words(); }};
  Timer advert_delay{*this, [this] { show_advert(); }};
};

}  // namespace

void register_victory_screen(Registry& registry) {
  registry.add<VictoryScreen>(Kind::win_obj1);
  // An unseen marker, left where a record rose.
  registry.add<Instance>(Kind::kado_obj);
}

}  // namespace parvaz
