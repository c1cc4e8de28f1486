// The launchers of the enemy's heavy surface-to-air missile, `zed_have_obj`.
#include "core/settings.hpp"
#include "engine/audio/audio.hpp"
#include "engine/game.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "ground/common/enemy_services.hpp"
#include "ground/common/spread.hpp"
#include "ground/register_ground.hpp"
#include "ground/targets/target.hpp"
#include "weapons/effects/fx.hpp"
#include "weapons/munitions/missile_inset.hpp"

namespace parvaz {
namespace {

constexpr KillReward reward{.score = 10, .counter = KillCounter::a_us_missle_des, .coins = 50};
constexpr double reach = 7000;
constexpr Vec2 muzzle{-40, -85};
constexpr Vec2 backblast{-10, 0};
constexpr std::size_t alert_view = 4;
constexpr int freeze_retry = 2;  // frames

constexpr double smoking_below = 60;
constexpr double burning_below = 40;
constexpr double spent_below = 10;  // at exactly this it neither burns nor dies
constexpr Vec2 smoke_reach{50, 0};

constexpr HitRule hits[]{{Kind::bomb, 100, Hitter::passes, hit_with_a_bang, true},
                         {Kind::ter_air, 1, Hitter::destroyed},
                         {Kind::obj_airplane, 100, Hitter::destroyed, hit_with_a_bang, true},
                         {Kind::ex5_obj, 2}};

// What both kinds of launcher share: the launch, the damage and the payout.
class SamLauncher : public Target {
 protected:
  SamLauncher(const Spawn& spawn, SpriteName picture, SpriteName wreck_picture,
              std::optional<int> bound_to = {})
      : Target(spawn, picture), wreck(wreck_picture) {
    counted.take();
    take_hits(hits, bound_to);
  }

  bool jet_in_reach() const { return world.gap_to(*this, Kind::obj_airplane) < reach; }

  void flash() const {
    game.particles.effect(Effect::explosion, position + backblast, effect_size::medium, white);
  }

  void launch() const {
    world.spawn(Kind::zed_have_obj, position + muzzle);
    game.audio.play(
        "raket_sound3"_sound,
        {.gain = game.state<Settings>().sound_vulom, .pitch = game.cosmetic_random.real(4), .priority = 1});
  }

  // Called in every step in which it is damaged but not spent.
  virtual void smoke() = 0;

  void on_step() override {
    if (inactive(game)) return;
    if (joon < spent_below) return destroy();
    if (joon >= smoking_below || joon == spent_below) return;
    burning = joon < burning_below;
    smoke();
  }

  bool burning = false;  // `fals`

 private:
  void on_destroy() override {
    leave_ruin(wreck);
    if (battle_state(game).hack_danger) return;
    burn_or_burst(*this);
    world.spawn(Kind::ex_sky_raket1, position);
    play_wreck_sound(game);
    pay(reward);
  }

  SpriteName wreck;
};

// `us_raket1`: raises its rail, launches, and waits some seconds, round and round.
class TimedLauncher final : public SamLauncher {
 public:
  explicit TimedLauncher(const Spawn& spawn) : SamLauncher(spawn, loaded, "sam_launcher_wreck"_sprite) {
    waiting.start(first_wait);
  }

 private:
  static constexpr SpriteName loaded = "sam_launcher"_sprite;
  static constexpr int raised = 19;  // the last frame
  // Frames.
  static constexpr int first_wait = 200;
  static constexpr int frozen_wait = 20;
  static constexpr int readying_frames = 30;
  static constexpr int aiming_frames = 60;
  static constexpr int cooling_frames = 20;
  static constexpr int cooling_frames_alone = 30;  // without a jet
  static constexpr Spread rest{300, 500};

  void wake() { inactive(game) ? waiting.start(frozen_wait) : readying.start(readying_frames); }

  void raise() {
    sprite = loaded;
    frame = 0;
    animation_speed = 1;
    raising.start(raised);
  }

  void take_aim() {
    animation_speed = 0;
    frame = raised;
    aiming.start(aiming_frames);
  }

  void fire() {
    flash();
    if (inactive(game)) return cooling.start(freeze_retry);
    cooling.start(world.exists(Kind::obj_airplane) ? cooling_frames : cooling_frames_alone);
    if (!jet_in_reach()) return;
    launch();
    sprite = "empty_sam_launcher"_sprite;
  }

