/*
 * Closes a lost battle: it records the loss, commits the battle's coins, freezes what is left in
 * play and sums up the result. The constructor does all of this once and fixes the rows, from
 * which the layout is computed. Each step then counts the shown numbers up and clears away rival
 * screens, and drawing brings the parts in one after another by age. A button resets the kill log
 * and tells the battle mode before the room changes.
 */
#include "battle/battle_mode.hpp"
#include "core/kinds.hpp"
#include "core/progress.hpp"
#include "core/sounds.hpp"
#include "core/ui/easing.hpp"
#include "core/ui/entrance.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "mission/battle_end.hpp"
#include "mission/overlay/emblems.hpp"
#include "mission/overlay/kill_table.hpp"
#include "mission/overlay/overlay.hpp"
#include "mission/register_mission.hpp"
#include "online/coin_ledger.hpp"

namespace parvaz {
namespace {

constexpr int input_delay_frames = 24;
constexpr int counter_start_frame = 13;

const Label score_caption{"امتیاز"};
const Label losses_caption{"تلفات دشمن"};
const Label kills_title{"ادوات نابودشده"};
const Label retry_label{"تلاش دوباره"};
const Label levels_label{"مراحل"};
const Label menu_label{"منو"};
const Label go_on_label{"ادامه"};

enum class DefeatRow { level, difficulty, score, enemy_losses };

const char* defeat_title(EndMode mode) {
  if (mode == EndMode::campaign) return "مأموریت ناموفق";
  return mode == EndMode::endless ? "پایان نبرد نامحدود" : "شکست در نبرد";
}

// The rows depend on the mode: a base battle has none, and a campaign battle shows a level only if
// it has one to show.
std::vector<DefeatRow> defeat_rows(EndMode mode, bool has_level) {
  using enum DefeatRow;
  switch (mode) {
    case EndMode::campaign: return has_level ? std::vector{level, difficulty} : std::vector{difficulty};
    case EndMode::endless: return {score, enemy_losses};
    case EndMode::duel: return {score};
    case EndMode::base: break;
  }
  return {};
}

double counted_toward(double shown, int target) {
  return ease_toward(shown, target, 0.12, 0.6);
}

// `game_over_plan`: closes a battle that was not won, and sums it up.
class DefeatScreen final : public Overlay {
 public:
  explicit DefeatScreen(const Spawn& spawn) : Overlay(spawn, input_delay_frames) {
    // Must stay ahead of everything below: a second screen would record the loss and commit the
    // coins again, and a victory that already stands wins over a defeat.
    if (is_duplicate() || world.exists(Kind::win_obj1)) {
      discard();
      return;
    }
    battle_mode(game).on_lost(game);
    coin_battle_commit(game);
    world.ensure(Kind::ads_edet_chick);
    freeze.hold();
    suspension.take_projectiles();
    stop_battle_sounds(game);
    play_sfx(game, "lose_sound"_sound, 10);

    const EndMode mode = end_mode(game);
    // Duels and base battles keep the default, empty table. It has to be filled before the layout,
    // which takes its row count.
    if (mode == EndMode::campaign || mode == EndMode::endless) kills = KillTable{game.state<KillLog>()};
    rows = defeat_rows(mode, level.has_value());
    places = defeat_layout(mode, static_cast<int>(rows.size()), kills.row_count());
    look = {.title = defeat_title(mode), .accent = Palette::red, .dim = 0.92};
    // Set after `look` as a whole is assigned, since that assignment would wipe an earlier
    // subtitle.
    look.subtitle = Label{defeat_reason(game)};
  }

 private:
  void on_step() override {
    advance();
    if (age >= counter_start_frame) {
      // Follows the battle's current score rather than a copy, so a late change still reaches the
      // display.
      shown_score = counted_toward(shown_score, battle_state(game).score_anime);
      shown_losses = counted_toward(shown_losses, kills.kills());
    }
    // Repeated on every step, so a continue offer or level end that appears after this screen is
    // removed as well.
    for (const Kind beaten : {Kind::viseo_obj, Kind::end_leve_obj}) world.destroy_all(beaten);
    read_buttons();
  }

  void act(OverlayAction action) override {
    enemy_kills_reset(game);
    battle_mode(game).on_left(game, false);
    // Leaving comes last, after the kill log is reset and the mode has been told that the battle
    // is over.
    leave_battle(game, action);
  }

  void on_room_end() override { prefetch_explosions(game); }

  void draw_content(Canvas& canvas) const override {
    draw_emblem(canvas);
    for (int i = 0; i < places.rows; ++i) {
      // Each row comes in 5 frames after the one above: the first from frame 4, the second from
      // frame 9.
      const Entrance entrance{canvas, ui_ease_in_place(age, 4 + 5 * i, 14), row_entrance};
      draw_summary_row(canvas, rows[static_cast<std::size_t>(i)], places.row_y(i));
    }
    {
      const auto header = canvas.faded(ui_ease_in_place(age, 12, 12));
      kills.draw_header(canvas, places, kills_title, look.accent);
    }
    kills.draw_rows(canvas, places, age);
    draw_buttons(canvas);
  }

  // With no rows beneath it, it takes their room too.
  void draw_emblem(Canvas& canvas) const {
    const double growth = ui_ease_in_place(age, 3, 18);
    // Before its entrance begins the emblem has no size, so nothing is drawn.
    if (growth <= 0) return;
    const auto fade = canvas.faded(growth);
    // Only a base battle has no rows; its emblem grows to 1.8 times the usual size and sits near
    // the centre.
    const auto grown =
        canvas.transformed(rows.empty() ? Transform{.at = {0, -20}, .scale = 1.8 * growth}
                                        : Transform{.at = {0, places.emblem_y}, .scale = growth});
    draw_defeat_emblem(canvas, age);
  }

  void draw_summary_row(Canvas& canvas, DefeatRow row, double y) const {
    // The counters move through fractions, so they are rounded to the nearest whole number: 41.6
    // shows as 42.
    const auto whole = [](double shown) { return static_cast<int>(std::lround(shown)); };
    switch (row) {
      // Safe to dereference, because defeat_rows() adds this row only when there is a level.
      case DefeatRow::level: return draw_level_row(canvas, y, *level);
      case DefeatRow::difficulty: return draw_difficulty_row(canvas, y, game.state<Progress>().hard_level);
      case DefeatRow::score: return draw_number_row(canvas, y, score_caption, whole(shown_score));
      case DefeatRow::enemy_losses:
        return draw_number_row(canvas, y, losses_caption, whole(shown_losses), look.accent);
    }
  }

  void draw_buttons(Canvas& canvas) const {
    const auto fade = canvas.faded(ui_ease_in_place(age, 22, 12));
    for (const OverlayButton& button : places.buttons) {
      switch (button.action) {
        case OverlayAction::retry: draw_button(canvas, button, retry_label, Symbol::retry); break;
        case OverlayAction::levels: draw_button(canvas, button, levels_label, Symbol::none); break;
        case OverlayAction::menu: draw_button(canvas, button, menu_label, Symbol::home); break;
        default: draw_button(canvas, button, go_on_label, Symbol::chevrons);
      }
    }
  }

  // Initialised before the constructor's body runs, which needs it to choose the rows.
  const std::optional<int> level = shown_level(game);
  Suspension suspension{*this};
  std::vector<DefeatRow> rows;
  KillTable kills;
  double shown_score = 0;
  double shown_losses = 0;
};

}  // namespace

void register_defeat_screen(Registry& registry) {
  registry.add<DefeatScreen>(Kind::game_over_plan);
}

}  // namespace parvaz
