#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/register_mission.hpp"
#include "mission/revival.hpp"
#include "online/adverts/adverts.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr Vec2 centre{1063.2, 569.7};  // on the GUI
constexpr double picture_scale = 1.88;
constexpr double touch_radius = 150;
constexpr std::size_t touches_read = 2;
constexpr int request_interval = 10;  // frames

// `viseo_obj1097`: the older way to continue for a video, a picture button in front of the continue offer. It
// shows once a video is ready. Unlike the offer, it hands out a fixed stock of flares.
class OlderVideoButton final : public Instance {
 public:
  explicit OlderVideoButton(const Spawn& spawn) : Instance(spawn) {
    if (in_operation(game)) {
      discard();
      world.ensure(Kind::game_over_plan, position);
      return;
    }
    depth = continue_offer_depth - 1;
    visible = false;
    freeze.hold();
    for (const Kind kind : {Kind::particl_clud, Kind::game_over_plan}) world.destroy_all(kind);
    if (!battle_state(game).hilecopter_truee) world.destroy_all(Kind::obj_airplane);
    battle_state(game).hack_danger = false;
    // The coin button stands beside it only for a player who can pay what it takes.
    if (game.state<Wallet>().coin1 >= older_continue_price) world.ensure(Kind::coin_reg_obj1, position);
    adverts.listen(*this, [this](const AdEvent& event) { hear(event); });
    request_video();
  }

 private:
  void request_video() {
    if (!adverts.video_ready()) adverts.load(first_video);
    request_delay.start(request_interval);
  }

  void on_step() override {
    if (adverts.video_ready()) visible = true;
    const auto on_button = [](const Touch& touch) {
      return touch.released && distance(touch.position, centre) <= touch_radius;
    };
    if (!visible || std::ranges::none_of(game.input.touches().first(touches_read), on_button)) return;
    tapped = true;
    world.suspend_all(Kind::viseo_obj);  // or it would take the reward for its own
    play_offer_click(game);
    adverts.load(first_video);
    adverts.show(first_video);
  }

  void hear(const AdEvent& event) {
    if (!tapped || event.slot != first_video) return;
    if (event.news == AdNews::loaded || event.news == AdNews::opened) return;
    world.resume_all(Kind::viseo_obj);
    if (event.news == AdNews::rewarded) reward();
  }

  void reward() {
    continue_battle(game, older_continue_flares(game));
    save_coins(game, game.state<CoinLedger>().coin_battle_pending);
  }

  void draw_gui(Canvas& canvas) const override {
    canvas.sprite("Promotional_Videos_sp1"_sprite, centre, {.scale = picture_scale});
  }

  Adverts& adverts = game.state<Adverts>();
  Freeze freeze{*this};
  Timer request_delay{*this, [this] { request_video(); }};
  bool tapped = false;
};

}  // namespace

void register_older_video_button(Registry& registry) {
  registry.add<OlderVideoButton>(Kind::viseo_obj1097);
}

}  // namespace parvaz
