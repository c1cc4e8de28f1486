// The older, simpler objects of a level's end: a row of round buttons across the screen (home, the older
// hangar, next, retry, resume), a button in battle that ends the level as won, and the continue for coins
// that stands beside the older video offer. They act while a finger is held on them.
#include <algorithm>

#include "battle/battle_state.hpp"
#include "battle/kills.hpp"
#include "core/kinds.hpp"
#include "core/menu_state.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/text.hpp"
#include "core/wallet.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/input/input.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/register_mission.hpp"
#include "mission/revival.hpp"

namespace parvaz {
namespace {

constexpr double row_depth = -1075;
constexpr double reach = 60;  // GUI units from a row button's centre
constexpr double radius = 56;
constexpr double over_defeat_y = 490;
constexpr double row_y = 512;
constexpr double pulse_step = 0.01;
constexpr int pulse_hold_frames = 10;
constexpr int coin2_per_continue = 25;

void reset_level_counters(Game& game) {
  enemy_kills_reset(game);
  game.state<KillLog>().coin_give = 0;
}

bool touched(Game& game, std::size_t touches, Vec2 centre, double within) {
  return std::ranges::any_of(game.input.touches().first(touches), [&](const Touch& touch) {
    return touch.held && distance(touch.position, centre) <= within;
  });
}

enum class RowAction { home, hangar, next, retry, resume };

struct RowButton {
  Kind kind;
  Symbol symbol;
  double x;
  std::size_t touches;
  int ready_frames;
  RowAction action;
  Color accent;
};
constexpr RowButton row_buttons[]{
    {Kind::hoom_obj, Symbol::home, 337, 1, 15, RowAction::home, Palette::steel},
    {Kind::buy_obj1, Symbol::jet, 653, 4, 0, RowAction::hangar, Palette::blue},
    {Kind::next_obj, Symbol::chevrons, 962, 4, 0, RowAction::next, Palette::gold},
    {Kind::try_agn_obj, Symbol::retry, 1279, 4, 0, RowAction::retry, Palette::orange},
    {Kind::play_obj, Symbol::play, 1593, 2, 8, RowAction::resume, Palette::green},
};

// A round button of the row. Its height follows a defeat screen that stands when it is made.
class LevelEndButton final : public Instance {
 public:
  LevelEndButton(const Spawn& spawn, const RowButton& button)
      : Instance(spawn),
        row(button),
        centre{button.x, world.exists(Kind::game_over_plan) ? over_defeat_y : row_y} {
    depth = row_depth;
    if (row.action == RowAction::retry && in_isis_room()) {
      discard();
      return;
    }
    ready.start(std::max(1, row.ready_frames));
  }

 private:
  bool in_isis_room() const {
    const Room room = world.room();
    return room >= Room::isis_room1 && room <= Room::isis_room111111111111;
  }

  void on_end_step() override {
    pressed = touched(game, row.touches, centre, reach);
    if (!pressed || (ready.running() && row.ready_frames > 0)) return;
    act();
  }

  void act() {
    const bool settings_open = game.state<MenuState>().stting_open;
    // Every button but home clicks, and waits for the settings to close.
    if (row.action != RowAction::home) {
      if (row.action == RowAction::resume || !settings_open) play_sfx(game, "click_sound"_sound, 1);
      if (settings_open) return;
    }
    if (row.action != RowAction::resume) reset_level_counters(game);
    switch (row.action) {
      case RowAction::home: world.go_to(Room::room4); return;
      case RowAction::hangar: world.go_to(Room::room11buyyy); return;
      case RowAction::next: world.go_to(Room::map_room); return;
      case RowAction::retry: world.restart_room(); return;
      case RowAction::resume:
        for (const Kind kind : {Kind::win_obj1, Kind::ssting_min_obj, Kind::try_agn_obj, Kind::puse_kadr,
                                Kind::hoom_obj, Kind::next_obj, Kind::play_obj}) {
          world.destroy_all(kind);
        }
        game.particles.clear_effects();
        return;
    }
  }

