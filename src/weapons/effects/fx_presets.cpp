/*
 * Turns an `Fx` value into the list of emitters that draws it. Each list is a constant array put
 * together from the builders of fx_parts, and wrappers such as `scattered` and `streaming` change
 * a copy of one part before it goes in. Nothing here creates a system or keeps state: the lists
 * are only looked up. One without `streaming` gives particles just when it is burst, so trails and
 * the fire of a wreck need burst after burst, while the fire and smoke of a target run on by
 * themselves in a system of their own.
 */
#include "weapons/effects/fx_presets.hpp"

#include "engine/clock.hpp"
#include "weapons/effects/fx_parts.hpp"

namespace parvaz {
namespace {

using namespace fx_parts;

// Each list is drawn in its order: smoke at the back, light in front.

// ---- Trails ----

constexpr std::array exhaust{puff(11, 30, 44, colors(0xFFF0D8, 0xFFFFFF, 0xE4E8EE), 0.42)};
// A puff starts within a fifth of its first size, here at 16 to 24 pixels, and grows by (50 - 20)
// / 40 = 0.75 a frame. It lives 30 to 50 frames.
constexpr std::array smoke_trail{puff(20, 50, 40, colors(0xFFFFFF, 0xE4E2E0, 0xB4B6BA), 0.95)};
constexpr std::array rocket_trail{puff(18, 42, 32, colors(0xFFFFFF, 0xFFFFFF, 0xDADDE2), 0.9),
                                  flash(26, 4, rgb(0xFF9A30))};
constexpr std::array vertical_rocket_trail{puff(20, 56, 44, colors(0xFFE9C4, 0xD4D0CA, 0xB4B6BA), 0.95),
                                           flash(30, 5, rgb(0xFF8A20))};
constexpr std::array red_missile_trail{puff(16, 38, 30, colors(0xFF6A50, 0xF0B0A4, 0xDADDE2), 0.8)};
constexpr std::array blue_missile_trail{puff(16, 38, 30, colors(0x58B4FF, 0xB8DCF8, 0xDADDE2), 0.8)};
// `one_in` overwrites the count of its part, so the spark comes in one burst out of 5, whatever
// count `sparks` was given. The two lights come with each burst and last 3 and 2 frames.
constexpr std::array flare_glow{one_in(2, puff(11, 30, 36, colors(0xFFF4DC, 0xF4F4F4, 0xDADDE2), 0.75)),
                                one_in(5, sparks(1, 3)), flash(64, 3), starburst(50, 2)};
constexpr std::array pointer_sparkle{streaming(1, 0, scattered(spread(20, 20), sparks(1, 4)))};

// ---- Fires ----

constexpr int target_fire_frames = 30 * frames_per_second;
// Targets place their effects 50 pixels below themselves.
constexpr Rect on_target = spread(40, 8).moved({0, -54});

constexpr std::array damage_smoke{rising_smoke(76, 70)};
// Has to be burst steadily: each burst adds one flame, but a billow comes in just one of 8. That
// is enough smoke, as a billow lives 67 to 112 frames and a flame 11 to 18.
constexpr std::array wreck_fire{one_in(8, rising_smoke(92, 90)), flames(58, 66),
                                one_in(14, sparks(1, 5, {65, 115})),
                                one_in(11, flash(120, 16, rgb(0x7A3408)))};
// `scattered` replaces the narrow region that `rising_smoke` sets, so billows start across 80
// pixels, 70 to 86 above the origin. At one in about 6 frames and a mean life of 170, some 28 are
// in the air together.
constexpr std::array target_smoke{
    streaming(6, 0, scattered(on_target.moved({0, -24}), rising_smoke(150, 170)))};
// The fireballs burst once; flames and sparks stream for 30 seconds. The width of 0 given to
// `flames` does not matter, since `scattered` puts a region of 80 by 16 pixels in its place.
constexpr std::array target_fire{
    scattered(on_target, fireballs(5, 100, 80, 50, upward)),
    streaming(1, target_fire_frames, scattered(on_target.moved({0, -10}), flames(76, 0))),
    streaming(9, target_fire_frames, scattered(on_target, sparks(1, 7, {65, 115})))};

// ---- Hits ----

constexpr std::array bullet_impact{puff(14, 42, 24, ash, 0.85), sparks(4, 5), starburst(46, 5)};
constexpr std::array target_hit{scattered(on_target, fireballs(1, 56, 40, 26)),
                                scattered(on_target, sparks(3, 8, upward))};
constexpr std::array tank_hit{debris(8, 17, 10, upward), cinders(2, 9, upward),
                              fireballs(3, 74, 60, 36, upward), starburst(130)};
// These fireballs form a jet within 10 degrees of the upright. Their top speed is 130 * 0.12 =
// 15.6 pixels a frame, which a drag of 0.12 uses up after about 15.6 / 0.12 = 130 pixels.
constexpr std::array tank_hit_sparks{debris(5, 20, 11, upward), fireballs(4, 60, 130, 34, {80, 100}),
                                     sparks(22, 16, upward), starburst(130)};

// ---- Blasts ----

constexpr std::array small_blast{lingering_smoke(3, 66, 36, 70),
                                 debris(4, 10, 6),
                                 fireballs(4, 62, 34, 32),
                                 sparks(10, 10),
                                 flash(190, 8),
                                 starburst(110, 5)};
constexpr std::array impact{lingering_smoke(4, 80, 46, 85),
                            debris(6, 12, 8),
                            fireballs(5, 78, 44, 38),
                            sparks(14, 12),
                            flash(240, 9),
                            starburst(140)};
constexpr std::array rocket_blast{lingering_smoke(5, 88, 52, 95),
                                  debris(7, 13, 9),
                                  fireballs(6, 84, 50, 40),
                                  sparks(16, 14),
                                  flash(270, 9),
                                  starburst(160)};
// `at_once` raises the smoke's opacity at birth from -0.3 to 0.7, because these fireballs live
// just 15 to 25 frames and would be nearly gone before the smoke grew dense.
constexpr std::array shell_burst{
    at_once(lingering_smoke(5, 78, 48, 90, any_angle, colors(0x262424, 0x333233, 0x58585A))),
    fireballs(3, 66, 24, 20), sparks(20, 15), flash(210, 7), starburst(140, 5)};
constexpr std::array flare_up{lingering_smoke(4, 96, 80, 100, upward), debris(8, 16, 9, upward),
                              fireballs(6, 86, 90, 46, {55, 125}), sparks(12, 12, upward), flash(280, 12)};
constexpr std::array aircraft_blast{lingering_smoke(5, 136, 90, 120),
                                    cinders(5, 10),
                                    debris(14, 20, 11),
                                    fireballs(6, 130, 90, 52),
                                    sparks(26, 18),
                                    flash(380, 12),
                                    starburst(260, 7)};

// A blast on the ground shows its reach by the dust that it drives to both sides.
constexpr std::array bomb_blast{lingering_smoke(4, 140, 130, 120, {55, 125}),
                                skirt(3, 84, 240, 3),
                                skirt(3, 84, 240, 177),
                                cinders(3, 12, upward),
                                debris(12, 16, 13, upward),
                                fireballs(1, 100, 130, 38, {10, 30}),
                                fireballs(1, 100, 130, 38, {150, 170}),
                                fireballs(4, 140, 150, 54, {68, 112}),
                                sparks(20, 19, {15, 165}),
                                flash(380, 11),
                                starburst(240)};
// `skirt` allows 3 degrees to each side of its heading, so 3 and 177 give 0 to 6 and 174 to 180,
// and no dust sets out downward. The spout lives 42 to 71 frames, so earth still hangs there when
// the last fire is out at 60.
constexpr std::array bomb_blast_dusty{lingering_smoke(4, 140, 140, 120, {60, 120}),
                                      spout(10, 78, 17, colors(0x4E3A28, 0x7C6446, 0xB09C80)),
                                      skirt(3, 90, 250, 3),
                                      skirt(3, 90, 250, 177),
                                      debris(18, 15, 15, {50, 130}),
                                      fireballs(5, 130, 115, 48, {25, 155}),
                                      sparks(16, 19, {15, 165}),
                                      flash(380, 11),
                                      starburst(240)};
// The flanking fireballs reach 240 pixels and the dust 340, so the skirt shows beyond the fire.
// `scattered` lifts the three largest fireballs 50 to 70 pixels above the slow one at the centre.
constexpr std::array heavy_blast{lingering_smoke(4, 220, 240, 150, {65, 115}),
                                 skirt(3, 124, 340, 3),
                                 skirt(3, 124, 340, 177),
                                 cinders(6, 15, upward),
                                 debris(22, 22, 17, upward),
                                 fireballs(2, 140, 240, 48, {4, 24}),
                                 fireballs(2, 140, 240, 48, {156, 176}),
                                 fireballs(1, 190, 80, 66, {80, 100}),
                                 scattered(Rect{-30, -70, 30, -50}, fireballs(3, 220, 190, 76, {55, 125})),
                                 sparks(30, 26, {10, 170}),
                                 flash(540, 14),
                                 starburst(400, 8)};
// A stem of fire under a spreading cap.
constexpr std::array huge_blast{lingering_smoke(5, 290, 380, 180, {70, 110}),
                                skirt(4, 160, 600, 3),
                                skirt(4, 160, 600, 177),
                                cinders(8, 18, upward),
                                debris(30, 26, 22, upward),
                                fireballs(3, 180, 400, 52, {2, 12}),
                                fireballs(3, 180, 400, 52, {168, 178}),
                                fireballs(1, 240, 40, 76, {84, 96}),
                                scattered(Rect{0, -70, 0, -60}, fireballs(1, 230, 110, 86, {84, 96})),
                                scattered(Rect{-70, -140, -50, -120}, fireballs(1, 270, 190, 96, {110, 140})),
                                scattered(Rect{50, -140, 70, -120}, fireballs(1, 270, 190, 96, {40, 70})),
                                scattered(Rect{-20, -160, 20, -140}, fireballs(1, 300, 220, 104, {85, 95})),
                                sparks(40, 34, {10, 170}),
                                flash(760, 16),
                                starburst(600, 8)};

}  // namespace

bool is_trail(Fx effect) {
  switch (effect) {
    case Fx::exhaust:
    case Fx::vertical_rocket_trail:
    case Fx::red_missile_trail:
    case Fx::smoke_trail:
    case Fx::blue_missile_trail:
    case Fx::rocket_trail:
    case Fx::flare_glow: return true;
    default: return false;
  }
}

// `damage_smoke` holds a single billow a burst and would soon die out in a system that is burst
// once. `target_smoke` streams without end, so its smoke stops only when something ends the stream
// or the system.
ParticlePreset fx_preset_of_own_system(Fx effect) {
  return effect == Fx::damage_smoke ? target_smoke : fx_preset(effect);
}

// The switch has no default label, so a compiler with switch warnings on can name an enumerator
// that was left out.
ParticlePreset fx_preset(Fx effect) {
  switch (effect) {
    case Fx::exhaust: return exhaust;
    case Fx::vertical_rocket_trail: return vertical_rocket_trail;
    case Fx::red_missile_trail: return red_missile_trail;
    case Fx::smoke_trail: return smoke_trail;
    case Fx::blue_missile_trail: return blue_missile_trail;
    case Fx::rocket_trail: return rocket_trail;
    case Fx::aircraft_blast: return aircraft_blast;
    case Fx::flare_up: return flare_up;
    case Fx::tank_hit: return tank_hit;
    case Fx::tank_hit_sparks: return tank_hit_sparks;
    case Fx::bomb_blast: return bomb_blast;
    case Fx::bomb_blast_dusty: return bomb_blast_dusty;
    case Fx::flare_glow: return flare_glow;
    case Fx::small_blast: return small_blast;
    case Fx::damage_smoke: return damage_smoke;
    case Fx::target_hit: return target_hit;
    case Fx::heavy_blast: return heavy_blast;
    case Fx::huge_blast: return huge_blast;
    case Fx::target_fire: return target_fire;
    case Fx::rocket_blast: return rocket_blast;
    case Fx::wreck_fire: return wreck_fire;
    case Fx::pointer_sparkle: return pointer_sparkle;
    case Fx::impact: return impact;
    case Fx::shell_burst: return shell_burst;
    case Fx::bullet_impact: return bullet_impact;
  }
  // Reached by a value without a case: an empty preset, which draws nothing.
  return {};
}

}  // namespace parvaz
