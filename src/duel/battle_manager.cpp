// The duel's battle: its fighters, when it is won or lost once the player's jet is gone, what it shows of
// both teams, and the report of its result to the server.
#include "duel/battle_manager.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "air_ai/duel_fighter/duel_fighter.hpp"
#include "battle/battle_mode.hpp"
#include "battle/battle_state.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/ui/text.hpp"
#include "duel/matchmaking.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "flight/displays/status_layout.hpp"
#include "online/account.hpp"
#include "online/api_client.hpp"
#include "online/battle_records.hpp"

namespace parvaz {
namespace {

// BattleManager copies this into a member of the same name and counts that down.
constexpr int match_grace = 90;  // frames before anything is decided
constexpr int win_delay = 30;    // frames before the end screen
constexpr int loss_delay = 90;
constexpr int clock_seconds = 240;
constexpr int frames_per_second = 60;
constexpr double parking_y = 2016;
// The first spot is the opponent's own, the other two belong to the wingmen.
constexpr double red_spots[]{768, 352, 64};
constexpr double blue_spots[]{11616, 12128};

constexpr Color blue_team = rgb(38, 140, 255);
constexpr Color red_team = rgb(255, 45, 45);
constexpr SpriteName clock_plate = "ui_timer_sp"_sprite;
constexpr SpriteName team_panel = "ui_game_sp_on"_sprite;  // frame 0 blue, 1 red

const Label help_call{"نیاز به کمک!"};
const Label no_ammo_call{"بدون مهمات!"};

// Shared state: the one duel report that may be open.
struct DuelReport {
  HttpRequest request;
  bool open = false;
};

void duel_report(Game& game, bool won) {
  DuelReport& report = game.state<DuelReport>();
  // Without a ready account nothing is sent. A result that arrives while a report is open is
  // dropped, not queued.
  if (!game.state<Account>().ready() || report.open) return;
  // Set before sending: if the answer came during the call, setting it afterwards would leave it
  // true and block later reports.
  report.open = true;
  report.request =
      SendApiRequest(game, "duel_report", {{"won", won ? "1" : "0"}}, [&game](const ApiAnswer& answer) {
        // Cleared on failure too, so that a later report can go out. A failed one is not sent
        // again from here.
        game.state<DuelReport>().open = false;
        if (answer.succeeded()) battle_apply_server(game, answer["battle"]);
      });
}

// What a duel adds to a battle: the landing wins only with the red team gone, and the end screens report.
class DuelMode final : public BattleMode {
 public:
  bool landing_may_win(Game& game) const override { return online_alive_count(game.world, Team::red) == 0; }
  void on_won(Game& game) override { duel_report(game, true); }
  int pay_victory_reward(Game& game) override { return vs_grant_victory_reward(game); }
  void on_lost(Game& game) override { duel_report(game, false); }
  // Giving the duel up from the pause overlay is a loss. A lost duel has reported already.
  void on_left(Game& game, bool won) override {
    if (!won && !game.world.exists(Kind::game_over_plan)) duel_report(game, false);
  }
};

Support support_of(WingmanSupport support) {
  switch (support) {
    case WingmanSupport::bomb: return Support::bomb;
    case WingmanSupport::dogfight: return Support::dogfight;
    default: return Support::both;
  }
}

// All fighters share one kind, which is how the manager finds both teams. The caller must still
// configure the new fighter with its team and aircraft.
DuelFighter& place_fighter(World& world, double x) {
  return world.create<DuelFighter>(Kind::anim1air, {x, parking_y});
}

}  // namespace

// Reads the records once, when the battle starts. Without an opponent no red fighter is placed and
// the level stays 0, which gives the player's wingmen the lowest base difficulty.
void vs_spawn_battle_aircraft(Game& game) {
  World& world = game.world;
  DuelRecords& records = game.state<DuelRecords>();
  int level = 0;
  if (const std::optional<Opponent>& opponent = records.vs_opponent) {
    level = opponent->level;
    place_fighter(world, red_spots[0])
        .configure(Team::red, opponent->aircraft_id, Label::single_line(opponent->name), opponent->difficulty,
                   Support::both);
    // Capped at two, since red_spots has just two places after the opponent's.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, opponent->wingmen.size()); ++i) {
      const OpponentWingman& wingman = opponent->wingmen[i];
      place_fighter(world, red_spots[i + 1])
          .configure(Team::red, wingman.aircraft_id, Label::single_line(wingman.name), opponent->difficulty,
                     Support::both);
    }
  }
  // One step for every four levels: 0 to 3 give 1, 4 to 7 give 2, 8 to 11 give 3, and 12 upwards
  // give 4.
  const int base = std::clamp(1 + level / 4, 1, 4);
  const std::optional<PlayerWingman>* slots[]{&records.vs_wingman_1, &records.vs_wingman_2};
  for (std::size_t i = 0; i < 2; ++i) {
    // An empty slot leaves its spot empty; the second wingman does not move up.
    if (!*slots[i]) continue;
    const PlayerWingman& wingman = **slots[i];
    // The random step can leave the range, so it is clamped again: base 1 with a step of -1 gives
    // 0, which becomes 1.
    place_fighter(world, blue_spots[i])
        .configure(Team::blue, wingman.aircraft_id, wingman.name,
                   std::clamp(base + game.random.whole(-1, 1), 1, 4), support_of(wingman.support_type));
  }
}

