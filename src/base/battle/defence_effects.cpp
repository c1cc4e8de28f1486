/*
 * Runs a homing missile, a full-screen snow overlay with a looping hiss, and a ring that spreads
 * and then holds. The missile's step goes through boost, ground check and steering in that order,
 * and its blast is left to the destroy handler, so a hit on the jet, a flare or the ground ends
 * the same way. The overlay keeps a seed that its timer replaces and its drawing only reads. The
 * ring depends on neither and needs no jet.
 */
#include "base/battle/defence_effects.hpp"

#include <algorithm>

#include "battle/battle_state.hpp"
#include "battle/health.hpp"
#include "battle/player_aircraft.hpp"
#include "core/angles.hpp"
#include "core/kinds.hpp"
#include "core/sounds.hpp"
#include "engine/game.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/platform/screen.hpp"
#include "engine/world/world.hpp"
#include "weapons/effects/blast.hpp"

namespace parvaz {
namespace {

constexpr int boost_frames = 40;
constexpr double greatest_speed = 28;
constexpr double speed_gain = 0.04;
constexpr double thrust = 0.25;
constexpr double turn = 6;
constexpr double flare_reach = 400;
constexpr double jet_harm = 90;
constexpr Color trail_orange = rgb(0xFFA040);

constexpr Vec2 design_screen{1920, 1080};
constexpr double halo_size = 2.5;
constexpr double halo_growth = 0.1;
constexpr double halo_speed = 0.3;  // images of its spreading ring a frame
constexpr Vec2 snow_factor{3.74, 2.8};

void play_blast(Game& game) {
  play_sfx(game, game.random.chance(0.5) ? "racket_sound1"_sound : "racket_sound2"_sound, 3);
}

}  // namespace

HavakMissile::HavakMissile(const Spawn& spawn)
    : EnemyMissile(spawn, "homing_missile"_sprite, Kind::obj_airplane) {
  play_launch_sound(game);
  set_heading(165);
  set_speed(12);
  angle = heading();
  on_contact(Kind::obj_airplane, [this](Instance& jet) {
    hurt(jet, jet_harm);
    destroy();
  });
  on_contact(Kind::palse_obj, [this](Instance&) { destroy(); });
}

// While frozen or without a jet nothing here advances, not even the boost count, and the heading
// and speed stay as they were. The early return during boost also puts off the ground check, so
// the missile can leave its launcher's surroundings first.
void HavakMissile::on_step() {
  if (held_by_freeze()) return;
  Instance* jet = player_jet(world);
  if (!jet) return;
  if (boost < boost_frames) {
    ++boost;
    leave_sparkle();
    angle = heading();
    return;
  }
  if (world.touching(*this, position + Vec2{-5, 0}, Kind::t2_obj) ||
      world.touching(*this, position, Kind::ko10_obj)) {
    destroy();
    return;
  }
  const Instance* flare = world.nearest(Kind::palse_obj, position);
  // The nearest flare wins whenever the gap is under 400, even if the jet is closer. The choice is
  // made afresh each frame, so the missile turns back to the jet once the flare is gone.
  const Vec2 target =
      flare && world.gap_to(*this, Kind::palse_obj) < flare_reach ? flare->position : jet->position;
  game.particles.effect(Effect::flare, position, effect_size::large, trail_orange, EffectLayer::below);
  set_heading(angle_rotate(heading(), heading_to(position, target), turn));
  angle = heading();
  // The cap rises along with the speed: from 12, gaining 0.25 a frame, the missile meets the cap
  // at about 20.4 after 34 homing frames. From then on it gains only 0.04 a frame, up to about 28.
  if (top_speed < greatest_speed) top_speed += speed_gain;
  set_speed(std::min(speed() + thrust, top_speed));
}

void HavakMissile::on_destroy() {
  play_blast(game);
  world.spawn(random.chance(0.5) ? Kind::ex_sky_raket1 : Kind::ex_sky_raket2, position);
}

NoiseOverlay::NoiseOverlay(const Spawn& spawn) : Instance(spawn) {
  depth = -1100;
  alpha = random.real(0.4, 1);
  factor = {random.pick({-1.0, 1.0}), random.pick({-1.0, 1.0})};
  // The seed starts from 1 because the shift generator in draw_gui would stay at zero for good.
  grain = static_cast<std::uint32_t>(random.whole(1, 1 << 20));
  if (!player_jet(world)) {
    destroy();
    return;
  }
  hiss = game.audio.play("noise_def_sound"_sound,
                         {.gain = offset_effects_gain(game, 0), .priority = 10, .loop = true});
  change.start(random.whole(1, 10));
}

void NoiseOverlay::flicker() {
  if (!player_jet(world)) {
    destroy();
    return;
  }
  alpha = random.real(0.6, 1);
  factor = {random.pick({-1.0, 1.0}), random.pick({-1.0, 1.0})};
  grain = static_cast<std::uint32_t>(random.whole(1, 1 << 20));
  // Each flicker sets the next wait itself, so the snow changes at uneven intervals.
  change.start(random.whole(1, 5));
}

void NoiseOverlay::on_destroy() {
  game.audio.stop(hiss);
}

void NoiseOverlay::on_game_end() {
  game.audio.stop("noise_def_sound"_sound);
}

// Snow: thin rows of grey streaks of every shade, as a jammed screen shows, with a few bright tearing lines,
// laid out for the design screen and stretched to this one; a flip mirrors the pattern.
void NoiseOverlay::draw_gui(Canvas& canvas) const {
  const Vec2 screen = game.screen.gui_size();
  const double row_height = screen.y / design_screen.y * 12 / snow_factor.y;
  const double shortest = screen.x / design_screen.x * 6 * snow_factor.x;
  // Works on a copy of the seed, so the same picture is drawn until the next flicker.
  std::uint32_t state = grain;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  canvas.rect(Rect{0, 0, screen.x, screen.y}, rgb(0x30343A).faded(0.45 * alpha));
  const int rows = static_cast<int>(screen.y / row_height) + 1;
  for (int row = 0; row < rows; ++row) {
    const double top = (factor.y < 0 ? rows - 1 - row : row) * row_height;
    double x = -static_cast<double>(next() % 40U);
    while (x < screen.x) {
      const std::uint32_t speck = next();
      // One draw gives both values: the remainder by 6 sets the width, one to six times the
      // shortest, and bits 8 to 15 the shade.
      const double width = shortest * (1 + static_cast<double>(speck % 6U));
      const auto shade = static_cast<float>((speck >> 8) & 0xFFU) / 255.0F;
      const double left = factor.x < 0 ? screen.x - x - width : x;
      canvas.rect(Rect{left, top, left + width, top + row_height},
                  Color{shade, shade, shade, 1}.faded(0.5 * alpha));
      x += width;
    }
    if ((next() % 61U) == 0) {
      canvas.rect(Rect{0, top, screen.x, top + row_height * 2}, white.faded(0.55 * alpha));
    }
  }
}

JammerHalo::JammerHalo(const Spawn& spawn) : Instance(spawn) {
  sprite = "haleh_jangal_sp"_sprite;
  scale = {0, 0};
  animation_speed = halo_speed;
}

void JammerHalo::on_step() {
  if (scale.x < halo_size) {
    const double grown = std::min(halo_size, scale.x + halo_growth);
    scale = {grown, grown};
  }
  // The sprite test lets the swap happen once; the new image then stands still at frame 0.
  if (sprite == "haleh_jangal_sp"_sprite && frame >= frame_count() - 1) {
    sprite = "defah_haleh_sp"_sprite;
    frame = 0;
    animation_speed = 0;
  }
}

}  // namespace parvaz
