/*
 * Offers a lost player the chance to go on, then hands over to the revived battle or to the defeat
 * screen. The constructor freezes play, takes the aircraft out of it and starts the video, or
 * gives up at once in a story operation. Each step first decides what can be offered, and only
 * after that do the countdown and the buttons run. Payment and a finished video both lead to
 * continue_battle(), while refusal, timeout and having nothing to offer all pass through
 * give_up().
 */
#include "battle/battle_mode.hpp"
#include "battle/loadout.hpp"
#include "core/kinds.hpp"
#include "core/ui/easing.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "mission/offer_video.hpp"
#include "mission/overlay/emblems.hpp"
#include "mission/overlay/overlay.hpp"
#include "mission/register_mission.hpp"
#include "mission/revival.hpp"
#include "online/backup.hpp"

namespace parvaz {
namespace {

constexpr int continue_price = 500;
constexpr int input_delay_frames = 30;
constexpr int countdown_frames = 10 * frames_per_second;
constexpr int grace_frames = 120;  // of waiting for a video, for a player who cannot pay
constexpr int loading_frames = 4 * frames_per_second;

const Label title{"شانس دوباره"};
const Label video_label{"تماشای تبلیغ"};
const Label coin_label{"ادامه با سکه"};
const Label skip_label{"نه ، ممنون"};
const Label free_note{"رایگان"};
const Label loading_note{"در حال بارگذاری"};
const Label unavailable_note{"در دسترس نیست"};

// `viseo_obj`: ten seconds in which a lost aircraft can be replaced, for coins or for watching a video. It
// stays unseen until it knows which of the two it can offer; with neither, the battle is lost.
class ContinueOffer final : public Overlay {
 public:
  explicit ContinueOffer(const Spawn& spawn) : Overlay(spawn, input_delay_frames) {
    // Comes before any side effect, so a second offer, or one in a battle that allows nothing
    // after a loss, changes nothing in the battle.
    if (is_duplicate() || battle_rules(game).after_loss == AfterLoss::nothing) {
      discard();
      return;
    }
    depth = continue_offer_depth;
    look = {.title = title, .dim = 0.88};
    freeze.hold();
    suspension.take(Kind::obj_airplane);
    battle_state(game).hack_danger = false;
    world.destroy_all(Kind::particl_clud);
    if (in_operation(game)) {
      log_info("[viseo_obj] manage_level exists -> straight to game over");
      give_up("a story operation");
      return;
    }
    // An offer that goes ahead replaces a defeat screen that already stands. The branch above
    // needs that screen and so returns earlier.
    world.destroy_all(Kind::game_over_plan);
    video.start();
  }

 private:
  // The layout doubles as the state: there are no buttons until decide() has filled it.
  bool deciding() const { return places.buttons.empty(); }
  bool can_pay() const { return game.state<Wallet>().coin1 >= continue_price; }

  void on_step() override {
    video.step();
    if (deciding()) {
      decide();
      // Still true both while waiting for the video and after giving up, and in either case
      // nothing below may run.
      if (deciding()) return;
    }
    advance();
    // The countdown stands still and buttons are not read while the video covers the game.
    if (video.on_screen()) return;
    // Waiting ends when the video is ready or after four seconds on show; in the second case the
    // button's note changes from loading to unavailable.
    if (video.ready() || age > loading_frames) awaits_video = false;
    // Returns before the buttons are read, so a tap in the very step that reaches 0 comes too
    // late.
    if (--frames_left == 0) return give_up("the countdown ran out");
    read_buttons();
  }

  void decide() {
    const bool online = game.device.online();
    // Only a player who is online, short of coins and without a loaded video waits. The counter
    // rises last in the test, so just such steps count: 119 of them return here, and the 120th
    // goes on to decide.
    if (!can_pay() && online && !video.ready() && ++frames_waited < grace_frames) return;
    log_info("[viseo_obj] net={} ad={} coin1={} can_coin={}", online, video.ready(),
             game.state<Wallet>().coin1, can_pay());
    if (!can_pay() && !video.ready()) return give_up("neither coins nor a video");
    // Past the check above, a video that is not ready means the player can pay, so there is a
    // working button during the wait.
    awaits_video = online && !video.ready();
    places = continue_offer_layout(online, can_pay());
    age = -1;  // this step, the first on show, counts as 0
  }

