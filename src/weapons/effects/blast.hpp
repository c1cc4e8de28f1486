// Area damage, and the sights and sounds that go with a blast. Blasts hurt both sides alike, and measure to
// their victims' positions.
#pragma once

#include <array>
#include <variant>

#include "engine/asset_name.hpp"
#include "engine/geometry.hpp"

namespace parvaz {

class Game;
class Instance;

// Strongest in the middle: `most` × (1 − e) × luck, kept between `least` and `most`, where e runs from 0 at
// the centre to 1 on the rim.
struct EllipseBlast {
  Vec2 reach;
  double least = 0;
  double most = 0;
  double luck_min = 1;
  double luck_max = 1;
};

// Each victim draws one of the damages.
struct RoundBlast {
  double reach = 0;
  std::array<double, 7> damages{};
};

// The innermost ring that holds the victim counts.
struct RingedBlast {
  struct Ring {
    double reach = 0;
    double damage = 0;
  };
  std::array<Ring, 3> rings;
};

using Blast = std::variant<EllipseBlast, RoundBlast, RingedBlast>;

namespace blasts {
inline constexpr Blast bomb = EllipseBlast{{250, 60}, 30, 200, 0.7, 1.3};
inline constexpr Blast glide_bomb = EllipseBlast{{700, 100}, 90, 260, 3, 6};
inline constexpr Blast timed_bomb = EllipseBlast{{860, 100}, 100, 300, 3, 6};
inline constexpr Blast rocket = RoundBlast{50, {30, 50, 60, 70, 80, 90, 100}};
// Cluster bombs, their bomblets and guided missiles.
inline constexpr Blast splinters = RingedBlast{{{{25, 50}, {35, 20}, {55, 10}}}};
}  // namespace blasts

// Hurts, once, everything in play that has health and stands within reach. It shows nothing.
// What the munition has `struck` counts as standing at the centre: a large target's position, at its foot,
// may lie beyond the reach of a blast on its own roof.
void blast_damage(Game& game, const Blast& blast, Vec2 at, const Instance* struck = nullptr);

// The whole blast of the ordinary bomb and rocket: damage, particles, sound, and the bomb's shake.
void bomb_blast(Game& game, Vec2 at, const Instance* struck = nullptr);
void rocket_blast(Game& game, Vec2 at, const Instance* struck = nullptr);

// `ex5_obj`: hurts what touches it for ten frames. It is 100 pixels square at scale 1.
void blast_zone(Game& game, Vec2 at, double scale = 1);
// `moj_obj`, growing to `final_scale`.
void shock_ring(Game& game, Vec2 at, double final_scale = 2);
// `ex_sky_raket1` or `ex_sky_raket2`; either leaves a blast zone.
void sky_explosion(Game& game, Vec2 at);
// One of `flash_a1_obj` to `flash_a4_obj`.
void hit_flash(Game& game, Vec2 at);

inline constexpr double blast_sound_priority = 3;

// One of `s1` to `s5`.
void play_explosion_sound(Game& game, double priority = blast_sound_priority);
// `racket_sound1` or `racket_sound2`.
void play_impact_sound(Game& game);
// `big_bomb_sound`, louder than the effects volume unless that is 0.
void play_heavy_blast_sound(Game& game);
// One of the four `barkhord` sounds of a bullet striking metal.
SoundName any_strike_sound(Game& game);
// The effects volume plus `offset`, for a sound that is louder or softer than the rest. Volume 0 stays
// silent.
double offset_effects_gain(Game& game, double offset);

}  // namespace parvaz