namespace {

// `obj_ui_manager_game`: spawns the fighters, decides the duel while the player's jet is gone, and shows both
// teams: the clock, a panel for each fighter and arrows to those out of sight.
class BattleManager final : public Instance {
 public:
  // Creating this one instance sets up the duel: it installs the mode that handles the results,
  // then places both teams.
  explicit BattleManager(const Spawn& spawn) : Instance(spawn) {
    install_battle_mode(game, BattleType::duel, std::make_unique<DuelMode>());
    vs_spawn_battle_aircraft(game);
  }

 private:
  enum class MatchState { playing, ending_win, ending_lose, done };

  void on_step() override {
    // Counted before the inactive check, so that check does not hold it. It feeds the drawn clock
    // alone; reaching 0 decides nothing.
    if (timer_frames > 0) --timer_frames;
    // Frozen by a pause or an end screen, the manager decides nothing.
    if (inactive(game)) return;
    switch (match_state) {
      case MatchState::playing: decide(); break;
      case MatchState::ending_win:
      case MatchState::ending_lose:
        // Breaks while frames remain. The step that brings the timer from 1 to 0 falls through to
        // end().
        if (end_timer > 0 && --end_timer > 0) break;
        end();
        break;
      case MatchState::done: break;
    }
  }

  // Runs each active step while playing, and the order of its tests matters. The loss is tested
  // before the win, so with the player's jet gone and both teams wiped out the duel is lost.
  void decide() {
    if (match_grace > 0) {
      --match_grace;
      return;
    }
    if (world.exists(Kind::win_obj1)) return;
    // A held or suspended jet is still flying.
    if (world.first_even_suspended(Kind::obj_airplane)) return;
    if (online_alive_count(world, Team::blue) == 0) {
      match_state = MatchState::ending_lose;
      end_timer = loss_delay;
      return;
    }
    if (online_alive_count(world, Team::red) > 0) return;
    // Red is gone, but the win waits until each living blue fighter has landed. One shot down
    // meanwhile no longer holds it up.
    for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
      if (fighter.team == Team::blue && fighter.joon > 0 && fighter.ai_flight_state != AiFlightState::landed)
        return;
    }
    match_state = MatchState::ending_win;
    end_timer = win_delay;
  }

  void end() {
    const Kind screen = match_state == MatchState::ending_win ? Kind::win_obj1 : Kind::game_over_plan;
    // A win already on screen is never covered by a loss. The state becomes done even if nothing
    // is spawned, so this runs once.
    if (!world.exists(Kind::win_obj1) && !world.exists(screen)) {
      world.spawn(screen, world.view.top_left() + Vec2{400, 240});
    }
    match_state = MatchState::done;
  }

  void draw_gui(Canvas& canvas) const override {
    const Vec2 gui = game.screen.gui_size();
    draw_clock(canvas, gui);
    draw_panels(canvas, gui);
    draw_arrows(canvas, gui);
  }

  void draw_clock(Canvas& canvas, Vec2 gui) const {
    // Part seconds are dropped: 14399 frames show as 3:59.
    const int seconds = timer_frames / frames_per_second;
    const Vec2 at{gui.x / 2, 30};
    canvas.sprite(clock_plate, at);
    canvas.text(
        fmt_clock(seconds), at,
        {.size = 40, .color = rgb(0xFFE7B0), .align = Align::centre, .anchor = Anchor::middle, .bold = true});
  }