  void act(OverlayAction action) override {
    if (action == OverlayAction::skip) return give_up("declined");
    if (action == OverlayAction::video) {
      if (awaits_video) return log_info("[viseo_obj] video tapped while it loads");
      // The tap only opens the video; the battle goes on from the callback given to OfferVideo.
      video.show();
    } else if (pay_for_revival(game, continue_price)) {
      log_info("[viseo_obj] continued for {} coins", continue_price);
      continue_battle(game, flares_left);
      backup_push(game);
    }
  }

  void continue_by_video() {
    log_info("[viseo_obj] continued for a video");
    continue_battle(game, flares_left);
  }

  // `why` goes to the log.
  void give_up(const char* why) {
    log_info("[viseo_obj] no continue: {}", why);
    close_continue_offer(game);
    world.ensure(Kind::game_over_plan, position);
  }

  // Clears the companions here rather than in each way out, so they go however the offer ends.
  void on_destroy() override {
    for (const Kind companion : {Kind::coin_reg_obj1, Kind::viseo_obj1097}) world.destroy_all(companion);
  }

  void draw_content(Canvas& canvas) const override {
    {
      const auto at_emblem = canvas.transformed({.at = {0, places.emblem_y}});
      draw_countdown_ring(canvas, frames_left, countdown_frames, age);
    }
    const auto fade = canvas.faded(ui_ramp(age, 2, 8));
    for (const OverlayButton& button : places.buttons) {
      if (button.primary) {
        draw_way(canvas, button);
      } else {
        draw_button(canvas, button, skip_label, Symbol::none);
      }
    }
  }

  // A way to continue: an icon, what it is, and beneath that what it costs.
  void draw_way(Canvas& canvas, const OverlayButton& button) const {
    const bool by_video = button.action == OverlayAction::video;
    // Coins need no test here. A video on screen counts as enabled, so its button does not turn
    // grey while it plays.
    const bool enabled = !by_video || video.ready() || video.on_screen();
    const ButtonStyle style = enabled ? style_of(button) : ButtonStyle{.colors = disabled_button};
    ui_btn(canvas, button.box, {}, style);

    const Rect face = button.box.moved({0, style.pressed ? 2.0 : 0.0});
    const Vec2 icon{face.left + 52, face.centre().y};
    // The text sits 24 right of the centre to leave room for the icon at the left edge.
    const Vec2 lines = face.centre() + Vec2{24, 0};
    const Color ink = style.colors.label;
    const TextStyle note{.size = font_sample * 1.1, .color = ink, .shadow = 0};
    canvas.disc(icon, 29, ink.faded(enabled ? 0.9 : 0.2));
    ui_text(canvas, by_video ? video_label : coin_label, lines - Vec2{0, 18},
            {.size = font_sample_2 * 1.1, .color = ink, .shadow = 0});
    if (by_video) {
      ui_symbol(canvas, Symbol::play, icon + Vec2{2, 0}, 26, enabled ? Palette::gold : ink);
      const Label& excuse = awaits_video ? loading_note : unavailable_note;
      ui_text(canvas, enabled ? free_note : excuse, lines + Vec2{0, 21}, note);
    } else {
      ui_coin(canvas, icon, 23);
      ui_price(canvas, continue_price, lines + Vec2{0, 21}, note);
    }
  }

  // Read when the offer is created, so both ways of continuing hand back the flares held at that
  // moment.
  const int flares_left = game.state<Loadout>().number_flar;
  Suspension suspension{*this};
  OfferVideo video{*this, [this] { continue_by_video(); }};
  int frames_waited = 0;
  int frames_left = countdown_frames;
  bool awaits_video = false;  // its button says "loading", and ignores taps
};

}  // namespace

void register_continue_offer(Registry& registry) {
  registry.add<ContinueOffer>(Kind::viseo_obj);
}

}  // namespace parvaz
