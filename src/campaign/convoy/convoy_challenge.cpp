/*
 * Leads the convoy challenge from its loading room through to the payout. `ConvoyLoader` starts it
 * on a timer and `ConvoyStartButton` on a press, and both go through `start_convoy`, which readies
 * loadout and sprites before the room changes. In the battle `ConvoyController` sends units,
 * counts the clock down, adds to the reward and ends the challenge when the lives run out. Lives
 * sit in the battle state, whereas the reward is kept on the status display, where the payout
 * reads it.
 */
#include "campaign/convoy/convoy_challenge.hpp"

#include <array>
#include <vector>

#include "battle/battle_state.hpp"
#include "battle/loadout.hpp"
#include "battle/sortie_file.hpp"
#include "core/fleet.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/rooms.hpp"
#include "core/sounds.hpp"
#include "core/ui/doors.hpp"
#include "core/ui/icons.hpp"
#include "core/ui/palette.hpp"
#include "core/ui/plates.hpp"
#include "core/ui/sprite_button.hpp"
#include "core/ui/text.hpp"
#include "engine/game.hpp"
#include "engine/gfx/sprite_catalog.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_display.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int first_spawn = 10;
constexpr int payout_priority = 2;
constexpr double spawn_west = -48;
constexpr Vec2 defeat_offset{400, 240};

// With equal chances, so the commoner kinds are listed more than once.
constexpr std::array<Kind, 17> convoy_spawns{Kind::jeep_new_obj,   Kind::jeep_new_obj,   Kind::jeep_new_obj,
                                             Kind::tank_new_obj1,  Kind::tank_new_obj1,  Kind::soljer_new_obj,
                                             Kind::soljer_new_obj, Kind::nafar_new_obj1, Kind::nafar_new_obj1,
                                             Kind::mig23_obj11106, Kind::mig23_obj11106, Kind::motor_new_obj,
                                             Kind::jeep_new_obj1,  Kind::car_new_obj11,  Kind::car_new_obj1,
                                             Kind::anti_new_obj1,  Kind::anti_new_obj2};

// Null when the world has no status display, so every caller has to test it. It is looked up anew
// at each use and not kept.
ModeReadings* display_of(World& world) {
  auto* display = world.first<StatusDisplay>(Kind::contrul_puy);
  return display ? &display->mode : nullptr;
}

}  // namespace

void prepare_convoy(Game& game) {
  // The inner call applies the selected jet's loadout before the outer one writes it to the file.
  save_sortie_loadout(game, jet_apply_selected_loadout(game).id);
  // Outside the tutorial the challenge is set to difficulty 1 and that is saved; with the tutorial
  // present, the player's `hard_level` stays as it was.
  if (!game.world.exists(Kind::character_tutorials)) {
    game.state<Progress>().hard_level = 1;
    save_hard_level(game);
  }
  // Asked for before the room changes, and for the next room too, since that is where the battle
  // draws them.
  for (const std::string_view group : {"effects", "munitions", "ground_forces", "enemy_missiles"}) {
    game.sprites.request_group(group, WantedFor::next_room_too);
  }
}

namespace {

void start_convoy(Game& game) {
  prepare_convoy(game);
  ui_go_to_room_safe(game, Room::benhaet_room_grap);
}

// `load_new_grap`: a spinning emblem that starts the challenge by itself.
class ConvoyLoader final : public Instance {
 public:
  explicit ConvoyLoader(const Spawn& spawn)
      : Instance(spawn), caption("آماده‌سازی کاروان…") {
    load_selected_jet(game);
    start.start(10);
  }

 private:
  // 10 degrees a step makes a full turn in 36 steps.
  void on_step() override { angle += 10; }
  void draw(Canvas& canvas) const override {
    ui_control_plate(canvas, position, 46, {.accent = Palette::gold, .fittings = false});
    for (int spoke = 0; spoke < 8; ++spoke) {
      const Vec2 tip = position + polar(34, angle + 45.0 * spoke);
      // The eight discs shrink from radius 5 to 2.2 and fade from 1 to 0.3 around the ring, which
      // gives the emblem its tail.
      canvas.disc(tip, 5 - spoke * 0.4, Palette::gold.faded(1 - spoke * 0.1));
    }
    ui_text(canvas, caption, position + Vec2{0, 86}, {.size = 26, .color = Palette::text});
  }