  // Pads the seconds to two digits, so 125 becomes 2:05.
  static std::string fmt_clock(int seconds) {
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
  }

  void draw_panels(Canvas& canvas, Vec2 gui) const {
    constexpr double width = 238, gap = 10, edge = 30, top = 8, height = 56;
    // The blue row keeps clear of the pause button in the top right corner.
    const double blue_edge = gui.x - StatusLayout{gui}.pause.left + gap;
    int reds = 0, blues = 0;
    for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
      const bool red = fighter.team == Team::red;
      // Places are handed out anew on each draw, in the order the fighters are visited. When a
      // fighter leaves the world, those after it on its team move up.
      const int index = red ? reds++ : blues++;
      const double left =
          red ? edge + index * (width + gap) : gui.x - blue_edge - width - index * (width + gap);
      const Rect panel{left, top, left + width, top + height};
      canvas.sprite(team_panel, panel.top_left(), {.frame = red ? 1 : 0});
      // A fighter without a maximum gets an empty bar instead of a division by zero.
      const double share = fighter.max_joon > 0 ? std::clamp(fighter.joon / fighter.max_joon, 0.0, 1.0) : 0;
      ui_text(canvas, fighter.pilot_name, {panel.centre().x, panel.top + 20},
              {.size = 26, .color = white, .max_width = width - 24});
      const Rect bar{panel.left + 14, panel.bottom - 20, panel.right - 14, panel.bottom - 10};
      // The full bar is 210 wide, so half health fills 105.
      canvas.rect({bar.left, bar.top, bar.left + bar.width() * share, bar.bottom},
                  mix(rgb(0xFF3030), rgb(0x40E060), share));
      // The call for help goes first: a fighter at 0.3 of its health or less shows it even when
      // its ammunition is gone too.
      const Label* call = share <= 0.3 ? &help_call : fighter.total_ammo <= 0 ? &no_ammo_call : nullptr;
      // A dead fighter has a share of 0 and would otherwise go on calling for help.
      if (call && fighter.joon > 0) {
        ui_text(canvas, *call, {panel.centre().x, panel.bottom + 18},
                {.size = 26, .color = call == &help_call ? rgb(0xFFE040) : rgb(0xFF5050)});
      }
    }
  }

  void draw_arrows(Canvas& canvas, Vec2 gui) const {
    const Rect view = world.view;
    const Vec2 centre = view.centre();
    // Arrows stay 42 inside the view, and 112 at the top, where the panels are drawn.
    const Rect frame{view.left + 42, view.top + 42 + 70, view.right - 42, view.bottom - 42};
    for (const DuelFighter& fighter : world.each<DuelFighter>(Kind::anim1air)) {
      // Fighters in sight need no arrow, and those 3500 or more from the view's centre get none.
      if (view.contains(fighter.position) || distance(centre, fighter.position) >= 3500) continue;
      // Taken to the fighter's real position, not the clamped one, so the arrow points the true
      // way even in a corner.
      const double direction = heading_to(centre, fighter.position);
      const Vec2 clamped{std::clamp(fighter.position.x, frame.left, frame.right),
                         std::clamp(fighter.position.y, frame.top, frame.bottom)};
      // From world to GUI units: in a view 2000 wide on a GUI 1000 wide, a point 500 from the left
      // edge lands at 250.
      const Vec2 at{(clamped.x - view.left) / view.width() * gui.x,
                    (clamped.y - view.top) / view.height() * gui.y};
      // The tip lies at the full size along the direction, the two rear corners at 0.7 of it, 150
      // degrees to either side.
      const auto arrow = [&](double size, Color color) {
        canvas.triangle(at + polar(size, direction), at + polar(0.7 * size, direction + 150),
                        at + polar(0.7 * size, direction - 150), color.faded(0.95));
      };
      // The larger white arrow goes first, so it shows as a rim round the team's colour.
      arrow(13.5, white);
      arrow(11, fighter.team == Team::blue ? blue_team : red_team);
    }
  }

  MatchState match_state = MatchState::playing;
  // The qualified name is needed: a plain match_grace would mean this member itself.
  int match_grace = ::parvaz::match_grace;
  int end_timer = 0;
  // 240 seconds at 60 frames make 14400.
  int timer_frames = clock_seconds * frames_per_second;
};

}  // namespace

void register_battle_manager(Registry& registry) {
  registry.add<BattleManager>(Kind::obj_ui_manager_game);
}

}  // namespace parvaz