  void draw_gui(Canvas& canvas) const override {
    const auto pressing = canvas.transformed(scaled_about(centre, pressed ? 0.93 : 1));
    canvas.glow(centre, radius * 1.6, row.accent.faded(0.25));
    ui_control_plate(canvas, centre, radius, {.accent = row.accent, .opacity = 0.85});
    ui_symbol(canvas, row.symbol, centre, radius * 0.95, Palette::text);
  }

  const RowButton& row;
  const Vec2 centre;
  bool pressed = false;
  Timer ready{*this};
};

// `end_leve_obj`: while the jet flies low enough and the stick shows, a finger on it wins the level.
class EndLevelButton final : public Instance {
 public:
  using Instance::Instance;

  static constexpr Vec2 centre{588, 35};
  static constexpr double touch_radius = 30;

 private:
  bool shown() const {
    const BattleState& battle = battle_state(game);
    return !battle.inactive() && world.exists(Kind::obj_airplane) && battle.displae_control;
  }

  void on_end_step() override {
    visible = shown();
    const Instance* jet = world.first(Kind::obj_airplane);
    if (!visible || !jet || jet->position.y <= 80 || !battle_state(game).invent_view) return;
    for (const Touch& touch : game.input.touches().first(4)) {
      if (distance(touch.position, centre) > touch_radius) continue;
      if (touch.held) {
        pressed = true;
        world.ensure(Kind::win_obj1);
      } else if (touch.released) {
        pressed = false;
      }
    }
  }

  void draw_gui(Canvas& canvas) const override {
    if (!visible) return;
    const auto fade = canvas.faded(pressed ? 1 : 0.5);
    ui_control_plate(canvas, centre, 28, {.accent = Palette::gold, .fittings = false});
    ui_symbol(canvas, Symbol::trophy, centre, 30, Palette::gold);
  }

  bool pressed = false;
};

// `coin_reg_obj1`: continues the battle for coins, beside the older video offer. It takes them through the
// coin ledger, and only from a balance that holds them.
class CoinContinueButton final : public Instance {
 public:
  explicit CoinContinueButton(const Spawn& spawn) : Instance(spawn) {
    depth = continue_offer_depth - 1;
    alpha = 0.6;
    pulse_wait.start(5);
  }

  static constexpr Vec2 centre{880.6, 569.7};
  static constexpr double touch_radius = 150;

 private:
  void on_step() override {
    if (!pulse_wait.running()) pulse();
    if (!touched(game, 2, centre, touch_radius)) return;
    if (!pay_for_revival(game, older_continue_price)) return;
    game.state<Wallet>().coin2 -= coin2_per_continue;
    save_coins(game);
    continue_battle(game, older_continue_flares(game));
    destroy();
  }

  void pulse() {
    alpha = approach(alpha, rising ? 1.0 : 0.4, pulse_step);
    if (alpha == 1.0 || alpha == 0.4) {
      rising = !rising;
      pulse_wait.start(pulse_hold_frames);
    }
  }

  void draw_gui(Canvas& canvas) const override {
    const auto fade = canvas.faded(alpha);
    canvas.glow(centre, 170, Palette::gold.faded(0.3));
    ui_control_plate(canvas, centre, 110, {.accent = Palette::gold, .opacity = 0.9});
    ui_symbol(canvas, Symbol::plus, centre - Vec2{0, 26}, 80, Palette::green);
    ui_price(canvas, older_continue_price, centre + Vec2{0, 58},
             {.size = font_sample_3, .color = Palette::gold, .max_width = 190});
  }

  bool rising = true;
  Timer pulse_wait{*this};
};

// `draw_control_number` and `contrul_value`: markers without behaviour of their own.
class Marker final : public Instance {
 public:
  using Instance::Instance;

 private:
  void draw(Canvas&) const override {}
};

}  // namespace

void register_older_level_end(Registry& registry) {
  registry.add_rows<LevelEndButton>(row_buttons);
  registry.add<EndLevelButton>(Kind::end_leve_obj);
  registry.add<CoinContinueButton>(Kind::coin_reg_obj1);
  for (const Kind kind : {Kind::contrul_value, Kind::draw_control_number}) {
    registry.add<Marker>(kind);
  }
}

}  // namespace parvaz