  // It goes round again even without a jet, since a continue may bring one.
  void stand_down() {
    world.insets[alert_view].visible = false;
    if (inactive(game)) return cooling.start(freeze_retry);
    frame = raised - 1;
    waiting.start(rest.draw(random));
  }

  void smoke() override { fx_burst(game, Fx::wreck_fire, somewhere_within(smoke_reach)); }

  void on_step() override {
    SamLauncher::on_step();
    if (!burning || !alive()) return;
    sprite = "zed_havae_us_sp"_sprite;  // scorched, its rail knocked down
    fx_burst(game, Fx::wreck_fire, position);
  }

  Timer waiting{*this, [this] { wake(); }};
  Timer readying{*this, [this] { raise(); }};
  Timer raising{*this, [this] { take_aim(); }};
  Timer aiming{*this, [this] { fire(); }};
  Timer cooling{*this, [this] { stand_down(); }};
};

struct WatchLauncherRow {
  Kind kind;
  int bound_to;             // the number of its own blast zone
  double alert_line = 413;  // it sees a jet above this y
};

constexpr WatchLauncherRow watch_launchers[]{{Kind::us_raket1_1_1, 2}, {Kind::us_raket1_1_2, 3},
                                             {Kind::us_raket1_1_3, 4}, {Kind::us_raket1_1_4, 5},
                                             {Kind::us_raket1_1_5, 6}, {Kind::us_raket1_2_1, 6, 788}};

// Launches at a jet that stays above its alert line, and shows itself in the alert view meanwhile.
class WatchLauncher final : public SamLauncher {
 public:
  WatchLauncher(const Spawn& spawn, const WatchLauncherRow& row)
      : SamLauncher(spawn, "sam_battery"_sprite, "sam_battery_wreck"_sprite, row.bound_to),
        alert_line(row.alert_line) {
    next_check.start(first_check);
  }

 private:
  static constexpr int first_check = 20;  // frames
  static constexpr int check_period = 10;
  static constexpr int sightings_tolerated = 5;
  static constexpr int reload_frames = 200;
  static constexpr Vec2 view_centre{0, -50};

  void check() {
    next_check.start(check_period);
    const Instance* jet = world.first(Kind::obj_airplane);
    if (inactive(game) || !jet) return;
    set_alert(jet->position.y < alert_line);
    sightings = alert ? sightings + 1 : std::max(0, sightings - 1);
    if (alert && sightings > sightings_tolerated) countdown.start(check_period);
  }

  void fire() {
    if (inactive(game) || reload.running() || !jet_in_reach()) return;
    flash();
    launch();
    reload.start(reload_frames + 1);  // it already counts down in this frame
  }

  void finish_reloading() {
    set_alert(false);
    if (inactive(game)) reload.start(freeze_retry);
  }

  // All of them share the one view, which shows the first that is alert.
  void set_alert(bool on) {
    alert = on;
    InsetView& view = world.insets[alert_view];
    view.visible = false;
    for (const WatchLauncherRow& row : watch_launchers) {
      for (const WatchLauncher& launcher : world.each<WatchLauncher>(row.kind)) {
        if (!launcher.alert) continue;
        view.visible = true;
        view.area = Rect::around(launcher.position + view_centre, view.area.size());
        return;
      }
    }
  }

  void smoke() override {
    if (burning) frame = 1;
    game.particles.effect(Effect::smoke_up, burning ? position : somewhere_within(smoke_reach),
                          effect_size::small, black, EffectLayer::below);
  }

  void draw_gui(Canvas& canvas) const override {
    const InsetView& view = world.insets[alert_view];
    if (view.visible && view.area.contains(position) && alert) draw_inset_monitor(canvas, game, view.port);
  }

  void on_clean_up() override {
    if (alert) set_alert(false);
  }

  double alert_line;
  int sightings = 0;  // `number`: up for each check that sees the jet, down for each that does not
  bool alert = false;
  Timer next_check{*this, [this] { check(); }};
  Timer countdown{*this, [this] { fire(); }};  // ends just before the next check could restart it
  Timer reload{*this, [this] { finish_reloading(); }};
};

}  // namespace

void register_sam_launchers(Registry& registry) {
  registry.add<TimedLauncher>(Kind::us_raket1);
  registry.add_rows<WatchLauncher>(watch_launchers);
}

}  // namespace parvaz