  Label caption;
  Timer start{*this, [this] { start_convoy(game); }};
};

// What the loading room tells before the start: the goal, and the three readings that the battle's display
// adds for it (the lives, the countdown and the reward), each beside the same symbol.
struct BriefingRow {
  // `Symbol::none` stands for the coin, which is drawn by a call of its own.
  Symbol symbol;
  Color color;
  const char* reading;
  const char* text;
};

constexpr Rect briefing_card = Rect::around({440, 212}, {720, 252});
constexpr double briefing_text_right = 660;

// The figures are plain text, not taken from `convoy_lives` or `convoy_cycle_reward`; whoever
// changes those must change them here as well.
const std::array<BriefingRow, 3> briefing_rows{{
    {Symbol::alert, Palette::amber, "7",
     "هر کامیون، پرتابگر، موتور یا سربازی که از خط بگذرد یک جان می‌گیرد"},
    {Symbol::clock, Palette::gold_light, "0:59",
     "هر دور ساعت که دوام بیاورید ۲۰۰ سکه به پاداش می‌افزاید"},
    {Symbol::none, Palette::gold, "+200",
     "با رفتن آخرین جان، چالش تمام و پاداش پرداخت می‌شود"},
}};

// `readings` and `texts` run parallel to `briefing_rows` and need at least as many entries, as
// they are indexed without a check.
void draw_briefing(Canvas& canvas, const Label& title, const Paragraph& goal,
                   const std::vector<Label>& readings, const std::vector<Label>& texts) {
  ui_panel(canvas, briefing_card, Palette::gold);
  ui_title(canvas, title, {440, briefing_card.top + 30}, 34, 150);
  goal.draw(canvas, Rect::around({440, briefing_card.top + 78}, {640, 56}),
            {.size = 21, .color = Palette::text});
  for (std::size_t i = 0; i < briefing_rows.size(); ++i) {
    const BriefingRow& row = briefing_rows[i];
    // The card's top is at 212 - 126 = 86, so the rows fall at 218, 256 and 294.
    const double y = briefing_card.top + 132 + 38.0 * static_cast<double>(i);
    const Vec2 chip{briefing_text_right - 2, y};
    if (row.symbol == Symbol::none) {
      ui_coin(canvas, chip + Vec2{18, 0}, 9);
    } else {
      ui_symbol(canvas, row.symbol, chip + Vec2{18, 0}, 18, row.color);
    }
    ui_text(canvas, readings[i], chip, {.size = 19, .color = row.color, .align = Align::right});
    ui_text(canvas, texts[i], {briefing_text_right - 70, y},
            {.size = 17, .color = Palette::text_dim, .align = Align::right, .max_width = 560});
  }
}

// `play_obj_ui_chalsh`: the loading room's start, under what the challenge asks. It appears after a moment
// and breathes; a press starts the challenge.
class ConvoyStartButton final : public SpriteButton {
 public:
  explicit ConvoyStartButton(const Spawn& spawn)
      : SpriteButton(spawn, {.trigger = ButtonTrigger::press}),
        label("شروع چالش"),
        title("چالش کاروان"),
        goal(Label{
            "کاروان دشمن از غرب به شرق جاده می‌راند: پیش از آنکه از خط شرق جاده بگذرد نابودش کنید"}) {
    alpha = 0;
    // The same size as the plate in `draw_caption`, so that the touch area matches what is seen.
    // Change both together.
    set_mask(Rect::around({}, {220, 64}));
    breathing.start(10);
    for (const BriefingRow& row : briefing_rows) {
      readings.emplace_back(row.reading);
      texts.emplace_back(row.text);
    }
  }

