// While the aircraft is badly damaged the screen reddens, and two buttons sell a repair in flight.
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "mission/register_mission.hpp"
#include "mission/repair_button.hpp"
#include "mission/revival.hpp"
#include "online/adverts/adverts.hpp"
#include "online/backup.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int repair_price = 350;
constexpr int repair_coin2 = 25;
constexpr double safe_jet_health = 35;         // the warning ends above it, whatever the full health
constexpr double safe_helicopter_share = 0.4;  // of full health: 40 of a full 100
constexpr double redden_rate = 0.01;           // a frame

constexpr double warning_depth = 50;  // behind the controls
constexpr double button_depth = -1100;
constexpr int flash_frames = 9;
constexpr int coin_rest_frames = 36;  // after a tap, before the next counts
constexpr int video_rest_frames = 90;
constexpr int first_request_frames = 10;
constexpr int request_interval = 30;

void repair_aircraft(Game& game) {
  BattleState& battle = battle_state(game);
  battle.sokht = 100;
  // Lifted off the runway or out of its approach, the jet would hang in the air or miss its landing.
  const bool lifts = !battle.hilecopter_truee && battle.tekup == FlightState::airborne;
  for (const Kind kind : {Kind::obj_airplane, Kind::hilecopter_obj}) {
    for (PlayerAircraft& aircraft : game.world.each<PlayerAircraft>(kind)) {
      aircraft.joon = game.state<Loadout>().joonn;
      if (lifts) aircraft.position.y = revive_y;
    }
  }
}

bool battle_goes_on(Game& game) {
  return player_jet(game.world) && !inactive(game) && !battle_is_decided(game.world);
}

// `bould_effict`: the red veil and its music. It decides once which buttons there are, and they go with it.
class LowHealthWarning final : public Instance {
 public:
  explicit LowHealthWarning(const Spawn& spawn) : Instance(spawn) {
    // The damaged jet asks for it in every frame of its roll-out.
    if (danger_is_over()) {
      discard();
      return;
    }
    depth = warning_depth;
    alpha = 0;
    music = loop_sfx(game, "paly_min_minu_music1"_sound);
    if (in_operation(game) || battle_rules(game).after_loss != AfterLoss::continue_offer) return;
    if (game.device.online()) world.ensure(Kind::adss_ccoin1);
    if (game.state<Wallet>().coin1 >= repair_price) world.ensure(Kind::adss_ccoin);
  }

 private:
  bool danger_is_over() const {
    const PlayerAircraft* aircraft = player_aircraft(game);
    if (!aircraft) return false;
    if (battle_state(game).hilecopter_truee)
      return aircraft->joon > safe_helicopter_share * game.state<Loadout>().joonn;
    return aircraft->up_t() == FlightPhase::roll_out || aircraft->joon > safe_jet_health ||
           aircraft->joon >= game.state<Loadout>().joonn;
  }

  void on_end_step() override {
    alpha = std::min(1.0, alpha + redden_rate);
    if (!inactive(game) && danger_is_over()) destroy();
  }

  void on_clean_up() override {
    game.audio.stop(music);
    for (const Kind button : {Kind::adss_ccoin, Kind::adss_ccoin1}) world.destroy_all(button);
  }

  void draw_gui(Canvas& canvas) const override {
    if (!battle_goes_on(game) || !battle_state(game).displae_control) return;
    canvas.sprite_stretched("bould_efict_sp"_sprite, game.screen.gui_bounds(), {.color = white.faded(alpha)});
  }

  Voice music;
};

// What the two buttons share: taking a tap, and resting after it.
class RepairButton : public Instance {
 protected:
  RepairButton(const Spawn& spawn, RepairBy payment) : Instance(spawn), way(payment) { depth = button_depth; }

  // Whether a tap counts in this step. If so, none does for `rest_frames`.
  bool take_tap(int rest_frames) {
    const std::optional<Vec2> tap = game.input.tap();
    if (!tap || !Rect::around(centre(), repair_touch_size).contains(*tap)) return false;
    if (rest.running() || !battle_goes_on(game) || !battle_state(game).invent_view) return false;
    rest.start(rest_frames);
    flash.start(flash_frames);
    return true;
  }

  virtual bool enabled() const = 0;

 private:
  Vec2 centre() const {
    const PlayerAircraft* aircraft = player_aircraft(game);
    const bool may_land = aircraft && aircraft->land_button() != LandButton::hidden;
    return repair_button_centre(way, game.screen.gui_size(), may_land);
  }

  void draw_gui(Canvas& canvas) const final {
    if (!battle_goes_on(game)) return;
    const double pulse = ui_pulse(game.clock.seconds(), 6);
    draw_repair_button(canvas, centre(), {way, enabled(), flash.running(), repair_price, pulse});
  }

  RepairBy way;
  Timer rest{*this};
  Timer flash{*this};
};

// `adss_ccoin`. Greyed, it still takes a tap, and answers that the coins are short.
class CoinRepairButton final : public RepairButton {
 public:
  explicit CoinRepairButton(const Spawn& spawn) : RepairButton(spawn, RepairBy::coin) {}

 private:
  bool enabled() const override { return game.state<Wallet>().coin1 >= repair_price; }

  void on_step() override {
    if (!take_tap(coin_rest_frames) || !pay_for_revival(game, repair_price)) return;
    int& coin2 = game.state<Wallet>().coin2;
    coin2 = std::max(0, coin2 - repair_coin2);
    save_coins(game, game.state<CoinLedger>().coin_battle_pending);
    repair_aircraft(game);
    backup_push(game);
  }
};

// `adss_ccoin1`. The repair comes with the video's reward.
class VideoRepairButton final : public RepairButton {
 public:
  explicit VideoRepairButton(const Spawn& spawn) : RepairButton(spawn, RepairBy::video) {
    adverts.listen(*this, [this](const AdEvent& event) {
      if (event.slot == first_video && event.news == AdNews::rewarded) repair_aircraft(game);
    });
    adverts.load(first_interstitial);
    request_delay.start(first_request_frames);
  }

 private:
  bool enabled() const override { return adverts.video_ready(); }

  void on_step() override {
    if (enabled() && take_tap(video_rest_frames)) adverts.show(first_video);
  }

  void request_video() {
    adverts.ads_video_request_safe();
    request_delay.start(request_interval);
  }

  Adverts& adverts = game.state<Adverts>();
  Timer request_delay{*this, [this] { request_video(); }};
};

}  // namespace

void register_repair_offer(Registry& registry) {
  registry.add<LowHealthWarning>(Kind::bould_effict);
  registry.add<CoinRepairButton>(Kind::adss_ccoin);
  registry.add<VideoRepairButton>(Kind::adss_ccoin1);
}

}  // namespace parvaz
