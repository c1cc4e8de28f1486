// The missile rain: a beacon, and the five heavy missiles that it calls down round itself.

#include "battle/actor_look.hpp"
#include "battle/player_aircraft.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/world/registry.hpp"
#include "engine/world/world.hpp"
#include "weapons/munitions/heavy_blast.hpp"
#include "weapons/munitions/munition.hpp"
#include "weapons/munitions/register_munitions.hpp"

namespace parvaz {
namespace {

constexpr int missile_count = 5;

// Frames.
constexpr int wait_time = 2 * frames_per_second;
constexpr int longest_extra_wait = 40;
// Longer than the longest extra wait, so the beacon still smokes when the last missile shows up.
constexpr int beacon_afterglow = 60;
constexpr int uncalled_delay = 60;  // of a missile that no beacon called

// Pixels.
constexpr double spread = 220;  // to either side of the beacon
// Neighbouring impact points are 110 px apart before this is added, so they keep their order and
// stay at least 50 px apart.
constexpr Vec2 jitter{30, 8};
constexpr double slant = 120;  // between where a missile shows up and where it strikes
constexpr double bottom_margin = 20;
constexpr double flame_length = 110;

constexpr double throw_speed = 5;
constexpr double beacon_gravity = 0.45;
constexpr double scream_priority = 20;

constexpr HeavyBlast rain_blast{
    .zone_scale = 5, .ring_scale = 4, .effect = Fx::bomb_blast, .shake_frames = 20, .shake_power = 12};

constexpr Color signal_red = rgb(0xFF3A28);
constexpr ParticleType signal_smoke{.sprite = particle_shape::cloud,
                                    .size = {0.1, 0.16, 0.008},
                                    .speed = {1.2, 1.8},
                                    .direction = {80, 100},
                                    .orientation = {0, 360, 0.6},
                                    .colors = {rgb(0xFF8A60), signal_red, rgb(0xC85048)},
                                    .alphas = {0.8, 0.45, 0},
                                    .life = {60, 80}};

// `rain_missile_obj`: waits unseen at its impact point, then comes down on it from above the view.
class RainMissile final : public Munition {
 public:
  // The spawn position is kept as the impact point, because `show_up` moves the missile away from
  // it. The speed, in pixels a frame, differs from missile to missile, which spreads the strikes
  // further.
  RainMissile(const Spawn& spawn, int delay)
      : Munition(spawn, {}), impact(position), spd(random.real(30, 60)) {
    // It also holds back `on_step` until the wait is over.
    visible = false;
    waiting.start(delay);
  }

 private:
  void show_up() {
    visible = true;
    sprite = "rain_missile"_sprite;
    position.x += random.real(-slant, slant);
    // Uses the view as it is when the wait ends, so the missile comes in from above the screen
    // even if the camera has moved since the call.
    position.y = world.view.top - random.real(80, 300);
    const Voice scream = play_sfx(game, "missle_sfx3"_sound, scream_priority);
    // The pitch comes from the cosmetic generator, apart from the one that decides positions and
    // speeds.
    game.audio.set_pitch(scream, game.cosmetic_random.real(0.8, 1.2));
  }

  void on_step() override {
    if (!visible) return;
    head_for(impact, spd);
    angle = heading();
    leave_trail(Fx::rocket_trail);
    // The reach is a little more than one frame's motion, so the missile cannot jump over its
    // impact point. At a speed of 40, one that is 50 px away flies on to 10 px and then strikes.
    if (distance(position, impact) >= spd + 2) return;
    // The blast is set off at `position`, so it is put exactly on the impact point first.
    position = impact;
    destroy();
  }

  void on_destroy() override { heavy_blast(game, rain_blast, position); }

  void draw(Canvas& canvas) const override {
    draw_motor_flame(canvas, flame_length);
    draw_inked(canvas, *this);
  }

  const Vec2 impact;
  const double spd;
  Timer waiting{*this, [this] { show_up(); }};
};

// `fire_r6ain_obj`: harmless itself. It smokes where it has landed until the rain is over.
class RainBeacon final : public Munition {
 public:
  explicit RainBeacon(const Spawn& spawn) : Munition(spawn, "rain_beacon"_sprite) {
    const PlayerAircraft* jet = player_jet(world);
    // Without a jet it is thrown level to the right.
    set_motion(jet ? jet->angle : 0, throw_speed);
    gravity = beacon_gravity;
    face_motion();
  }

 private:
  // The timer doubles as the state: only `land` starts it.
  bool landed() const { return burning_out.running(); }

  void on_step() override {
    // Returning here keeps a beacon on the ground from landing again and calling five more
    // missiles.
    if (landed()) return fx_burst(game, signal_smoke, tail());
    face_motion();
    // Looks one pixel further than the present fall: at 6 px a frame it searches 7 px below, so
    // that it stops on the ground instead of sinking in.
    const double drop = speed_y() + 1;
    if (world.touching(*this, position + Vec2{0, drop}, Kind::t2_obj)) {
      world.move_to_contact(*this, 270, drop);
      land();
    } else if (position.y >= world.room_size().y - bottom_margin) {
      land();
    }
  }

  void land() {
    set_speed(0);
    gravity = 0;
    // Counted from the landing, like the waits of the missiles below, so the two can be compared
    // directly.
    burning_out.start(wait_time + beacon_afterglow);
    for (int index = 0; index < missile_count; ++index) {
      // Gives -220, -110, 0, 110 and 220. The divisor must be a floating-point number; with whole
      // numbers the first four would all come out at -220.
      const double place = mix(-spread, spread, index / (missile_count - 1.0));
      const Vec2 miss{random.real(-jitter.x, jitter.x), random.real(-jitter.y, jitter.y)};
      // The position passed is where the missile strikes, not where it appears.
      world.create<RainMissile>(Kind::rain_missile_obj, position + Vec2{place, 0} + miss,
                                wait_time + random.whole(0, longest_extra_wait));
    }
  }

  void draw(Canvas& canvas) const override {
    draw_inked(canvas, *this);
    // The radius swings between 12 and 20 px.
    canvas.glow(tail(), 16 + 4 * std::sin(static_cast<double>(game.clock.frame()) * 0.7), signal_red);
    canvas.disc(tail(), 2.5, white);
  }

  Timer burning_out{*this, [this] { destroy(); }};
};

}  // namespace

void register_missile_rain(Registry& registry) {
  registry.add<RainBeacon>(Kind::fire_r6ain_obj);
  // The delay goes to missiles created by their kind alone; the beacon passes its own.
  registry.add<RainMissile>(Kind::rain_missile_obj, uncalled_delay);
}

}  // namespace parvaz