 private:
  void on_step() override {
    SpriteButton::on_step();
    if (!breathes) return;
    // Runs up and down between 0 and 1, about 100 steps each way, once the `breathing` timer has
    // gone off.
    alpha += rising ? 0.01 : -0.01;
    if (alpha >= 1 || alpha <= 0) rising = !rising;
  }
  void on_activated() override {
    world.ensure(Kind::load_plase);
    // Comes before the launch, because `start_convoy` applies and saves the loadout of the
    // selected jet.
    load_selected_jet(game);
    launch.start(3);
  }
  void draw(Canvas& canvas) const override {
    draw_briefing(canvas, title, goal, readings, texts);
    SpriteButton::draw(canvas);
  }
  void draw_caption(Canvas& canvas) const override {
    ui_plate(canvas, Rect::around(position, {220, 64}), {.cut = 10, .edge_width = 2});
    // `alpha` moves the caption only between 0.4 and 1, so it can be read even at the lowest
    // point.
    ui_text(canvas, label, position, {.size = 28, .color = Palette::gold_light.faded(0.4 + 0.6 * alpha)});
  }

  Label label;
  Label title;
  Paragraph goal;
  std::vector<Label> readings;
  std::vector<Label> texts;
  bool breathes = false;
  bool rising = true;
  Timer breathing{*this, [this] { breathes = true; }};
  Timer launch{*this, [this] { start_convoy(game); }};
};

}  // namespace

ConvoyController::ConvoyController(const Spawn& spawn) : Instance(spawn), battle(battle_state(game)) {
  visible = false;
  battle.anime_number_red = convoy_lives;
  // The payout reads this sum, so it has to start from zero.
  if (ModeReadings* shown = display_of(world)) shown->padash = 0;
  spawner.start(first_spawn);
  sandstorm.start(random.whole(1000, 3000));
}

void ConvoyController::send_unit() {
  // An inactive battle gets no unit, but the timer below is set again all the same, so the units
  // resume if the battle does.
  if (!battle.inactive()) {
    const Kind kind =
        convoy_spawns[static_cast<std::size_t>(random.whole(0, static_cast<int>(convoy_spawns.size()) - 1))];
    // The controller's own place marks the road: units appear at its height, somewhere between
    // `spawn_west` and its x.
    world.spawn(kind, {random.real(spawn_west, position.x), position.y});
  }
  spawner.start(random.whole(150, 250));
}

void ConvoyController::raise_sandstorm() {
  world.spawn(Kind::disto_partic, position);
  sandstorm.start(random.whole(2000, 4000));
}

// One step of the countdown, the reward and the end, in that order: a round completed on the very
// step that the last life goes is still paid.
void ConvoyController::on_step() {
  if (battle.inactive()) return;
  ModeReadings* shown = display_of(world);
  // `ms` counts steps, not milliseconds: 60 of them take one off `seconds`.
  if (--ms <= 0) {
    ms = 60;
    --seconds;
  }
  if (minutes <= 0 && seconds <= 0) {
    if (shown) shown->padash += convoy_cycle_reward;
    // The new round starts at 59 with only 2 steps left in that second, so the next reward comes
    // after 2 + 58 * 60 = 3482 steps.
    seconds = 59;
    ms = 2;
  }
  // The lives stay at zero on later steps; `g` keeps the coins and the closing panel from coming
  // again on each of them.
  if (battle.anime_number_red <= 0 && !g) {
    g = true;
    play_sfx(game, "coin_many"_sound, payout_priority);
    // The cast drops any fraction of a coin. Without a display there is no sum to read, and
    // nothing is paid.
    if (shown) coin_battle_add(game, static_cast<int>(shown->padash));
    world.spawn(Kind::game_over_plan, world.view.top_left() + defeat_offset);
  }
  // Written after the restart above, so the display goes from 0:01 to 0:59 and doesn't show 0:00.
  if (shown) {
    shown->m = minutes;
    shown->s = seconds;
  }
}

void register_convoy_challenge(Registry& registry) {
  registry.add<ConvoyController>(Kind::control_anime_new);
  registry.add<ConvoyLoader>(Kind::load_new_grap);
  registry.add<ConvoyStartButton>(Kind::play_obj_ui_chalsh);
}

}  // namespace parvaz
